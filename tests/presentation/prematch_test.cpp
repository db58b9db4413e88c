// The pre-match panel and its skill boost on the real match scene, and the entrance lead-in.
#include "../match/play_fixture.h"

#include "../flow/scene_flow_fixture.h"
#include "content/cut_scenes.h"
#include "content/reward_services.h"
#include "host/prefs.h"
#include "host/replay/replay_recorder.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "menus/SquadSkills.h"
#include "presentation/BoostUpShoot.h"
#include "presentation/CutSceneButton.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneListener.h"
#include "presentation/EntranceSceneManager.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"
#include "../services/ad_mode_param.h"

using Mode = GameModeManager::GameMode;

namespace {

// Reads the panel that loadMatch brings up. A reference taken with panel() stays good for reading
// after the press deactivates the panel's own object, which the tests rely on. shown() counts an
// unset reference as hidden, so EXPECT_FALSE(shown(x)) also passes for a field that was never
// filled.
struct PreMatch : PlayFixture {
  CutSceneButton& panel() { return *host::FindObjectOfType<CutSceneButton>(true); }
  // Dereferences the lookup at once, so call it when the button can be found, after the boost
  // panel's one-second wait has run.
  host::Button& start() { return *host::Find("StartButton")->GetComponent<host::Button>(); }
  bool shown(const host::Ref<host::GameObject>& g) { return g && g->activeInHierarchy(); }
};

}  // namespace

TEST_F(PreMatch, TheFirstPressStartsPlayAndLaterPanelsSayPlay) {
  loadMatch();
  frames(2);
  CutSceneButton& p = panel();
  EXPECT_EQ(p.StartDilogText->text(), "CONTINUE") << "the very first panel";
  EXPECT_FALSE(shown(p.actionButtons));
  EXPECT_FALSE(shown(p.PauseButton));
  EXPECT_FALSE(shown(p.Joystick));
  EXPECT_FALSE(shown(p.ChallengeInstructionDialog));
  EXPECT_TRUE(shown(p.TrainingSprite)) << "the new player's hint";
  frames(60);  // the boost panel lets the button show after 1 s
  // Stopped by hand first, so that a running recorder after the press can have been started by
  // nothing else.
  host::ReplayRecorder::StopRecording();
  start().Press();
  EXPECT_TRUE(game->shouldKickOffNow);
  EXPECT_TRUE(game->isCutSceneEnd);
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_TRUE(shown(p.actionButtons));
  EXPECT_TRUE(shown(p.PauseButton));
  EXPECT_TRUE(shown(p.Joystick));
  EXPECT_EQ(host::Prefs::GetInt("Sawa", 0), 1);
  EXPECT_EQ(host::Prefs::GetInt("Challenge", 0), 1);
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_TRUE(host::ReplayRecorder::IsRecording()) << "the press starts a fresh replay recording";
  EXPECT_EQ(GameConstants::totalNumberOfMatchesPlayed(), 1) << "this match counts";
  // The first match reveals the buttons 2 s apart; later matches 0.2 s apart.
  auto revealed = [&] {
    // hud() is looked up on every call, so the lambda also works on the second match, whose scene
    // has been loaded afresh.
    HudButtonListener& h = hud();
    return std::string(h.switchButton->activeSelf() ? "S" : "") + (h.Pass->activeSelf() ? "P" : "") +
           (h.Kick->activeSelf() ? "K" : "");
  };
  // The four checks stand at 0.7, 2.2, 4.2 and 6.2 s after the press, just past reveals at 2, 4
  // and 6 s. The 0.7 s check matters for the later match: at 0.2 s apart all three buttons are out
  // by 0.6 s.
  seconds(0.7);
  EXPECT_EQ(revealed(), "");
  seconds(1.5);
  EXPECT_EQ(revealed(), "S");
  seconds(2);
  EXPECT_EQ(revealed(), "SP");
  seconds(2);
  EXPECT_EQ(revealed(), "SPK");

  // Leaves the match scene and clears the match statics for a second match in the same test. The
  // prefs written by the first press are not cleared here, so the next panel meets a player who
  // has already played.
  host::SceneManager::LoadScene("Environment");
  frames(2);
  resetMatchStatics();
  loadMatch();
  frames(2);
  EXPECT_EQ(panel().StartDilogText->text(), "PLAY");
  EXPECT_FALSE(shown(panel().TrainingSprite));
  frames(60);
  start().Press();
  seconds(0.7);
  EXPECT_EQ(revealed(), "SPK");
}

TEST_F(PreMatch, InTheControlsTutorialTheRevealBringsOnlyThePassButton) {
  // Set before loadMatch, so the scene already starts as the tutorial.
  GameConstants::TutorialOnHai = true;
  loadMatch();
  frames(62);
  start().Press();
  // Just past the 4 s mark, where the ordinary first match brings its second button, the pass
  // button.
  seconds(4.2);
  HudButtonListener& h = hud();
  ASSERT_TRUE(h.Pass->activeSelf());
  // The kick-off pass; its prompt is closed.
  h.passButtonPressed();
  // Holds the button for three frames, so that press and release do not fall in one frame.
  frames(3);
  h.passButtonReleased();
  frames(20);
  ASSERT_EQ(host::Time::timeScale(), 0) << "the stick's prompt";
  h.TutorialDialogDisable();
  // Together with the 4.2 s above this runs beyond 6 s, when an ordinary first match would have
  // shown the kick button. The prompt has to be closed first because it holds the time scale at 0.
  seconds(3);
  EXPECT_NE(game->state, CoreGame::TRAINING_MODE);
  EXPECT_FALSE(h.Kick->activeSelf()) << "the tutorial's own step brings the kick button";
  EXPECT_FALSE(h.switchButton->activeSelf());
}

TEST_F(PreMatch, AChallengeLevelsFirstPressOnlyAcknowledgesTheInstruction) {
  GameModeManager::mode = Mode::WORLDMAP;
  loadMatch();
  frames(2);
  CutSceneButton& p = panel();
  EXPECT_TRUE(shown(p.ChallengeInstructionDialog));
  EXPECT_FALSE(shown(p.skillPanel));
  EXPECT_FALSE(p.instruction->text().empty()) << "the level's statement";
  // Calls the button's handler directly. The first call moves count from 0 to 1 and leaves the
  // panel open; the second closes it and allows the kick-off.
  p.disableMe();
  EXPECT_TRUE(p.gameObject().activeSelf());
  EXPECT_FALSE(game->shouldKickOffNow);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(host::Prefs::GetInt("Challenge", 0), 1);
  p.disableMe();
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_TRUE(game->shouldKickOffNow);
}

// Runs the same steps with an ad that grants its reward and with one that is skipped; the
// expectations branch on granted.
struct Boost : PreMatch, ::testing::WithParamInterface<testutil::AdMode> {};

TEST_P(Boost, ARewardedBoostRaisesOneSkillToNinetyAndACancelledOneNothingLater) {
  const bool granted = GetParam() == host::AdStandInMode::Grant;
  UniversalPlayerConstants::playerIndex = 3;
  withAds(GetParam());
  loadMatch();
  frames(2);
  auto* boost = host::FindObjectOfType<BoostUpShoot>();
  ASSERT_NE(boost, nullptr);
  EXPECT_FALSE(boost->startButton->activeSelf()) << "the start button waits a second";
  seconds(1.1);
  EXPECT_TRUE(boost->startButton->activeSelf());
  // value() edits the working copy, so the stored skills are loaded before the change and stored
  // after it. The later loadAll calls refresh that copy, and the checks then read what the boost
  // really saved.
  squadskills::loadAll();
  squadskills::value(SquadSkill::Attack) = 55;
  squadskills::storeAll();
  boost->speed->Press();
  // Five seconds in frames, enough for the ad to open, close and give its answer.
  for (int f = 0; f < 5 * 60; ++f) e.step(1.0 / 60);
  squadskills::loadAll();
  EXPECT_EQ(squadskills::value(SquadSkill::Speed), granted ? 90 : 30);
  EXPECT_EQ(squadskills::value(SquadSkill::Attack), 55) << "the other skills are kept";
  // A granted boost takes its button away; after a cancelled one the button stays for another try.
  EXPECT_EQ(boost->speed->gameObject().activeSelf(), !granted);
  // An unrelated reward later raises nothing.
  AdConstants::sawRewarded = true;
  // The cancelled case is the telling one: a listener left over from the boost would lift Speed
  // from 30 to 90 here. In the granted case the value is 90 already.
  AdController::instance->GaveReward();
  AdConstants::sawRewarded = false;
  squadskills::loadAll();
  EXPECT_EQ(squadskills::value(SquadSkill::Speed), granted ? 90 : 30);
}

INSTANTIATE_TEST_SUITE_P(GrantedOrSkipped, Boost,
                         ::testing::Values(testutil::AdMode{host::AdStandInMode::Grant},
                                           testutil::AdMode{host::AdStandInMode::Skip}),
                         testutil::adModeName);

namespace {

// Sets up the factory before a test spawns the manager, so the manager finds the entrance scene
// chosen and the quick-match mode set.
struct Entrance : SceneFlowFixture {
  InstantiateMenuManager* factory = nullptr;
  Entrance() {
    factory = &makeFactory();
    factory->cutScenes = content::cutSceneTable();
    factory->cutScenetoLoad = CutSceneStates::Entrance;
    GameModeManager::mode = Mode::QUICK_MATCH;
  }
  void spawn() {
    host::Prefab p{"CutSceneManager", [](host::GameObject& g) { g.AddComponent<CutSceneManager>(); }};
    host::Instantiate(p);
    // One frame lets the new manager start and build its cut scene before the test looks for it.
    e.step(1.0 / 60);
  }
  bool skipShown() const {
    host::GameObject* g = host::Find("SkipButton");
    // A button that exists but cannot be pressed yet counts as not shown.
    return g && g->GetComponent<host::Button>()->usable();
  }
};

}  // namespace

TEST_F(Entrance, TheSkipPanelComesAfterTwentyFiveSecondsTheFirstTimeAndEightLater) {
  // The order matters: the first pass leaves firstEntry at 1, and that stored entry makes the
  // second pass use the shorter wait.
  for (float after : {CutSceneListener::kFirstSkipAfter, CutSceneListener::kSkipAfter}) {
    SCOPED_TRACE(after);
    spawn();
    ASSERT_NE(host::Find("EntranceCutScene"), nullptr);
    // Brackets the moment: 0.2 s before it the button must be missing or unusable, 0.1 s after it
    // usable. For the first pass that is 24.8 s and 25.1 s.
    e.run(after - 0.2);
    EXPECT_FALSE(skipShown());
    e.run(0.3);
    ASSERT_TRUE(skipShown());
    host::Find("SkipButton")->GetComponent<host::Button>()->Press();
    e.runFrames(8);
    EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
    // The old cut scene has to be gone, or the next pass could find it instead of its own.
    EXPECT_EQ(host::Find("EntranceCutScene"), nullptr);
    EXPECT_EQ(host::Prefs::GetInt("firstEntry", 0), 1);
  }
}

TEST_F(Entrance, WithNoPressTheMatchLoadsOnceAtThirtySeconds) {
  // The player's own kit number, which the opponent's shirt, drawn from 1 to 10, must avoid.
  host::Prefs::SetInt("Kit", 4);
  spawn();
  EXPECT_NE(EntranceSceneManager::RandomOpponentShirt, 4);
  EXPECT_GE(EntranceSceneManager::RandomOpponentShirt, 1);
  EXPECT_LE(EntranceSceneManager::RandomOpponentShirt, 10);
  e.run(EntranceSceneManager::kLoadAfter - 0.2);
  EXPECT_NE(host::Find("EntranceCutScene"), nullptr) << "the figures still walk";
  // The two runs add up to the cut scene's length plus 0.8 s, so its natural end also falls inside
  // the test, after the match has loaded. The log scan below then covers both events.
  e.run(content::kEntranceCutSceneLength - EntranceSceneManager::kLoadAfter + 1);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
  for (auto& l : host::Log::lines()) EXPECT_NE(l.level, host::LogLevel::Error) << l.text;
}
