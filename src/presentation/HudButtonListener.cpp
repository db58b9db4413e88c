/*
 * Connects the on-screen match controls to the ball, the match and the ads. Button handlers mostly
 * set flags on the ball or on ControllerScript. Update watches for a closed alert, spends stamina
 * and ends power runs. Two ad flows listen to the same static AdController events, one for a power
 * kick and one for the rewarded buttons, each with its own flag telling whether it is subscribed.
 * The tutorial is driven by passCount, which passButtonPressed and tutorialDialogPopUp both
 * advance.
 */
#include "presentation/HudButtonListener.h"

#include <algorithm>
#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/BallLauncher.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/Player.h"
#include "presentation/GoalHud.h"
#include "presentation/MyGoalFX.h"
#include "presentation/ReplaySystem.h"
#include "presentation/ScorerTimeHUD.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

namespace {
// Animator parameters by id, looked up once.
const int kSkipGoalScoredParam = host::Animator::StringToHash("SkipGoalScored");
}  // namespace

using Mode = GameModeManager::GameMode;

// The HUD that woke last; OnDestroy clears it only when it still points to the dying object, so a
// newer HUD is kept.
host::Ref<HudButtonListener> HudButtonListener::share;

namespace {

// Calls SetActive only on a real change, because stamina comes through here each frame.
void show(const host::Ref<host::GameObject>& g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

// The same for a reference to a component: it switches the object that carries it.
template <class C>
void showOf(const host::Ref<C>& c, bool on) {
  if (c && c->gameObject().activeSelf() != on) c->gameObject().SetActive(on);
}

void setText(const host::Ref<host::Text>& t, const std::string& text) {
  if (t) t->setText(text);
}

// The corner states in which powerButtonPressed ignores the button.
bool cornerState(int s) {
  return s == CoreGame::CORNER || s == CoreGame::CORNER_CHASING || s == CoreGame::CORNER_DOING ||
         s == CoreGame::CORNER_DOING_2;
}

}  // namespace

HudButtonListener::HudButtonListener() {
  exposeMethod("passButtonPressed", [this] { passButtonPressed(); });
  exposeMethod("passButtonReleased", [this] { passButtonReleased(); });
  exposeMethod("kickButtonPressed", [this] { kickButtonPressed(); });
  exposeMethod("kickButtonReleased", [this] { kickButtonReleased(); });
  exposeMethod("powerButtonPressed", [this] { powerButtonPressed(); });
  exposeMethod("powerButtonReleased", [this] { powerButtonReleased(); });
  exposeMethod("PowerKickButtonReleased", [this] { PowerKickButtonReleased(); });
  exposeMethod("sprintButtonPressed", [this] { sprintButtonPressed(); });
  exposeMethod("sprintButtonReleased", [this] { sprintButtonReleased(); });
  exposeMethod("switchPlayerButton", [this] { switchPlayerButton(); });
  exposeMethod("switchPlayerButtonRelease", [this] { switchPlayerButtonRelease(); });
  exposeMethod("pauseButtonClicked", [this] { pauseButtonClicked(); });
  exposeMethod("SeeCurrentChallenge", [this] { SeeCurrentChallenge(); });
  exposeMethod("skipCelebrationState", [this] { skipCelebrationState(); });
  exposeMethod("GetRewarded", [this](const host::MethodArg& a) {
    // An argument of another type gives a null button, which leaves CurrentObjectName empty, so no
    // reward branch matches.
    const auto* g = std::get_if<host::Ref<host::GameObject>>(&a);
    GetRewarded(g ? g->get() : nullptr);
  });
  exposeMethod("TutorialDialogDisable", [this] { TutorialDialogDisable(); });
  exposeMethod("joystickDummyButtonClicked", [this] { joystickDummyButtonClicked(); });
  exposeMethod("showReplayButton", [this] { showReplayButton(); });
  exposeMethod("hideReplayButton", [this] { hideReplayButton(); });
  exposeMethod("showSharedReplay", [this] { showSharedReplay(); });
  exposeMethod("CornerTriggered", [this] { CornerTriggered(); });
  exposeMethod("statusUpdate", [this] { statusUpdate(); });
  exposeMethod("turnOffPassWidget", [this] { turnOffPassWidget(); });
  exposeMethod("hideNotificationLabel", [this] { hideNotificationLabel(); });
  exposeMethod("tutorialDialogPopUp", [this] { tutorialDialogPopUp(); });
}

// --- life cycle ---

void HudButtonListener::Awake() { share = this; }

void HudButtonListener::OnEnable() {
  if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd(AdController::BannerAdTypes::BANNER, false);
}

void HudButtonListener::Start() {
  if (playersprintFiller) playersprintFiller->setFillAmount(1);
  // In training neither the flags nor coreGame are set here, which is one reason the methods below
  // check the match for null.
  if (GameModeManager::mode != Mode::TRAINING) {
    if (team1flag) team1flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
    if (team2flag) team2flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team2Name));
    coreGame = CoreGame::inGame.get();
  }
  // A ball assigned in the scene takes precedence over the shared one.
  if (!sphere) sphere = Ball::share.get();
  // A power run never carries over from an earlier match.
  if (ControllerScript::powerEnabled) Player::EndPowerRun();
}

// The ad events are static and outlive this object, so its ad subscriptions are dropped here;
// otherwise an ad ending later would call into a disabled HUD.
void HudButtonListener::OnDisable() {
  OnCancleReward();
  if (adHandlers_) dropAlertHandlers();
}

void HudButtonListener::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

void HudButtonListener::Update() {
  watchAlert();
  stamina(host::Time::deltaTime());
  watchPowerRun();
}

// --- stamina and sprint ---

host::Color HudButtonListener::fillerColour(float f) {
  // The bounds are strict: a fill of exactly 0.7 is already yellow and exactly 0.3 already red.
  if (f > 0.7f) return {0, 1, 0, 1};
  if (f > 0.3f) return {1, 235.f / 255, 4.f / 255, 1};
  return {1, 0, 0, 1};
}

// Spends sprintCounter and derives the bars and sprintEnabled from it. Controlling the ball costs
// 1.5 per second and holding sprint 3 more: a counter of 9 lasts 6 s on the ball alone and 2 s
// with sprint held. The counter only falls in here; WatchAd is what refills it.
void HudButtonListener::stamina(float dt) {
  Ball* ball = sphere.get();
  CoreGame* game = coreGame.get();
  host::GameObject* holder = ball ? ball->owner.get() : nullptr;
  // Only a footballer of the player's side counts; with the ball loose or at the opponent, the
  // block below is skipped.
  Player* dribbler = holder && holder->CompareTag("PlayerTeam1") ? Player::of(holder) : nullptr;
  // The bar is shown or hidden once, as the frame's last decision leaves it.
  bool barShown = playersprintBar && playersprintBar->activeSelf();
  if (dribbler && dribbler->state == Player::CONTROLLING) {
    if (game) {
      // The marker is moved only when the holder changes, then put at the holder's origin.
      if (host::Transform* spot = game->spot.get(); spot && spot->parent() != &holder->transform()) {
        spot->SetParent(&holder->transform(), false);
        spot->setLocalPosition({});
      }
      if (auto* launcher = ball->GetComponent<BallLauncher>()) launcher->setTarget(game->myTarget.get());
      game->headerPlayer = holder;
    }
    barShown = true;
    if (sprintCounter > 0) {
      sprintCounter -= 1.5f * dt;
    } else {
      sprintCounter = 0;
      barShown = false;
      ControllerScript::sprintEnabled = false;
    }
  }
  if (shootPower) {
    // Shows the kick strength while the shoot button is held by the side with the ball;
    // barPosition runs in hundredths, so 40 fills 0.4.
    Player* p = ball && ball->bShootButton && holder && holder->CompareTag("PlayerTeam1") ? Player::of(holder) : nullptr;
    shootPower->setFillAmount(p ? p->barPosition / 100 : 0);
  }
  // This pair of branches overrides what the dribbling block left in sprintEnabled: sprinting
  // needs both the button and stamina.
  if (sprintCounter > 0 && isSprintButtonPressed) {
    sprintCounter -= 3 * dt;
    ControllerScript::sprintEnabled = true;
    barShown = true;
  } else {
    ControllerScript::sprintEnabled = false;
  }
  // A counter still this high after spending, as a refill above sprintDuration leaves it, ends the
  // press. The next block then takes back the sprint that was just enabled.
  if (sprintCounter >= sprintDuration) isSprintButtonPressed = false;
  if (sprintCounter > 0 && !isSprintButtonPressed) {
    ControllerScript::sprintEnabled = false;
    barShown = true;
  }
  show(playersprintBar, barShown);
  // Spending can overshoot, such as 0.02 - 0.05 = -0.03, which becomes 0; the refill to 100 is cut
  // to sprintDuration if that is lower.
  sprintCounter = std::clamp(sprintCounter, 0.f, sprintDuration);
  // A zero sprintDuration counts as empty instead of dividing by zero.
  const float fill = sprintDuration > 0 ? sprintCounter / sprintDuration : 0;
  if (playersprintFiller) {
    playersprintFiller->setFillAmount(fill);
    playersprintFiller->setColor(fillerColour(fill));
  }
  GameConstants::FillBar = fill;
  // The exact comparison works because the clamp returns precisely 0 for an empty counter. Outside
  // open play the refill button stays hidden.
  show(ReFillsprintBar, fill == 0 && game && game->state == CoreGame::PLAYING);
  if (sprintBar) sprintBar->setFillAmount(1 - sprintCounter / 100);
}

void HudButtonListener::sprintButtonPressed() {
  Ball* ball = sphere.get();
  Player* p = ball ? Player::of(ball->controlPlayer.get()) : nullptr;
  if (!p || !p->animator) return;
  const Player::AnimatorParams& id = Player::params();
  // Sprint starts only from movement with the blend at exactly 1; a press during a partial blend
  // is ignored and has to be repeated.
  if (!p->animator->GetBool(id.moving) || p->animator->GetFloat(id.BlendVal) != 1) return;
  // A repeated press while one is active does nothing, so the tutorial dialog below is not
  // scheduled twice.
  if (sprintCounter < 0 || isSprintButtonPressed) return;
  isSprintButtonPressed = true;
  if (GameConstants::TutorialOnHai) Invoke("tutorialDialogPopUp", 3);
}

void HudButtonListener::sprintButtonReleased() { isSprintButtonPressed = false; }

// --- the power kick and its run ---

void HudButtonListener::watchPowerRun() {
  Ball* ball = sphere.get();
  CoreGame* game = coreGame.get();
  host::GameObject* holder = ball ? ball->owner.get() : nullptr;
  const bool ownHeld = holder && holder->CompareTag("PlayerTeam1");
  // -1 stands for having no match.
  const int state = game ? game->state : -1;
  // The run ends when the player's side loses the ball or the match leaves open play.
  if (ControllerScript::powerEnabled && ((ownHeld_ && !ownHeld) || (lastState_ == CoreGame::PLAYING && state != CoreGame::PLAYING)))
    Player::EndPowerRun();
  // Kept for the next frame because a run ends on a change, not on a condition: one started while
  // nobody holds the ball goes on until the side has gained the ball and lost it, or play leaves
  // PLAYING.
  ownHeld_ = ownHeld;
  lastState_ = state;
}

// Spends a stored power kick, or with none left stops time and offers an ad for one. The offer
// continues in AlertDialogConfirmedButtonClicked when accepted and in watchAlert when the alert
// closes.
void HudButtonListener::powerButtonPressed() {
  CoreGame* game = coreGame.get();
  if (game && cornerState(game->state)) return;
  isPowerButtonPressed = true;
  const int left = GameConstants::getPowerKickRemaining();
  if (left <= 0) {
    if (alertOpen_) return;  // one alert at a time
    host::Time::setTimeScale(0);
    // Removed before being added, because a confirmed alert leaves its subscription in place;
    // without this the next confirmation would run the handler twice.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &HudButtonListener::AlertDialogConfirmedButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &HudButtonListener::AlertDialogConfirmedButtonClicked);
    AlertDialogManager::descriptionText = "Watch Video Ad to Get +1 Power Kicks  ";
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    // Reset before opening, as watchAlert uses it to tell an accepted alert from a dismissed one.
    alertConfirmed_ = false;
    alert_ = screens::open("alertMenu");
    alertOpen_ = true;
    return;
  }
  // With 3 left, 2 is stored and shown, and the run begins at once.
  GameConstants::setPowerKickRemaining(left - 1);
  showOf(powerSlider, true);
  setText(PowerKickRemaining, std::to_string(left - 1));
  ControllerScript::powerEnabled = true;
}

void HudButtonListener::AlertDialogConfirmedButtonClicked() {
  alertConfirmed_ = true;
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::PowerKickAdd;
  // A granted kick gives the time back through the reward receiver; any other end of the ad here.
  if (!adHandlers_) {
    // An aborted ad and an unavailable one end the same way: time runs again and the three
    // handlers go.
    AdController::cancelRewardedAdMethod.add(this, &HudButtonListener::powerAdFailed);
    AdController::noRewardedVideoMethod.add(this, &HudButtonListener::powerAdFailed);
    AdController::gaveRewardMethod.add(this, &HudButtonListener::dropAlertHandlers);
    adHandlers_ = true;
  }
  // Without the UI object no ad is requested, so no event would come to restart time; it is
  // handled as a failed ad.
  if (!host::FindWithTag("UI")) {
    powerAdFailed();
    return;
  }
  screens::applyAdPlacement(AdConstants::States::OnRewarded);
}

// Notices the end of the alert by polling: alert_ turns empty once the dialog is gone. A dismissed
// alert gives the time back here, while a confirmed one leaves it stopped until the ad's outcome.
void HudButtonListener::watchAlert() {
  if (!alertOpen_ || alert_) return;
  alertOpen_ = false;
  if (alertConfirmed_) return;  // the ad decides
  host::Time::setTimeScale(1);
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &HudButtonListener::AlertDialogConfirmedButtonClicked);
}

void HudButtonListener::powerAdFailed() {
  host::Time::setTimeScale(1);
  dropAlertHandlers();
}

// Also runs as the handler of a granted reward, and therefore leaves the time scale alone.
// Clearing both flags lets the next offer subscribe afresh.
void HudButtonListener::dropAlertHandlers() {
  AdController::cancelRewardedAdMethod.remove(this, &HudButtonListener::powerAdFailed);
  AdController::noRewardedVideoMethod.remove(this, &HudButtonListener::powerAdFailed);
  AdController::gaveRewardMethod.remove(this, &HudButtonListener::dropAlertHandlers);
  adHandlers_ = false;
  alertConfirmed_ = false;
}

void HudButtonListener::PowerKickButtonReleased() {
  Ball* ball = sphere.get();
  if (!ball) return;
  // Only a request to the ball; the shot itself is not made here.
  ball->triggerShoot = true;
  if (ball->powerButton) ball->powerButton->SetActive(false);
}

// --- pass, kick, switch ---

void HudButtonListener::passButtonPressed() {
  if (Ball* ball = sphere.get()) ball->pressiPhonePassButton = true;
  if (!GameConstants::TutorialOnHai) return;
  switch (passCount) {
    case 0: setText(ShootButtonInstruction, " Good! Let's Pass the Ball again "); break;
    case 1:
      // The dialog opens after passCount has been raised below, so this press, made at 1, shows
      // the text for 2, and the one made at 3 shows the text for 4.
      Invoke("tutorialDialogPopUp", 0.1f);
      setText(ShootButtonInstruction, " Great! Let's Give another shot ");
      break;
    case 2: setText(ShootButtonInstruction, " Weldone! You are Good in it. Press the Button one last time. "); break;
    case 3:
      // The fourth press ends the passing lesson and swaps the pass button and its pointer for the
      // sprint ones.
      show(Pass, false);
      show(Sprint, true);
      Invoke("tutorialDialogPopUp", 0.1f);
      setText(ShootButtonInstruction, "Press the sprint button and move the player ");
      show(HandPointerOnSprintButton, true);
      show(HandPointerOnPassButton, false);
      break;
    default: break;
  }
  // Counts on past the last lesson; further presses land in the default case.
  ++passCount;
}

void HudButtonListener::passButtonReleased() {
  if (Ball* ball = sphere.get()) ball->pressiPhonePassButton = false;
}

void HudButtonListener::kickButtonPressed() {
  if (Ball* ball = sphere.get()) ball->pressiPhoneShootButton = true;
}

void HudButtonListener::kickButtonReleased() {
  Ball* ball = sphere.get();
  if (!ball) return;
  ball->pressiPhoneShootButton = false;
  // The release has a flag of its own, since a lowered press flag alone would look like a button
  // never pressed.
  ball->pressiPhoneShootButtonEnded = true;
}

void HudButtonListener::switchPlayerButton() {
  Ball* ball = sphere.get();
  CoreGame* game = coreGame.get();
  if (!ball || !game) return;
  // While the player's own side has the ball the button does nothing; a loose ball or an opponent
  // holding it allows the switch.
  if (!ball->owner || ball->owner->CompareTag("OponentTeam")) game->switchPlayer();
}

void HudButtonListener::CornerTriggered() {
  Ball* ball = sphere.get();
  CoreGame* game = coreGame.get();
  if (!ball || !game || !game->passed_opponent) return;
  ball->owner = &game->passed_opponent->gameObject();
  // The last owner is set along with the owner, so the corner counts as that footballer's touch.
  ball->lastBallOwner = ball->owner;
}

// --- pause, challenge, celebration, replay ---

void HudButtonListener::pauseButtonClicked() {
  // Ignored while time stands still, so no pause menu opens over a dialog that stopped the match.
  if (!(host::Time::timeScale() > 0)) return;
  screens::open("pauseMenu");
  if (host::FindWithTag("UI")) screens::applyAdPlacement(AdConstants::States::OnPause);
}

void HudButtonListener::SeeCurrentChallenge() {
  if (GameModeManager::mode != Mode::WORLDMAP) return;
  // Time is stopped here but not restarted by this method.
  host::Time::setTimeScale(0);
  screens::open("ChallengeInstruction");
}

void HudButtonListener::skipCelebrationState() {
  // Effects and banner are handled separately, so the skip still works on one when the other is
  // absent.
  if (MyGoalFX* fx = MyGoalFX::share.get()) fx->StopEffects();
  if (GoalHud* banner = GoalHud::share.get())
    if (banner->Celebration) banner->Celebration->SetTrigger(kSkipGoalScoredParam);
}

void HudButtonListener::showReplayButton() { Invoke("hideReplayButton", 7); }

void HudButtonListener::showSharedReplay() {
  if (ReplayManager* replays = host::FindObjectOfType<ReplayManager>()) replays->show();
}

void HudButtonListener::statusUpdate() {
  CoreLevels* level = CoreLevels::instance.get();
  // Written only for challenge levels of the match kind. timeMatch is divided into minutes and
  // taken from 90: 2700 gives 90 - 45 = 45 min.
  if (ppgLabel && level && level->cur_levelType == static_cast<int>(MayhemLevel::MayhemType::Match))
    ppgLabel->setText(host::str("Time Remaining\n", std::lround(90 - level->timeMatch / 60), " min"));
  Invoke("turnOffPassWidget", 3);
}

void HudButtonListener::TutorialDialogDisable() {
  // Counterpart of tutorialDialogPopUp, which stops time; closing the dialog by other means would
  // leave the match standing.
  host::Time::setTimeScale(1);
  show(TutorialDialog, false);
}

void HudButtonListener::joystickDummyButtonClicked() { show(joystickDummyButton, false); }

// --- rewarded buttons ---

void HudButtonListener::GetRewarded(host::GameObject* button) {
  // The reward arrives later through an event that carries no button, so the name is kept for
  // WatchAd to choose by.
  CurrentObjectName = button ? button->name() : std::string();
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  OnCancleReward();  // one subscription, whatever was pressed before
  AdController::gaveRewardMethod.add(this, &HudButtonListener::WatchAd);
  AdController::cancelRewardedAdMethod.add(this, &HudButtonListener::OnCancleReward);
  AdController::noRewardedVideoMethod.add(this, &HudButtonListener::OnCancleReward);
  rewardHandlers_ = true;
  // Requested after the handlers are in place, so an answer given during the call is not missed.
  ads->ShowAd(AdController::AdType::REWARDED);
}

void HudButtonListener::WatchAd() {
  // The flag is consumed on the next line, so one watched ad pays out once.
  if (!AdConstants::sawRewarded) return;
  AdConstants::sawRewarded = false;
  // Matched against the object name in the scene; renaming the button there would silently lose
  // its reward.
  if (CurrentObjectName == "ReFillsprintBar") {
    sprintCounter = 100;
  } else if (CurrentObjectName == "SimulateMatch") {
    if (ScorerTimeHUD* clock = ScorerTimeHUD::share.get()) clock->win();  // 9 : 2 at 89:20
  }
  OnCancleReward();
}

void HudButtonListener::OnCancleReward() {
  // OnDisable and GetRewarded call this without knowing whether a request is open; with no
  // subscription it does nothing.
  if (!rewardHandlers_) return;
  AdController::gaveRewardMethod.remove(this, &HudButtonListener::WatchAd);
  AdController::cancelRewardedAdMethod.remove(this, &HudButtonListener::OnCancleReward);
  AdController::noRewardedVideoMethod.remove(this, &HudButtonListener::OnCancleReward);
  rewardHandlers_ = false;
}

// --- notices and the controls tutorial ---

void HudButtonListener::showNotificationLabelForText(const std::string& text, float animationDuration) {
  host::Text* label = notificationLabel.get();
  if (!label) return;
  label->gameObject().SetActive(true);
  label->setText(text);
  // Comes after setText because it works on the label that already holds the new text.
  CoreGame::UpdateTextLocalize(*label);
  // Restarts the hiding timer: a 3 s notice followed after 2 s by another 3 s one disappears at 5
  // s, not at 3 s.
  CancelInvoke("hideNotificationLabel");
  Invoke("hideNotificationLabel", animationDuration);
}

void HudButtonListener::hideNotificationLabel() { showOf(notificationLabel, false); }

void HudButtonListener::tutorialDialogPopUp() {
  // Stops the match for reading; TutorialDialogDisable starts it again.
  host::Time::setTimeScale(0);
  show(TutorialDialog, true);
  if (passCount == 2) {
    setText(TutorialDialogText, "Great! Do two more passes to train your skills. ");
  } else if (passCount == 4) {
    setText(TutorialDialogText, "Press the sprint button and move the player ");
    // Moves the count from 4 to 5, so the dialog that a sprint press opens 3 s later falls through
    // to the kick text instead of repeating the sprint one.
    ++passCount;
  } else {
    setText(TutorialDialogText, " Press and Hold Kick Button to Shoot ");
  }
}

// Sets the HUD for a tutorial or an ordinary match. The tutorial branch returns early; the other
// one also hides the tutorial's hints, which may still be showing.
void HudButtonListener::matchStart(bool tutorial) {
  if (tutorial) {
    show(ScorerBarAndTime, false);
    show(HandPointerOnPassButton, true);
    showOf(StartTutorialText, true);
    show(switchButton, false);
    joystickThumbAnimation = true;
    show(TutorialDialog, true);
    setText(StartTutorialText, " Press Pass button to Start the game. ");
    setText(TutorialDialogText, " Press Pass button to Start the game. ");
    return;
  }
  show(ScorerBarAndTime, true);
  joystickThumbAnimation = false;
  showOf(StartTutorialText, false);
  showOf(ShootButtonInstruction, false);
  show(HandPointerOnPassButton, false);
  show(HandPointerOnKickButton, false);
  show(HandPointerOnSprintButton, false);
}

// Leaves kick and sprint hidden during the passing lesson; the fourth pass brings the sprint
// button back.
void HudButtonListener::tutorialStep() {
  show(Kick, false);
  show(Sprint, false);
}

void HudButtonListener::tutorialKickOff() { showOf(StartTutorialText, false); }

void HudButtonListener::tutorialGoal() {
  showOf(CompleteTutorialText, false);
  showOf(ShootButtonInstruction, false);
  show(HandPointerOnKickButton, false);
}

// Restores the score bar that the tutorial start hides and the sprint button that tutorialStep
// hides.
void HudButtonListener::showScoreTime() {
  show(ScorerBarAndTime, true);
  show(Sprint, true);
}

void HudButtonListener::showPass(bool on) { show(Pass, on); }
