// The commentary's draw, its lines and the switch.
#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "host/engine.h"
#include "match/Ball.h"
#include "presentation/Commentary.h"
#include "services/PluginCallBacksManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

namespace {

// Holds the component with the on/off switch and the commentary itself, with fixed team names so
// that lines can be compared whole.
struct CommentaryTest : StateTest {
  host::Engine e;
  PluginCallBacksManager* receiver = nullptr;
  Commentary* commentary = nullptr;
  void SetUp() override {
    StateTest::SetUp();
    receiver = &host::GameObject::Create("Plugin")->AddComponent<PluginCallBacksManager>();
    commentary = &host::GameObject::Create("Commentary")->AddComponent<Commentary>();
    // One frame lets both components start; Commentary::commentary then points at this one.
    e.step(1.0 / 60);
    ControllerScript::team1Name = "Brazil";
    ControllerScript::team2Name = "Spain";
  }
  // The receiver's statics and the shared ball would outlive the test, so they are cleared before
  // the base class cleans up.
  void TearDown() override {
    PluginCallBacksManager::ResetStatics();
    Ball::share = nullptr;
    StateTest::TearDown();
  }
  // Scripts a single draw, so r must differ from the number drawn last; an equal one would be
  // rejected and a further draw made that is not scripted. The calls in each test are ordered with
  // this in mind.
  std::string say(Commentary::commentStates kind, int r) {
    host::Random::scriptInts({r});
    commentary->changeState(kind);
    return commentary->voice;
  }
};

// The number drawn last is remembered across kinds, and a draw that equals it is thrown away until
// another comes up. The second event here uses up 3, 3 and 1 and keeps 1; the third uses 1, 1 and
// 4 and keeps 4.
TEST_F(CommentaryTest, TheRedrawNeverRepeatsTheLastLineNumberWhateverTheKind) {
  ASSERT_EQ(Commentary::commentary.get(), commentary);
  // Drawn: 3, then 3 again (redrawn) and 1; then 1, 1, 4.
  host::Random::scriptInts({3, 3, 3, 1, 1, 1, 4});
  commentary->changeState(Commentary::goal);
  EXPECT_EQ(commentary->randomVoices, 3);
  commentary->changeState(Commentary::corner);
  EXPECT_EQ(commentary->randomVoices, 1);
  EXPECT_EQ(commentary->voice, "he is getting ready for the corner kick");
  // A kind without lines still draws a new number and keeps the line.
  commentary->changeState(Commentary::draw);
  EXPECT_EQ(commentary->randomVoices, 4);
  EXPECT_EQ(commentary->voice, "he is getting ready for the corner kick");
  // Goal and corner logged one line each; the kind without lines logged nothing.
  EXPECT_EQ(host::Log::count("commentary: "), 2);

  // From here the draws are no longer scripted, so the rule is checked over many random ones.
  host::Random::clearScript();
  int last = commentary->randomVoices;
  for (int i = 0; i < 200; ++i) {
    // The kinds take turns, 0 to 23, so that the rule is tried across changes of kind as well.
    commentary->changeState(static_cast<Commentary::commentStates>(i % 24));
    ASSERT_NE(commentary->randomVoices, last);
    ASSERT_GE(commentary->randomVoices, 1);
    ASSERT_LE(commentary->randomVoices, 4);
    last = commentary->randomVoices;
  }
}

// The lines are compared character for character, with their leading, doubled and trailing blanks.
// Tidying the spacing in the commentary would fail here.
TEST_F(CommentaryTest, LinesAsWrittenWithTheirBlanks) {
  EXPECT_EQ(say(Commentary::welcome, 1),
            "Hello & welcome to the international football stadium. All set for the clash between Brazil & Spain");
  EXPECT_EQ(say(Commentary::welcome, 4),
            "Hello & welcome to the international football stadium. All set for the clash between  Brazil & Spain");
  EXPECT_EQ(say(Commentary::start, 2), " Both teams are energetic & ready for the clash. Time to Kick  off. ");
  EXPECT_EQ(say(Commentary::win, 3), " a very good win by  Brazil, crowd are applausing both teams for their efforts.");
  EXPECT_EQ(say(Commentary::win, 4), " a very good win over  Spain, Well deserved.");
  // For a loss the names change places: the second team is named as the winner.
  EXPECT_EQ(say(Commentary::loss, 1), " Both teams have shown excellent skills, but  Spain has good win over Brazil");
  EXPECT_EQ(say(Commentary::replay, 2),
            "Crowd gone mad, have a look at the replay,                          he did the tremendous move to score a "
            "goal. Great movement.  ");
  EXPECT_EQ(say(Commentary::penaltyMiss, 3), " amazing save by the keeper, great skills. ");
  // In the tutorial the start event speaks of training instead of the match.
  GameConstants::TutorialOnHai = true;
  EXPECT_EQ(say(Commentary::start, 4), " Lets do some training");
}

// The owner's tag decides the wording: a player of the own team is called by his object's name,
// while an opponent gets a general line for the same number.
TEST_F(CommentaryTest, PassAndShotLinesNameTheOwnOwner) {
  host::GameObject* ballObject = host::GameObject::Create("Ball");
  Ball& ball = ballObject->AddComponent<Ball>();
  host::GameObject* rossi = host::GameObject::Create("Rossi");
  rossi->setTag("PlayerTeam1");
  host::GameObject* other = host::GameObject::Create("Silva");
  other->setTag("OponentTeam");
  // The ball registers itself as Ball::share during this frame, and the commentary finds the owner
  // through it.
  e.step(1.0 / 60);
  ASSERT_EQ(Ball::share.get(), &ball);

  ball.owner = rossi;
  EXPECT_EQ(say(Commentary::passing, 1), "Rossi");
  EXPECT_EQ(say(Commentary::kick, 3), "Rossi has shoot the ball.");
  ball.owner = other;
  EXPECT_EQ(say(Commentary::passing, 1), "excellent pass");
  EXPECT_EQ(say(Commentary::kick, 3), "ball heading towards the goal post");
  // A loose ball has no owner to name, so these lines must work without one.
  ball.owner = nullptr;
  EXPECT_EQ(say(Commentary::kick, 4), " oh great shoot, its never be that easy. ");
  EXPECT_EQ(say(Commentary::passing, 3), "he is heading towards the goal");
}

// Goes through the static Say(), which heeds the switch; the other tests call changeState()
// directly.
TEST_F(CommentaryTest, TheSwitchOffSilencesEveryEvent) {
  receiver->isCommentaryOn = false;
  Commentary::Say(Commentary::goal);
  // Draws give 1 to 4, so 0 means that not even a number was drawn while the switch was off.
  EXPECT_EQ(commentary->randomVoices, 0);
  EXPECT_EQ(commentary->voice, "");
  // The switch is read at each event: the next one speaks with no frame in between.
  receiver->isCommentaryOn = true;
  Commentary::Say(Commentary::goalieKick);
  EXPECT_EQ(commentary->voice, "Goalkeeper kicking the ball");
}

}  // namespace
