// The in-match cut-scenes on the real match scene: the table, the goal celebrations' hand-over to
// the replay and back to play, skipping, half time, the end of the match and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../match/match_fixture.h"
#include "content/cut_scenes.h"
#include "host/physics/collider.h"
#include "host/replay/replay_recorder.h"
#include "host/timeline.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "presentation/CutSceneManager.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "presentation/EndGamePlsyCutScene.h"
#include "presentation/EntranceCutSceneScript.h"
#include "presentation/ReplayInstanceManager.h"
#include "presentation/StartCutScene.h"
#include "presentation/Startmatch.h"
#include "state/GameConstants.h"
#include "state/GameState.h"
#include "state/GameModeManager.h"

using K = CutSceneStates;
using Mode = GameModeManager::GameMode;

namespace {

// Follows a cut-scene from its table entry to the state it leaves the match in. LoadCutScene makes
// the template and keeps it in curCutScene; its StartCutScene switches on an end object, at the
// natural end or on a skip, and that object's EndGamePlsyCutScene hands over to the replay after a
// goal and, after kResumeDelay, sets the match state and removes the template. The match tests
// watch this chain frame by frame and need a recording made beforehand for the replay. The
// countdown and entrance tests build their parts on a bare engine instead. A missing title reads
// as an empty string.
std::string titleOf(host::GameObject& root) {
  host::Transform* t = root.transform().Find("Title");
  auto* text = t ? t->gameObject().GetComponent<host::Text>() : nullptr;
  return text ? text->text() : "";
}

TEST(CutSceneTable, HoldsEveryKindOnceWithItsTitleAndEnd) {
  host::Engine e;
  // The check below looks for any complaint about the table, so earlier log lines must not count.
  host::Log::clear();
  const std::vector<GameCutScenes> table = content::cutSceneTable();
  EXPECT_EQ(InstantiateMenuManager::CheckCutSceneTable(table), 0);
  EXPECT_FALSE(host::Log::contains("cut-scene table"));
  struct Row {
    K kind;
    const char* title;
    int endState;
    bool endsMatch;
  };
  const Row rows[] = {
      {K::GoalWin1, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},  {K::GoalLose1, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},
      {K::GoalWin2, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},  {K::GoalLose2, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},
      {K::GoalWin3, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},  {K::GoalLose3, "GOAL!", CoreGame::PREPARE_TO_KICK_OFF, false},
      {K::HalfTime, "HALF TIME", CoreGame::BREAK_TIME, false},      {K::MatchEndWin, "FULL TIME", CoreGame::GAME_OVER, true},
      {K::MatchEndLose, "FULL TIME", CoreGame::GAME_OVER, true},    {K::MacthEndDraw, "FULL TIME", CoreGame::GAME_OVER, true},
  };
  // Each kind is instantiated and its wiring followed: starter, end object, then the state that
  // the end will set.
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.kind));
    const GameCutScenes* entry = nullptr;
    for (const GameCutScenes& c : table)
      if (c.cutSceneType == r.kind) entry = &c;
    ASSERT_NE(entry, nullptr);
    host::GameObject* made = host::Instantiate(entry->cutScenePrefab);
    EXPECT_EQ(titleOf(*made), r.title);
    auto* start = made->GetComponent<StartCutScene>();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->skipButton.get(), nullptr);
    ASSERT_NE(start->endCutSceneObject.get(), nullptr);
    auto* end = start->endCutSceneObject->GetComponent<EndGamePlsyCutScene>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->endState, r.endState);
    EXPECT_EQ(end->isGameEndCutScene, r.endsMatch);
    // The end must point at this very instance, since that is what it destroys when the match
    // resumes.
    EXPECT_EQ(end->timeLinePrefab.get(), made);
    host::Destroy(made);
  }

  // A table with a kind missing and one twice: an error for each.
  std::vector<GameCutScenes> broken = table;
  std::erase_if(broken, [](const GameCutScenes& c) { return c.cutSceneType == K::HalfTime; });
  broken.push_back(broken.front());
  // One error for the missing half time and one for the doubled first entry. The messages name
  // kinds by number, here 10 and 0.
  EXPECT_EQ(InstantiateMenuManager::CheckCutSceneTable(broken), 2);
  EXPECT_TRUE(host::Log::contains("The cut-scene table has no cut-scene of kind 10"));
  EXPECT_TRUE(host::Log::contains("The cut-scene table has 2 cut-scenes of kind 0"));
}

struct InMatchCutScenes : MatchFixture {
  ReplayInstanceManager* director = nullptr;
  // Call this first in each test: the mode has to be set before the match loads, and director is
  // null until then. The second recorded here gives the replay its three one-second passes.
  void start(Mode mode = Mode::QUICK_MATCH) {
    GameModeManager::mode = mode;
    loadMatch();
    frames(2);
    director = ReplayInstanceManager::Instance.get();
    host::ReplayRecorder::BeginRecording(5);
    seconds(1);
    host::ReplayRecorder::StopRecording();
  }
  ~InMatchCutScenes() override { host::ReplayRecorder::DiscardRecording(); }
  // The match as a goal leaves it: the celebration playing in GOAL.
  host::GameObject* celebrate(K kind) {
    game->state = CoreGame::GOAL;
    // The scorer flags are set by hand because no ball crosses the line here; only the celebration
    // is under test.
    game->scoredbylocal = true;
    game->scoredbyvisiting = false;
    game->LoadCutScene(kind);
    return game->curCutScene.get();
  }
  // Take this pointer while the scene exists; the end object is reached through the scene's
  // starter.
  host::GameObject* endObject(host::GameObject& cutScene) {
    return cutScene.GetComponent<StartCutScene>()->endCutSceneObject.get();
  }
  // When, from now, each step of the goal's end happened (seconds of scaled time; -1: never).
  struct Timeline {
    // The -1 also means "not yet" while following, so each step keeps the time it was first seen.
    float end = -1, replay = -1, kickOff = -1, gone = -1, resumed = -1;
  };
  // Steps the match until play resumes or twenty seconds of frames have passed, and notes when
  // each step first happens. A negative skipAt lets the cut-scene run to its natural end.
  Timeline follow(host::GameObject* cutScene, float skipAt) {
    Timeline t;
    // The reference turns null once the template is destroyed. That is how its removal is noticed,
    // and it also guards the plain pointer to the end object below.
    host::Ref<host::GameObject> scene = cutScene;
    host::GameObject* end = endObject(*cutScene);
    const float t0 = host::Time::time();
    bool skipped = false;
    for (int f = 0; f < 60 * 20 && t.resumed < 0; ++f) {
      frames(1);
      const float now = host::Time::time() - t0;
      // Skips once, on the first frame at or after skipAt.
      if (!skipped && skipAt >= 0 && now >= skipAt) {
        skipped = true;
        scene->GetComponent<StartCutScene>()->SkipCutScene();
      }
      if (t.end < 0 && scene && end->activeSelf()) t.end = now;
      if (t.replay < 0 && director->isRunning()) t.replay = now;
      if (t.kickOff < 0 && game->state == CoreGame::PREPARE_TO_KICK_OFF) t.kickOff = now;
      if (t.gone < 0 && !scene) t.gone = now;
      // The replay must have been seen first, because its flag is also down before it starts.
      // Without a replay this stays -1 and the loop runs to its limit.
      if (t.replay >= 0 && t.resumed < 0 && !game->isReplayPlaying) t.resumed = now;
    }
    return t;
  }
};

TEST_F(InMatchCutScenes, AGoalEndsInTheReplayAndTheKickOff) {
  start();
  host::GameObject* scene = celebrate(K::GoalWin2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "GoalWin2CutScene");
  Timeline t = follow(scene, -1);
  EXPECT_NEAR(t.end, content::kGoalCutSceneLength, 0.05f);
  EXPECT_NEAR(t.replay, t.end, 0.02f) << "the replay starts with the end";
  EXPECT_NEAR(t.kickOff, t.end + EndGamePlsyCutScene::kResumeDelay, 0.05f);
  EXPECT_NEAR(t.gone, t.kickOff, 0.02f) << "the template is destroyed at the resume";
  // The replay takes about five seconds from the end: two before the first pass, then three passes
  // of one second. The kick-off state is set early in that time, long before play resumes.
  EXPECT_GT(t.resumed, t.kickOff + 4) << "three passes of a one-second recording";
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_EQ(StartCutScene::instance.get(), nullptr) << "no stale starter";
  // The state must hold after the replay too, so that nothing left over from the cut-scene moves
  // the match on.
  frames(3);
  EXPECT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF) << "waiting for the kick-off";
}

// The two runs end at different moments, so each step is compared by its distance from its own
// end. The second run uses the same match, which also shows that the first left the director
// ready.
TEST_F(InMatchCutScenes, SkippingTakesTheSamePathAsTheNaturalEnd) {
  start();
  Timeline natural = follow(celebrate(K::GoalLose1), -1);
  game->scoredbylocal = false;
  Timeline skipped = follow(celebrate(K::GoalLose3), 1);
  EXPECT_NEAR(skipped.end, 1, 0.05f);
  for (auto [a, b, what] : {std::tuple{natural.replay, skipped.replay, "replay"}, {natural.kickOff, skipped.kickOff, "kick-off"},
                            {natural.gone, skipped.gone, "template gone"}, {natural.resumed, skipped.resumed, "resumed"}}) {
    SCOPED_TRACE(what);
    // A step that never happened carries -1, which must not be taken for a time in the comparison.
    ASSERT_GE(b, 0);
    EXPECT_NEAR(a - natural.end, b - skipped.end, 0.05f);
  }
}

TEST_F(InMatchCutScenes, TheHudStaysHiddenFromTheGoalThroughTheReplayAndComesBackAfter) {
  start();
  ASSERT_NE(game->gameplayHud.get(), nullptr);
  game->state = CoreGame::PLAYING;
  game->gameplayHud->SetActive(true);
  ball->owner = nullptr;
  // The ball is held still inside the goal, and the trigger is then called by hand, so the goal
  // does not depend on physics.
  ball->BallRigidbody->setIsKinematic(true);
  ball->transform().setPosition({0, 1, -51});
  game->goalTrigger2->GetComponent<Goal>()->OnTriggerEnter(*ball->GetComponent<host::SphereCollider>());
  ASSERT_EQ(game->score_local, 1);
  bool sawScene = false, sawReplay = false, shownUnder = false;
  // Stays -1 until the replay has been seen and has ended, then counts up to five, which gives the
  // HUD a few frames to return.
  int after = -1;  // frames since the replay ended
  for (int f = 0; f < 60 * 30 && after < 5; ++f) {
    frames(1);
    const bool scene = game->curCutScene.get() != nullptr;
    const bool replay = director->isRunning();
    sawScene = sawScene || scene;
    sawReplay = sawReplay || replay;
    // The banner, the cut-scene and the replay follow one another, and the HUD must be hidden
    // under each of them. Frames with none of the three are not judged.
    const bool covered = game->goalHud->activeSelf() || scene || replay;
    if (covered && after < 0) shownUnder = shownUnder || game->gameplayHud->activeSelf();
    if (sawReplay && !replay && after < 0) after = 0;
    if (after >= 0) ++after;
  }
  EXPECT_TRUE(sawScene);
  ASSERT_TRUE(sawReplay);
  EXPECT_FALSE(shownUnder) << "the HUD showed under the celebration or the replay";
  EXPECT_TRUE(game->gameplayHud->activeSelf()) << "back once the replay has ended";
}

TEST_F(InMatchCutScenes, AChallengeGoalHasNoReplay) {
  start(Mode::WORLDMAP);
  Timeline t = follow(celebrate(K::GoalWin1), -1);
  // Negative means that no replay was ever seen, though the match still reaches the kick-off after
  // the usual delay.
  EXPECT_LT(t.replay, 0);
  EXPECT_FALSE(game->isReplayPlaying);
  EXPECT_NEAR(t.kickOff, t.end + EndGamePlsyCutScene::kResumeDelay, 0.05f);
  EXPECT_GE(t.gone, 0);
}

TEST_F(InMatchCutScenes, AKindMissingFromTheTableEndsAsItsTemplateWould) {
  start();
  auto& table = InstantiateMenuManager::mInstance->cutScenes;
  // Takes the entry out of the running match's table, so the load has no template to make and must
  // fall back on an end object of its own.
  std::erase_if(table, [](const GameCutScenes& c) { return c.cutSceneType == K::GoalWin1; });
  game->state = CoreGame::GOAL;
  game->LoadCutScene(K::GoalWin1);
  EXPECT_TRUE(host::Log::contains("No cut-scene of kind 4"));
  // One frame is enough here: with no cut-scene to play, the end comes at once and the replay
  // starts with it.
  frames(1);
  EXPECT_TRUE(director->isRunning()) << "the replay still follows";
  seconds(EndGamePlsyCutScene::kResumeDelay + 0.05);
  EXPECT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF);
  // The fallback end object has no template to go with it, so it must remove itself or it would
  // linger in the scene.
  EXPECT_EQ(host::Find("CutSceneEnd"), nullptr) << "its end object is gone too";
}

TEST_F(InMatchCutScenes, HalfTimeBringsTheTeamsAndHudBackAndOpensTheSummary) {
  start();
  game->state = CoreGame::BREAK_TIME;
  GameConstants::isHalfTimeAnimationRunning = true;
  // Two footballers of each side are hidden, so that finding them active later proves the end
  // brought them back.
  for (size_t i : {size_t{2}, size_t{7}}) {
    game->players[i]->gameObject().SetActive(false);
    game->opponents[i]->gameObject().SetActive(false);
  }
  // The test needs a HUD to watch, so it makes one when the scene has none.
  if (!game->gameplayHud) game->gameplayHud = host::GameObject::Create("GameplayHud");
  game->gameplayHud->SetActive(false);
  game->LoadCutScene(K::HalfTime);
  host::GameObject* scene = game->curCutScene.get();
  ASSERT_NE(scene, nullptr);
  host::GameObject* end = endObject(*scene);
  // Ten seconds and then 0.6 more bracket the countdown's end at 10.5 s.
  seconds(10);
  EXPECT_FALSE(end->activeSelf()) << "the countdown ends it at 10.5 s";
  seconds(0.6);
  EXPECT_TRUE(end->activeSelf());
  EXPECT_FALSE(director->isRunning()) << "no replay at half time";
  bool hudBack = false;
  // The HUD has to be watched on each frame, because the summary soon covers it and a single look
  // afterwards could miss it.
  for (int f = 0; f < 60 && !host::Find("SummaryMenu"); ++f) {
    frames(1);
    hudBack = hudBack || game->gameplayHud->activeSelf();
  }
  for (size_t i : {size_t{2}, size_t{7}}) {
    EXPECT_TRUE(game->players[i]->gameObject().activeSelf());
    EXPECT_TRUE(game->opponents[i]->gameObject().activeSelf());
  }
  EXPECT_TRUE(hudBack) << "the HUD is back before the summary covers it";
  EXPECT_NE(host::Find("SummaryMenu"), nullptr);
  EXPECT_FALSE(GameConstants::isHalfTimeAnimationRunning);
  EXPECT_EQ(game->curCutScene.get(), nullptr);
}

TEST_F(InMatchCutScenes, TheEndOfTheMatchRemovesTheHudAtOnceAndOpensTheMatchEndSummary) {
  start();
  for (K kind : {K::MatchEndWin, K::MatchEndLose, K::MacthEndDraw}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The kind before removed the HUD, so each round needs a new one for the removal to mean
    // anything.
    if (!host::FindWithTag("HUD")) host::GameObject::Create("HUD")->setTag("HUD");
    frames(1);
    game->state = CoreGame::BREAK_TIME;
    game->LoadCutScene(kind);
    // Two frames are enough for the HUD to go, whereas the summary must wait for the whole
    // cut-scene and the resume delay.
    frames(2);
    EXPECT_EQ(host::FindWithTag("HUD"), nullptr) << "removed as the scene starts";
    EXPECT_EQ(host::Find("SummaryMenu"), nullptr);
    seconds(content::kMatchEndCutSceneLength + EndGamePlsyCutScene::kResumeDelay + 0.1);
    EXPECT_FALSE(director->isRunning());
    host::GameObject* summary = host::Find("SummaryMenu");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(game->curCutScene.get(), nullptr);
    // A summary left standing would fail the next round's check that none is open yet.
    host::Destroy(summary);
    frames(1);
  }
}

// A countdown on a bare template: its text, its end and time scale 0.
struct Countdown : ::testing::Test {
  host::Engine e;
  Startmatch* count = nullptr;
  host::GameObject* end = nullptr;
  host::Text* text = nullptr;
  // Builds the template in code and keeps pointers to the parts the tests read. A second call
  // makes a new countdown and points them at it. Capturing by reference works because the builder
  // runs inside this call, while counter still exists.
  void make(int counter) {
    host::Prefab p{"Countdown", [&](host::GameObject& root) {
                     end = host::GameObject::Create("End", &root.transform());
                     // The end object starts hidden, so its becoming active marks the end of the
                     // countdown.
                     end->SetActive(false);
                     auto& starter = root.AddComponent<StartCutScene>();
                     starter.endCutSceneObject = end;
                     // Marked as not skippable, so what ends it in these tests is the countdown
                     // itself.
                     starter.isNotSkipable = true;
                     count = &root.AddComponent<Startmatch>();
                     count->timeCounter = counter;
                     count->SkipCutScene = &root;
                     text = &host::GameObject::Create("Count", &root.transform())->AddComponent<host::Text>();
                     count->timeCounterText = text;
                     count->fillImage = &host::GameObject::Create("Ring", &root.transform())->AddComponent<host::Image>();
                   }};
    host::Instantiate(p);
    e.step(1.0 / 60);
  }
  // The time scale is static, and one test stops it, so it is restored for whatever runs next.
  ~Countdown() override { host::Time::setTimeScale(1); }
};

TEST_F(Countdown, FromFiveItShowsFourToOneAndEndsAtTenAndAHalfSeconds) {
  make(5);
  std::vector<std::string> shown;
  double endedAt = -1;
  for (int f = 1; f < 60 * 12 && endedAt < 0; ++f) {
    e.step(1.0 / 60);
    // Keeps only changes of the text and leaves out the empty text before the first number, so
    // each number is listed once. The starting 5 is never shown.
    if (!text->text().empty() && (shown.empty() || shown.back() != text->text())) shown.push_back(text->text());
    if (end->activeSelf()) endedAt = f / 60.0;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
  // Set beside the 5.7 s of a countdown from one, each further number adds (10.5 - 5.7) / 4 = 1.2
  // s.
  EXPECT_NEAR(endedAt, 10.5, 0.05);
}

TEST_F(Countdown, FromOneItEndsAfterTheFirstFillAndItsFillsRunAtTimeScaleZero) {
  make(1);
  // 5.6 s and then 0.15 s more, 5.75 in all, bracket the expected end at 5.7 s.
  e.run(5.6);
  EXPECT_FALSE(end->activeSelf());
  e.run(0.15);
  EXPECT_TRUE(end->activeSelf()) << "5.7 s after it starts";

  // From three the end is due at 5.7 + 2 * 1.2 = 8.1 s. Time stops at 4.6 s, and a further 2.5 +
  // 1.3 s reach 8.4 s, so the end can only come if the countdown ignores the time scale.
  make(3);
  e.run(4.6);
  host::Time::setTimeScale(0);
  e.run(2.5);
  EXPECT_EQ(text->text(), "1");
  e.run(1.3);
  EXPECT_TRUE(end->activeSelf()) << "the fills run on unscaled time";
}

}  // namespace

namespace {

TEST(EntranceParts, TheLineUpComesPairByPairAndTheCardShowsBothSquads) {
  host::Engine e;
  content::registerScenes();
  // Both squads' names are static and shared with other tests, so they are kept here and put back
  // at the end.
  const auto ownBefore = TeamFlagSelection::playerNames;
  const auto otherBefore = OpponentTeamNameList::opponentPlayerNames;
  ControllerScript::team1Name = "Brazil";
  ControllerScript::team2Name = "Spain";
  for (size_t i = 0; i < 11; ++i) {
    TeamFlagSelection::playerNames[i] = "Own " + std::to_string(i);
    OpponentTeamNameList::opponentPlayerNames[i] = "Other " + std::to_string(i);
  }
  host::GameObject* root = host::GameObject::Create("Entrance");
  auto& lineUp = root->AddComponent<EntranceCutSceneScript>();
  // The lists are filled side by side, so the same index in both makes a pair. The figures start
  // hidden, and the line-up has to reveal them.
  for (int i = 0; i < 3; ++i) {
    for (auto* side : {&lineUp.players, &lineUp.opponents}) {
      host::GameObject* g = host::GameObject::Create("Figure", &root->transform());
      g->SetActive(false);
      side->emplace_back(g);
    }
  }
  auto& card = root->AddComponent<MatchDetailsScript>();
  // Two labels a side are enough, though each squad has eleven names: the card fills the labels it
  // has.
  for (int i = 0; i < 2; ++i) {
    card.text_PlayerNames.emplace_back(&host::GameObject::Create("Name")->AddComponent<host::Text>());
    card.text_opponentsNames.emplace_back(&host::GameObject::Create("Name")->AddComponent<host::Text>());
  }
  card.text_Team2Name = &host::GameObject::Create("Team2")->AddComponent<host::Text>();
  card.image_PlayerFlag = &host::GameObject::Create("Flag")->AddComponent<host::Image>();
  e.step(1.0 / 60);
  auto shownPairs = [&] {
    int n = 0;
    // A pair counts only when both of its figures are showing, so a side that ran ahead would not
    // raise the number.
    for (size_t i = 0; i < 3; ++i) n += lineUp.players[i]->activeSelf() && lineUp.opponents[i]->activeSelf();
    return n;
  };
  // The first pair appears on the first step and the others follow about 0.1 s apart.
  EXPECT_EQ(shownPairs(), 1);
  e.run(0.1);
  EXPECT_EQ(shownPairs(), 2);
  e.run(0.1);
  EXPECT_EQ(shownPairs(), 3);
  EXPECT_EQ(card.text_PlayerNames[1]->text(), "Own 1");
  EXPECT_EQ(card.text_opponentsNames[1]->text(), "Other 1");
  EXPECT_EQ(card.text_Team2Name->text(), "Spain");
  // The flag is looked up by the team's name, so "Brazil" must lead to the sprite at
  // "Flags/Brazil".
  EXPECT_EQ(card.image_PlayerFlag->sprite(), host::Resources::Load<host::Sprite>("Flags/Brazil"));
  TeamFlagSelection::playerNames = ownBefore;
  OpponentTeamNameList::opponentPlayerNames = otherBefore;
  GameState::ResetStatics();
}

}  // namespace

namespace {

TEST(EntranceParts, TheEntranceTemplateCarriesTheMatchCard) {
  host::Engine e;
  content::registerScenes();
  const auto ownBefore = TeamFlagSelection::playerNames;
  const auto otherBefore = OpponentTeamNameList::opponentPlayerNames;
  ControllerScript::team1Name = "Brazil";
  ControllerScript::team2Name = "Spain";
  // The last name of one side and the first of the other test both ends of the list. Labels count
  // from 1 and the arrays from 0, so index 10 belongs in PlayerName11 and index 0 in
  // OpponentName1.
  TeamFlagSelection::playerNames[10] = "Own keeper";
  OpponentTeamNameList::opponentPlayerNames[0] = "Other first";
  host::GameObject* entrance = nullptr;
  // Takes the template from the real table, where the test above builds its card by hand, so this
  // one checks the labels and their names.
  for (const GameCutScenes& c : content::cutSceneTable())
    if (c.cutSceneType == K::Entrance) entrance = host::Instantiate(c.cutScenePrefab);
  ASSERT_NE(entrance, nullptr);
  e.step(1.0 / 60);
  // A missing label reads as "(none)", so a failure tells a label that is absent from one that was
  // left empty.
  auto text = [&](const char* name) {
    host::Transform* t = entrance->transform().Find(std::string("MatchDetails/") + name);
    auto* label = t ? t->gameObject().GetComponent<host::Text>() : nullptr;
    return label ? label->text() : std::string("(none)");
  };
  EXPECT_EQ(text("Team1Name"), "Brazil");
  EXPECT_EQ(text("Team2Name"), "Spain");
  EXPECT_EQ(text("PlayerName11"), "Own keeper");
  EXPECT_EQ(text("OpponentName1"), "Other first");
  TeamFlagSelection::playerNames = ownBefore;
  OpponentTeamNameList::opponentPlayerNames = otherBefore;
  GameState::ResetStatics();
}

}  // namespace
