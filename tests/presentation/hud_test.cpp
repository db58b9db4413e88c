// The match HUD on the real match scene: stamina and sprint, the power kick with its rewarded
// "+1", the rewarded refill, pause, the tutorial prompts and the notices.
#include "../match/play_fixture.h"

#include <cctype>

#include "content/reward_services.h"
#include "host/animation/animator.h"
#include "host/localization.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "content/ui_build.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/ui/pointer.h"
#include "match/Goal.h"
#include "presentation/ChallengeInstructionManager.h"
#include "presentation/GoalHud.h"
#include "presentation/PenaltyHudListener.h"
#include "presentation/ScorerTimeHUD.h"
#include "presentation/swapSprites.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/ServicesState.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "../services/ad_mode_param.h"

using host::Vector3;

namespace {

struct Hud : PlayFixture {

  // Gives null both for a missing object and for one without a Button, so check the result before
  // pressing it.
  static host::Button* button(const char* name) {
    host::GameObject* g = host::Find(name);
    return g ? g->GetComponent<host::Button>() : nullptr;
  }
  // An own footballer dribbling under the player's control (drains stamina).
  void dribble() {
    Player& p = own(0);
    place(p, {0, 0, 0}, 180);
    p.state = Player::CONTROLLING;
    ball->inputPlayer = &p.gameObject();
    give(p);
  }
  // Five seconds are 300 engine steps whatever the time scale, so this also gets through an alert
  // or an ad that holds the scale at 0. A fraction of a step is cut off.
  void runReal(double s) {
    for (int f = 0; f < static_cast<int>(s * 60); ++f) e.step(1.0 / 60);
  }
};

}  // namespace

// Over ten seconds dribbling costs 15 and sprinting 30, that is 1.5 and 3 a second, and the two
// add up: 100 - 45 = 55.
TEST_F(Hud, StaminaDrainsByDribbleAndSprintTogether) {
  struct Case {
    bool dribbling, sprinting;
    float left;
  };
  for (Case c : {Case{true, false, 85}, Case{false, true, 70}, Case{true, true, 55}}) {
    SCOPED_TRACE(testing::Message() << "dribble " << c.dribbling << " sprint " << c.sprinting);
    quiet();
    if (c.dribbling) dribble();
    hud().isSprintButtonPressed = c.sprinting;
    seconds(10);
    EXPECT_NEAR(hud().sprintCounter, c.left, 0.1f);
    EXPECT_NEAR(GameConstants::FillBar, c.left / 100, 1e-3f);
    // The bar image fills with what has been spent, the reverse of FillBar: with 85 left, FillBar
    // is 0.85 and the image 0.15.
    EXPECT_NEAR(hud().sprintBar->fillAmount(), 1 - c.left / 100, 1e-3f);
    EXPECT_EQ(ControllerScript::sprintEnabled, c.sprinting);
    // A fresh scene gives the next case a full bar. The statics survive a scene load, so they are
    // reset separately.
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// Each limit belongs to the lower colour: exactly 0.7 is already yellow and exactly 0.3 already
// red.
TEST_F(Hud, TheStaminaFillerIsGreenThenYellowThenRed) {
  const host::Color green{0, 1, 0, 1}, yellow{1, 235.f / 255, 4.f / 255, 1}, red{1, 0, 0, 1};
  const std::pair<float, host::Color> cases[] = {{1, green},    {0.71f, green}, {0.7f, yellow},
                                                 {0.31f, yellow}, {0.3f, red},  {0, red}};
  for (auto [fill, colour] : cases) EXPECT_EQ(HudButtonListener::fillerColour(fill), colour) << fill;
}

TEST_F(Hud, SprintIsTakenOnlyInAFullRunAndOnlyOnce) {
  quiet();
  Player& p = own(0);
  // The press looks at the animation of the footballer under control, so the ball must name him
  // before his animator's values count.
  ball->controlPlayer = &p.gameObject();
  p.animator->SetBool("moving", true);
  // Just short of a full run, to show that the blend has to reach 1 and that being close is
  // refused.
  p.animator->SetFloat("BlendVal", 0.99f);
  hud().sprintButtonPressed();
  EXPECT_FALSE(hud().isSprintButtonPressed) << "not running yet";
  p.animator->SetFloat("BlendVal", 1);
  hud().sprintButtonPressed();
  EXPECT_TRUE(hud().isSprintButtonPressed);
  hud().sprintButtonReleased();
  EXPECT_FALSE(hud().isSprintButtonPressed);
}

TEST_F(Hud, ThePowerButtonDoesNothingDuringACornerAndSpendsAStoredKickOtherwise) {
  quiet();
  GameConstants::setPowerKickRemaining(2);
  for (int s : {CoreGame::CORNER, CoreGame::CORNER_CHASING, CoreGame::CORNER_DOING, CoreGame::CORNER_DOING_2}) {
    game->state = s;
    hud().powerButtonPressed();
    EXPECT_FALSE(hud().isPowerButtonPressed) << CoreGame::stateName(s);
    EXPECT_FALSE(ControllerScript::powerEnabled);
  }
  // Four presses during the corner states must not have cost a kick, so the stock is still 2
  // before the throw-in spends one.
  EXPECT_EQ(GameConstants::getPowerKickRemaining(), 2);
  game->state = CoreGame::THROW_IN;
  hud().powerButtonPressed();
  EXPECT_TRUE(hud().isPowerButtonPressed);
  EXPECT_TRUE(ControllerScript::powerEnabled);
  EXPECT_EQ(GameConstants::getPowerKickRemaining(), 1);
  EXPECT_EQ(hud().PowerKickRemaining->text(), "1");
  EXPECT_TRUE(hud().powerSlider->gameObject().activeSelf());
  // With a kick in stock no alert opens, so time keeps running.
  EXPECT_EQ(host::Time::timeScale(), 1);
}

struct PowerAlertCase {
  const char* what;
  host::AdStandInMode ads;
  bool confirm;
  // The stock once the alert is over; each row starts from 0.
  int kicksAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's words in its reports;
// without it the struct would appear as raw bytes.
void PrintTo(const PowerAlertCase& c, std::ostream* os) { *os << c.what; }
struct PowerAlert : Hud, ::testing::WithParamInterface<PowerAlertCase> {};

// The press without a kick sets the time scale to 0, so each way out, whether closing, no ad, a
// skipped ad or a watched one, has to restore it or the match would stay frozen.
TEST_P(PowerAlert, WithNoKickLeftTheAlertFreezesPlayAndEveryEndOfItGivesTheTimeBack) {
  const PowerAlertCase& c = GetParam();
  withAds(c.ads);
  quiet();
  game->state = CoreGame::PLAYING;
  game->timeToChangeState = 1000;
  GameConstants::setPowerKickRemaining(0);
  hud().powerButtonPressed();
  // The button counts as pressed even with no kick in stock, unlike a press during a corner.
  EXPECT_TRUE(hud().isPowerButtonPressed);
  EXPECT_EQ(host::Time::timeScale(), 0);
  e.step(1.0 / 60);
  hud().powerButtonPressed();  // one alert at a time
  e.step(1.0 / 60);
  ASSERT_EQ(host::FindObjectsOfType<AlertDialogManager>().size(), 1u);
  EXPECT_EQ(AlertDialogManager::descriptionText, "Watch Video Ad to Get +1 Power Kicks  ");
  // The row that closes the alert has an ad ready to grant, so its 0 kicks come from closing and
  // not from a lack of ads.
  host::Button* b = button(c.confirm ? "OkButton" : "closeButton");
  ASSERT_NE(b, nullptr);
  b->Press();
  runReal(5);  // the ad's 3 s and its decision
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_EQ(GameConstants::getPowerKickRemaining(), c.kicksAfter);
  // A watched ad only adds to the stock: the count is 1, yet power is not switched on until the
  // player presses again.
  EXPECT_FALSE(ControllerScript::powerEnabled) << "no kick was spent";
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, PowerAlert,
    ::testing::Values(PowerAlertCase{"closed without watching", host::AdStandInMode::Grant, false, 0},
                      PowerAlertCase{"no ad available", host::AdStandInMode::None, true, 0},
                      PowerAlertCase{"the ad is skipped", host::AdStandInMode::Skip, true, 0},
                      PowerAlertCase{"the ad is watched", host::AdStandInMode::Grant, true, 1}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold no spaces, so "no ad available" becomes "noadavailable". The cast is
      // needed because isalnum is undefined for negative char values.
      std::erase_if(n, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return n;
    });

struct Refill : Hud, ::testing::WithParamInterface<testutil::AdMode> {};

// A granted ad fills the bar from 0 to 100 and a skipped one leaves it at 0. After that the refill
// must no longer listen for rewards.
TEST_P(Refill, PaysOnlyOnItsOwnRewardAndOnlyOnce) {
  const bool granted = GetParam() == host::AdStandInMode::Grant;
  withAds(GetParam());
  quiet();
  hud().sprintCounter = 0;
  host::GameObject* refill = hud().ReFillsprintBar.get();
  ASSERT_NE(refill, nullptr);
  hud().GetRewarded(refill);
  hud().GetRewarded(refill);  // pressed twice
  runReal(5);
  EXPECT_EQ(hud().sprintCounter, granted ? 100 : 0);
  // Neither empty nor full, so a late payment would show up as a jump to 100.
  hud().sprintCounter = 50;
  // Another screen's reward later pays nothing here.
  AdConstants::sawRewarded = true;
  AdController::instance->GaveReward();
  EXPECT_EQ(hud().sprintCounter, 50);
  AdConstants::sawRewarded = false;
}

INSTANTIATE_TEST_SUITE_P(GrantedOrSkipped, Refill,
                         ::testing::Values(testutil::AdMode{host::AdStandInMode::Grant},
                                           testutil::AdMode{host::AdStandInMode::Skip}),
                         testutil::adModeName);

TEST_F(Hud, TheSimulateButtonsRewardEndsTheMatchNineToTwoAt8920) {
  withAds(host::AdStandInMode::Grant);
  quiet();
  host::GameObject* simulate = host::Find("SimulateMatch");
  ASSERT_NE(simulate, nullptr);
  simulate->GetComponent<host::Button>()->Press();
  runReal(5);
  EXPECT_EQ(game->score_local, 9);
  EXPECT_EQ(game->score_visiting, 2);
  EXPECT_EQ(game->bFirstHalf, 2);
  ASSERT_NE(ScorerTimeHUD::share.get(), nullptr);
  // 89 minutes and 20 seconds are 89 * 60 + 20 = 5360 seconds; the clock is put 0.2 s beyond that.
  EXPECT_NEAR(ScorerTimeHUD::share->timeMatch, 5360.2f, 0.01f);
}

TEST_F(Hud, AGoalClearsEveryPressedOverlay) {
  quiet();
  hud().Pass->SetActive(true);
  hud().Pass->transform().parent()->gameObject().SetActive(true);
  auto* overlay = hud().Pass->GetComponent<swapSprites>();
  ASSERT_NE(overlay, nullptr);
  // The press has no release on purpose: the overlay stays lit until the goal event clears it, as
  // it must when a goal interrupts a held button.
  hud().Pass->GetComponent<host::Button>()->PointerDown();
  EXPECT_TRUE(overlay->hasTrigger);
  EXPECT_TRUE(overlay->overLay->activeSelf());
  Goal::onGoal.raise();
  EXPECT_FALSE(overlay->hasTrigger);
  EXPECT_FALSE(overlay->overLay->activeSelf());
}

TEST_F(Hud, TheRefillButtonShowsOnlyWithAnEmptyBarInOpenPlay) {
  quiet();
  // The bar stays empty across the next two checks, so only the change to open play can bring the
  // button up.
  hud().sprintCounter = 0;
  frames(1);
  EXPECT_FALSE(hud().ReFillsprintBar->activeSelf()) << "not in open play";
  game->state = CoreGame::PLAYING;
  game->timeToChangeState = 1000;
  frames(1);
  EXPECT_TRUE(hud().ReFillsprintBar->activeSelf());
  hud().sprintCounter = 10;
  frames(1);
  EXPECT_FALSE(hud().ReFillsprintBar->activeSelf());
}

TEST_F(Hud, PauseOpensWhileTheGameRunsEvenInTheWindUpButNotWhenFrozen) {
  quiet();
  // Only a scale of exactly 0 refuses the pause. 0.001 is slow enough to look frozen, yet the menu
  // must still open.
  for (auto [scale, opens] : {std::pair{1.f, true}, std::pair{0.001f, true}, std::pair{0.f, false}}) {
    SCOPED_TRACE(scale);
    host::Time::setTimeScale(scale);
    hud().pauseButtonClicked();
    e.step(1.0 / 60);
    host::GameObject* menu = host::Find("PauseMenu");
    EXPECT_EQ(menu != nullptr, opens);
    // The menu has to be gone before the next scale is tried, or the search would find this one
    // and the frozen case would fail.
    if (menu) host::Destroy(menu);
    e.step(1.0 / 60);
  }
}

// Each press and release moves the lesson one prompt on. Four rounds make four passes, and the
// sprint prompt adds one more, which gives the 5 checked below.
TEST_F(Hud, TheTutorialsPassPromptsFollowThePassCount) {
  quiet();
  GameConstants::TutorialOnHai = true;
  const char* texts[] = {" Good! Let's Pass the Ball again ", " Great! Let's Give another shot ",
                         " Weldone! You are Good in it. Press the Button one last time. ",
                         "Press the sprint button and move the player "};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    hud().passButtonPressed();
    hud().passButtonReleased();
    EXPECT_EQ(hud().ShootButtonInstruction->text(), texts[i]);
    // A prompt may have stopped time, so the scale is put back before the frames that lead to the
    // next round.
    host::Time::setTimeScale(1);
    frames(10);
  }
  EXPECT_FALSE(hud().Pass->activeSelf());
  EXPECT_TRUE(hud().Sprint->activeSelf());
  EXPECT_TRUE(hud().TutorialDialog->activeSelf());
  EXPECT_EQ(hud().TutorialDialogText->text(), "Press the sprint button and move the player ");
  EXPECT_EQ(hud().passCount, 5) << "the sprint prompt counts itself once";
  // The last round had set the scale to 1, so this 0 comes from the sprint prompt opening during
  // the ten frames after it.
  EXPECT_EQ(host::Time::timeScale(), 0);
  hud().TutorialDialogDisable();
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(hud().TutorialDialog->activeSelf());
}

TEST_F(Hud, ANoticeShowsInUpperCaseForASecond) {
  quiet();
  game->showHudMenu("Half Time");
  host::Text* label = hud().notificationLabel.get();
  ASSERT_TRUE(label->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "HALF TIME");
  // The capitals come from the label's localizer, and the notice itself is passed in mixed case.
  EXPECT_EQ(label->GetComponent<host::Localize>()->modifier, host::TermModifier::ToUpper);
  seconds(1.1);
  EXPECT_FALSE(label->gameObject().activeSelf());
}

// A press raises the ball's input flag and the release lowers it. For the kick the release also
// raises an ended flag, so a binding without its release half would never take the shot.
TEST_F(Hud, TheHudsButtonsAreBoundAsPressAndReleasePairs) {
  quiet();
  host::Button* pass = hud().Pass->GetComponent<host::Button>();
  host::Button* kick = hud().Kick->GetComponent<host::Button>();
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(kick, nullptr);
  pass->gameObject().SetActive(true);
  kick->gameObject().SetActive(true);
  pass->transform().parent()->gameObject().SetActive(true);  // the panel's press shows the buttons
  ASSERT_TRUE(pass->PointerDown());
  EXPECT_TRUE(ball->pressiPhonePassButton);
  pass->PointerUp();
  EXPECT_FALSE(ball->pressiPhonePassButton);
  ASSERT_TRUE(kick->PointerDown());
  EXPECT_TRUE(ball->pressiPhoneShootButton);
  kick->PointerUp();
  EXPECT_FALSE(ball->pressiPhoneShootButton);
  EXPECT_TRUE(ball->pressiPhoneShootButtonEnded) << "the release takes the shot";
}

TEST_F(Hud, TheGoalBannersSkipEndsTheCelebrationAndTheChallengeButtonFreezesOnlyAChallenge) {
  quiet();
  // The argument includes inactive objects; the banner is only switched on below, as a goal would
  // do it.
  auto* goalHud = host::FindObjectOfType<GoalHud>(true);
  ASSERT_NE(goalHud, nullptr);
  host::GameObject& banner = goalHud->gameObject();
  banner.SetActive(true);  // as after a goal
  e.step(1.0 / 60);
  host::Transform* skip = banner.transform().Find("SkipCelebration");
  ASSERT_NE(skip, nullptr) << "on the goal banner";
  ASSERT_TRUE(skip->gameObject().GetComponent<host::Button>()->Press());
  EXPECT_TRUE(GoalHud::share->Celebration->GetTrigger("SkipGoalScored"));
  EXPECT_FALSE(host::Find("ChallengeButton")) << "shown only in a challenge level";
  // In a quick match the call must do nothing. The same call in WORLDMAP mode stops time and opens
  // the instructions.
  hud().SeeCurrentChallenge();
  EXPECT_EQ(host::Time::timeScale(), 1);
  GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
  hud().SeeCurrentChallenge();
  EXPECT_EQ(host::Time::timeScale(), 0);
  // The instructions are looked for after an engine step, which still runs although the time scale
  // is now 0.
  e.step(1.0 / 60);
  EXPECT_NE(host::FindObjectOfType<ChallengeInstructionManager>(), nullptr);
}

TEST_F(Hud, TheSwipePanelPushesTheBallOnceAgainstTheSwipe) {
  host::GameObject* panel = host::GameObject::Create("SwipePanel");
  content::makeScreenRoot(*panel);
  auto& swipe = panel->AddComponent<PenaltyHudListener>();
  host::GameObject* b = host::GameObject::Create("SwipeBall");
  auto& body = b->AddComponent<host::Rigidbody>();
  // Without gravity the ball's velocity is due to the swipe alone, so its direction can be
  // compared with the drag.
  body.setUseGravity(false);
  b->AddComponent<host::SphereCollider>();
  swipe.ball = &body;
  e.step(1.0 / 60);
  ASSERT_TRUE(host::UiPointer::drag(*panel, {100, 40}, 0.1f));
  // The drag is spread over frames, so the engine is stepped until it ends, with twenty frames as
  // the limit.
  for (int f = 0; f < 20 && host::UiPointer::dragging(); ++f) e.step(1.0 / 60);
  e.runFrames(3);
  EXPECT_NEAR(swipe.finalTouch.x - swipe.initialTouch.x, 100, 1e-3f);
  Vector3 v = body.velocity();
  EXPECT_LT(v.z, 0) << "away from the viewer";
  EXPECT_LT(v.x, 0) << "against the swipe";
  // A swipe of 100 by 40 pixels gives a ratio of 2.5. The ratio is positive and x is negative, so
  // y is negative too: the push opposes the swipe on both axes.
  EXPECT_NEAR(v.x / v.y, 100.f / 40, 1e-2f) << "the push is the swipe's pixels, up and across";
}

TEST_F(Hud, TheSwitchChangesTheControlledFootballerOnlyWhileThePlayerHasNotGotTheBall) {
  quiet();
  // Each one nearer the ball than the one before in list order, so the search fills four slots.
  for (size_t i = 0; i < 4; ++i) place(own(i), {7 - static_cast<float>(i) * 2, 0, 0});
  give(own(3));
  const int before = game->selected;
  hud().switchPlayerButton();
  EXPECT_EQ(game->selected, before) << "the player's side holds the ball";
  // The owner is the only thing changed between the two presses, so it alone decides whether the
  // switch is allowed.
  ball->owner = &opp(1).gameObject();
  hud().switchPlayerButton();
  EXPECT_NE(game->selected, before);
  // The footballer newly chosen must also be put in the controlling state, not just be named by
  // the selection.
  EXPECT_EQ(Player::of(game->headerPlayer.get())->state, Player::CONTROLLING);
}
