// The match's authored data: every animator file, the match scene and the position-set templates.
#include "match_fixture.h"

#include <filesystem>
#include <set>

#include "content/content_dir.h"
#include "content/match/match_scene.h"
#include "content/match/pitch.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "host/animation/controller_text.h"
#include "host/files.h"
#include "host/ui/text.h"

namespace {

// The order of a directory listing is unspecified, so the paths are sorted to give the same order
// of checks and failure traces on each run. Only direct entries whose extension is exactly
// ".controller" count; subfolders are not searched, and a missing directory throws.
std::vector<std::string> controllerFiles() {
  std::vector<std::string> out;
  for (auto& entry : std::filesystem::directory_iterator(content::contentDir() + "/animation"))
    if (entry.path().extension() == ".controller") out.push_back(entry.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A file that cannot be read gives null without a recorded failure of its own, so callers assert
// on the result before using it. Parse errors are recorded here as a non-fatal failure carrying
// the path.
std::shared_ptr<host::AnimatorController> parse(const std::string& path) {
  std::string error;
  auto text = host::Files::ReadText(path);
  if (!text) return nullptr;
  auto c = host::parseAnimatorController(*text, error);
  EXPECT_TRUE(error.empty()) << path << ": " << error;
  return c;
}

// Release events of the ball actions, answered by the footballer's ball-action code.
const std::set<std::string> kReleaseEvents = {"_eventPass", "_eventShoot", "_eventThrow", "_eventTackle",
                                              "_eventCornerKick"};

}  // namespace

TEST(MatchContent, EveryAnimatorFileLoadsWithItsBehavioursRegistered) {
  auto files = controllerFiles();
  // Without this check an empty folder would pass, because the loop below would have nothing to
  // test.
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    auto c = parse(path);
    ASSERT_NE(c, nullptr);
    // Behaviours are stored in the file as type names and resolved through the registry, so a
    // misspelled or unregistered type shows up here with the state that carries it.
    for (const auto& s : c->states)
      for (const auto& b : s.behaviours)
        EXPECT_NE(host::StateBehaviourRegistry::Find(b.type), nullptr) << "state " << s.name << ": " << b.type;
  }
}

TEST(MatchContent, FootballerClipEventsFallWhereTheActionsNeedThem) {
  auto c = parse(content::contentDir() + "/animation/" + content::kFootballerController + ".controller");
  ASSERT_NE(c, nullptr);
  // The earliest moment allowed for an event is twice this, 0.04 s into its clip.
  const float physicsStep = 0.02f;
  int releases = 0;
  for (const auto& clip : c->clips)
    for (const auto& ev : clip.events) {
      SCOPED_TRACE(clip.name + " " + ev.method);
      // An event's time is stored as a fraction of its clip: 0.5 in a 1.2 s clip is 0.6 s. The
      // limits below mix both units, some on the fraction and some on the seconds.
      float seconds = ev.normalizedTime * clip.length;
      EXPECT_GT(seconds, 2 * physicsStep) << "not in the first physics steps of the clip";
      // Events outside the release set need only pass the early-start check above; they are
      // neither counted nor held to the limits below.
      if (!kReleaseEvents.count(ev.method)) continue;
      ++releases;
      EXPECT_LT(ev.normalizedTime, 0.75f) << "the ball leaves before the action ends at 0.8";
      // Together with the limit above, a corner kick must release strictly between 0.425 and 0.75
      // of its clip.
      if (ev.method == "_eventCornerKick") { EXPECT_GT(ev.normalizedTime, 0.425f) << "after the ball turns dynamic"; }
      // This limit is in seconds, so it can be tighter than the fraction: in a 1.2 s clip an event
      // at 0.72 passes the 0.75 limit but falls at 0.864 s and fails here.
      if (ev.method == "_eventShoot") { EXPECT_LE(seconds, 0.85f) << "before the shot's 0.85 s stop"; }
    }
  // The fixed total catches a release event that was dropped, added or renamed: a name outside the
  // set skips the checks above without failing them. Adding a release to a clip means changing
  // this number too.
  EXPECT_EQ(releases, 7) << "pass, shot, throw, slide, power shot, corner, wind-up";
  // Every parameter the footballer sets, with its kind.
  using T = host::AnimatorParameterType;
  const std::pair<const char*, T> params[] = {
      {"moving", T::Bool},     {"action", T::Bool},      {"celebration", T::Bool}, {"Happy", T::Bool},
      {"idle", T::Bool},       {"back", T::Bool},        {"BlendVal", T::Float},   {"BlendAction", T::Float},
      {"Turn", T::Float},      {"Blend", T::Float},      {"fiction", T::Trigger},  {"Shoot", T::Trigger}};
  for (auto [name, type] : params) {
    int i = c->parameterIndex(name);
    // A negative index means the parameter is missing. The test has to stop there, since the cast
    // below would turn -1 into a huge index.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c->parameters[static_cast<size_t>(i)].type, type) << name;
  }
}

using MatchScene = MatchFixture;

TEST_F(MatchScene, EveryClipEventOfTheSceneHasAReceiver) {
  loadMatch();
  for (host::Animator* anim : host::FindObjectsOfType<host::Animator>()) {
    if (!anim->controller()) continue;
    host::GameObject& g = anim->gameObject();
    for (const auto& clip : anim->controller()->clips)
      for (const auto& ev : clip.events) {
        bool answered = false;
        // Only behaviours on the animator's own object are asked, so a method on a parent or child
        // does not count. One behaviour that has it is enough.
        for (auto* b : g.GetComponents<host::Behaviour>()) answered = answered || b->hasMethod(ev.method);
        if (!answered)
          ADD_FAILURE() << g.name() << ": clip " << clip.name << " calls " << ev.method << ", which nothing answers";
      }
  }
}

TEST_F(MatchScene, BuildsWithTheFixedPitchAndTheTagsTheMatchFindsThingsBy) {
  loadMatch();
  // The fixture clears the log before it builds the services, so messages from that setup count
  // here as well as those from the scene load. Anything above or beside Debug fails.
  for (auto& l : host::Log::lines())
    if (l.level != host::LogLevel::Debug) ADD_FAILURE() << "logged: " << l.text;
  EXPECT_EQ(game->players.size(), 10u);
  EXPECT_EQ(game->opponents.size(), 10u);
  for (const char* tag : {"GoalKeeper", "GoalKeeper_Opponent", "Ball", "Corner_own", "Corner_opponent",
                          "Goal_Trigger_Own", "Goal_Trigger_Opponent", "ShadowBall", "Referee", "Scenary"})
    EXPECT_NE(host::FindWithTag(tag), nullptr) << tag;
  ASSERT_NE(ball->blobPlayerSelected.get(), nullptr);
  EXPECT_EQ(ball->blobPlayerSelected->gameObject().tag(), "PlayerSelected");
  for (const char* corner : {"Corner_1", "Corner_2", "Corner_3", "Corner_4"}) EXPECT_NE(host::Find(corner), nullptr);
  // The keepers stand at +48 and -48, shifted by their sides' defence.
  EXPECT_FLOAT_EQ(host::FindWithTag("GoalKeeper")->transform().position().z,
                  48 + (50 - GameConstants::PLAYER_DEFENCE_VALUE) / 100);
  // The signs mirror those of the own keeper, so equal defence values put the two at opposite z. A
  // defence of 50 gives no shift.
  EXPECT_FLOAT_EQ(host::FindWithTag("GoalKeeper_Opponent")->transform().position().z,
                  -48 - (50 - GameConstants::ENEMY_DEFENCE_VALUE) / 100);
  EXPECT_EQ(ball->transform().lossyScale(), host::Vector3::one()) << "ball-local distances are world distances";
  EXPECT_EQ(CoreGame::inGame->gameObject().tag(), "MainCamera");
  // Every corner ball lies on the pitch: 0.5 towards +x for "Corner_1", towards -x for the others.
  for (const char* corner : {"Corner_1", "Corner_2", "Corner_3", "Corner_4"}) {
    // Only the sideways offset is checked, and strictly: a ball exactly at the half width fails.
    float x = host::Find(corner)->transform().position().x + (std::string(corner) == "Corner_1" ? 0.5f : -0.5f);
    EXPECT_LT(std::abs(x), content::pitch::kHalfWidth) << corner;
  }
}

TEST_F(MatchScene, PositionSetTemplatesHoldTenMarkersAndSetPiecesStandInTheirHalf) {
  loadMatch();
  InstantiateMenuManager& factory = *InstantiateMenuManager::mInstance;
  struct Case {
    const char* field;
    float zSign;  // the half the markers stand in (first half); 0: both halves
  };
  // The sign multiplies each marker's z, so a marker at -12 in a set marked -1 gives 12 and
  // passes, while one on the halfway line gives 0 and fails either way. Both corner sets belong in
  // the negative half.
  for (Case c : {Case{"Set1PlayerTeamPositions", 0}, Case{"Set1OppnentTeamPositions", 0},
                 Case{"KickOffPlayerTeamPositions", 1}, Case{"KickOffOppnentTeamPositions", -1},
                 Case{"CornerKickPositionPlayers", -1}, Case{"CornerKickPositionOpponents", -1}}) {
    SCOPED_TRACE(c.field);
    host::PrefabRef p = factory.templateNamed(c.field);
    ASSERT_NE(p, nullptr);
    host::GameObject* set = host::Instantiate(p);
    ASSERT_EQ(set->transform().childCount(), 10);
    if (c.zSign != 0) {
      for (host::Transform* m : set->transform().children()) EXPECT_GT(m->position().z * c.zSign, 0);
    }
    // Each set is removed before the next is made, so the instances do not pile up in the scene.
    host::Destroy(set);
  }
}

TEST_F(MatchScene, FootballersTakeTheirNamesFromBothSquads) {
  // The names must be in place before the scene loads, because the footballers are compared right
  // after it. Eleven slots are filled per side, but only the first ten belong to the footballers
  // checked below.
  for (size_t i = 0; i < 11; ++i) {
    TeamFlagSelection::playerNames[i] = "Own" + std::to_string(i);
    OpponentTeamNameList::opponentPlayerNames[i] = "Other" + std::to_string(i);
  }
  loadMatch();
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(game->players[i]->name(), "Own" + std::to_string(i));
    EXPECT_EQ(game->opponents[i]->name(), "Other" + std::to_string(i));
  }
  frames(2);
  // The label is read after one frame in this state. The expected "Own1" rests on the footballer
  // at index 1 holding the ball at kick-off.
  game->state = CoreGame::PLAYING;
  frames(1);
  EXPECT_EQ(ball->playerName->text(), "Own1") << "the holder's label shows his squad name";
}
