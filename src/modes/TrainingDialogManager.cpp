/*
 * Shows the dialog for a paused, failed or won drill, and handles its rewards and level skips.
 * Setvalues() stores the content in statics, Awake lays the dialog out from them, and the buttons
 * lead to leave(), a payout or a skip. Two latches keep the outcome single: rewardPaid_ for the
 * coins and left_ for the exit. Ad routes subscribe before asking and unsubscribe on an answer,
 * and paying_ remembers which handler is waiting. Update() moves the skip countdown and the rank
 * slider, while coroutines decide when they start and end.
 */
#include "modes/TrainingDialogManager.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/audio.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/event_system.h"
#include "host/ui/rect_transform.h"
#include "menus/ShopScreen.h"
#include "modes/TextLocalize.h"
#include "modes/TrainingManager.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/GiftHandler.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/ChallengeLadder.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

using host::Log;
using host::str;

// Shared state that outlives a dialog; the next one to wake reads whatever is stored here.
std::string TrainingDialogManager::dialogMainTitle, TrainingDialogManager::dialogChallengeTitle;
int TrainingDialogManager::currentObjective = 0, TrainingDialogManager::totalObjectives = 0;
int TrainingDialogManager::currentAttempts = 0, TrainingDialogManager::totalAttempts = 0;
std::function<void()> TrainingDialogManager::leftButtonAction, TrainingDialogManager::rightActionButton,
    TrainingDialogManager::skipBtnAction;
TrainingDialogManager::Status TrainingDialogManager::status = TrainingDialogManager::Status::SUCCESS;
bool TrainingDialogManager::isWatchedAd = false;

namespace {
// Paid in place of challengeReward, not on top of it.
constexpr int kDoubleReward = 40;
// The highest rank number shown; past it the next-rank label stays empty.
constexpr int kLastRank = 16;

AdController* ads() { return AdController::instance.get(); }
// Zero-based; the stored challenge choice stands in when no manager exists.
int drillIndex() {
  TrainingManager* m = TrainingManager::instance.get();
  return m ? m->currentLevel : GameConstants::GetCurrentChallengeToPlay();
}
// The icon on the button's first child; a label on its second names the icon.
void setIcon(const host::Ref<host::Button>& b, const host::SpriteRef& sprite) {
  if (!b || b->transform().childCount() == 0) return;
  if (auto* img = b->transform().GetChild(0)->gameObject().GetComponent<host::Image>()) img->setSprite(sprite);
  if (b->transform().childCount() > 1)
    if (auto* label = b->transform().GetChild(1)->gameObject().GetComponent<host::Text>())
      label->setText(sprite ? host::toUpperText(sprite->name) : std::string());
}
// The rewarded ad of the dialog's own routes: placement state and ad controller's state change.
bool askForRewardedAd() {
  AdConstants::currentState = AdConstants::States::OnRewarded;
  host::GameObject* ui = host::FindWithTag("UI");
  // The object tagged "UI" takes precedence. If it carries no AdController the request fails,
  // without falling back to the shared instance.
  AdController* a = ui ? ui->GetComponent<AdController>() : ads();
  if (!a) return false;
  a->ChangeState();
  return true;
}
}  // namespace

void TrainingDialogManager::ResetStatics() {
  dialogMainTitle.clear();
  dialogChallengeTitle.clear();
  currentObjective = totalObjectives = currentAttempts = totalAttempts = 0;
  leftButtonAction = rightActionButton = skipBtnAction = nullptr;
  status = Status::SUCCESS;
  isWatchedAd = false;
}

// Has to run before the dialog wakes, because Awake builds the layout from these values. The left,
// right and skip actions are kept until leave() calls one of them.
void TrainingDialogManager::Setvalues(Status s, std::string titleMain, std::string titleChallenge, int cObjectives,
                                      int tObjectives, int cAttempts, int tAttempts, std::function<void()> lButtonAction,
                                      std::function<void()> rButtonAction, std::function<void()> skipButtonAction) {
  status = s;
  dialogMainTitle = std::move(titleMain);
  dialogChallengeTitle = std::move(titleChallenge);
  currentObjective = cObjectives;
  totalObjectives = tObjectives;
  currentAttempts = cAttempts;
  totalAttempts = tAttempts;
  leftButtonAction = std::move(lButtonAction);
  rightActionButton = std::move(rButtonAction);
  skipBtnAction = std::move(skipButtonAction);
}

// callMethod() and Invoke() find methods by these strings, so renaming one means changing its
// callers too.
TrainingDialogManager::TrainingDialogManager() {
  exposeMethod("LeftButtonFunction", [this] { LeftButtonFunction(); });
  exposeMethod("RightButtonFunction", [this] { RightButtonFunction(); });
  exposeMethod("GetReward", [this] { GetReward(); });
  exposeMethod("GetReward_OK", [this] { GetReward_OK(); });
  exposeMethod("SkipLevel", [this] { SkipLevel(); });
  exposeMethod("SkipLevelByAd", [this] { SkipLevelByAd(); });
  exposeMethod("ShowRewardedAd", [this] { ShowRewardedAd(); });
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
  exposeMethod("OnCloseIssufficentDialog", [this] { OnCloseIssufficentDialog(); });
  exposeMethod("ZeroTimeScale", [this] { ZeroTimeScale(); });
}

void TrainingDialogManager::show(const host::Ref<host::Button>& b, bool on) {
  if (b) b->gameObject().SetActive(on);
}

void TrainingDialogManager::Awake() { OnChallengeEnd(); }

// Fills in the summary, then picks buttons, icons and follow-up work by status. A win hides left
// and right until the reward is collected; a failure may offer a skip; a pause freezes the game.
void TrainingDialogManager::OnChallengeEnd() {
  if (rewardObject) rewardObject->SetActive(false);
  if (summaryStatus) {
    summaryStatus->setText(host::toUpperText(dialogMainTitle));
    // Follows setText(), since the term is read back from the text's content.
    UpdateTextLocalize(*summaryStatus);
  }
  if (summaryTitle) summaryTitle->setText(host::toUpperText(dialogChallengeTitle));
  if (summaryObjective) summaryObjective->setText(str(currentObjective, "/", totalObjectives));
  if (summaryAttempts) summaryAttempts->setText(str(currentAttempts, "/", totalAttempts));
  if (summaryStatusImage) {
    summaryStatusImage->gameObject().SetActive(status != Status::PAUSED);
    if (status != Status::PAUSED) {
      bool failed = status == Status::FAILED;
      if (summaryStatus) summaryStatus->setColor(failed ? host::Color{1, 0, 0, 1} : host::Color{0, 1, 0, 1});
      summaryStatusImage->setColor(failed ? host::Color{1, 0, 0, 1} : host::Color{1, 1, 1, 1});
    }
  }
  switch (status) {
    case Status::FAILED:
      // A drill already marked as played has nothing to skip, so the offer is withheld.
      if (!GameConstants::IsCurrentLevelPlayed()) {
        show(skipLevelButton, true);
        show(skipByAd, true);
        if (skipAmntText) skipAmntText->setText(std::to_string(GameConstants::challengeSkipCoins));
      } else {
        show(skipLevelButton, false);
        show(skipByAd, false);
      }
      show(GetRewardButton, false);
      show(LeftButton, true);
      show(RightButton, true);
      break;
    case Status::PAUSED:
      show(skipLevelButton, false);
      show(skipByAd, false);
      show(GetRewardButton, false);
      show(LeftButton, true);
      show(RightButton, true);
      break;
    case Status::SUCCESS:
      if (CoinsEarned) CoinsEarned->setText(std::to_string(GameConstants::challengeReward));
      if (rewardObject) rewardObject->SetActive(true);
      // Marked when the dialog opens, so the win does not depend on the reward being collected.
      GameConstants::SetCurrentLevelPlayed();
      show(GetRewardButton, true);
      // Both ways out stay hidden until OnCoinsCompleted() or GetReward_OK() brings them back.
      show(LeftButton, false);
      show(RightButton, false);
      show(skipLevelButton, false);
      show(skipByAd, false);
      if (rewardText) rewardText->setText(std::to_string(GameConstants::challengeReward));
      break;
  }
  setIcon(LeftButton, status == Status::SUCCESS ? RestartSprite : HomeSprite);
  setIcon(RightButton, status == Status::SUCCESS ? NextSprite : status == Status::FAILED ? RestartSprite : ResumeSprite);
  for (auto& [button, method] : {std::pair{LeftButton, "LeftButtonFunction"}, std::pair{RightButton, "RightButtonFunction"}})
    if (button) {
      // Earlier listeners are removed first, so one press runs one action. The method name is
      // copied into the closure because the loop variable is gone by then.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener(this, [this, m = std::string(method)] { callMethod(m); });
    }
  if (GetRewardButton) GetRewardButton->onClick.AddListener(this, [this] { GetReward(); });
  if (skipLevelButton) skipLevelButton->onClick.AddListener(this, [this] { SkipLevel(); });
  if (rewardOkButton) rewardOkButton->onClick.AddListener(this, [this] { GetReward_OK(); });
  if (status == Status::PAUSED) {
    AdConstants::currentState = AdConstants::States::OnPause;
    // The freeze follows shortly after, once this set-up has finished.
    Invoke("ZeroTimeScale", 0.01f);
    if (GiftHandlerScript) GiftHandlerScript->setEnabled(false);
    if (giftImg) giftImg->SetActive(false);
  }
  if (status == Status::SUCCESS) {
    // Ranks count from 1: drill index 4 gives rank 5, and the slider is sent toward 6.
    int n = drillIndex() + 1;
    UpdatePlayerRank(n);
    StartRankAnimation(static_cast<float>(n + 1));
  }
}

void TrainingDialogManager::OnEnable() {
  (void)host::Prefs::GetInt(keys::FreeCoinsRewardTrainingDouble, 0);
}

void TrainingDialogManager::Start() {
  if (LeftButton && LeftButton->transform().childCount() > 0)
    if (auto* icon = LeftButton->transform().GetChild(0)->gameObject().GetComponent<host::Image>()) icon->SetNativeSize();
  // Comes up at every third drill, at indices 2, 5, 8 and so on. The flag is spent even when no
  // prompt is shown because the session is not new.
  if (GameConstants::RateUsshowed && (GameConstants::GetCurrentChallengeToPlay() + 1) % 3 == 0 && ads()) {
    if (GameConstants::isNewSession) ads()->PromptRateMenu(0);
    GameConstants::RateUsshowed = false;
  }
  if (GiftHandlerScript) GiftHandlerScript->setEnabled(false);
  if (giftImg) giftImg->SetActive(false);
  // Static, so an ad watched in an earlier dialog would otherwise suppress this one's
  // interstitial.
  isWatchedAd = false;
}

// The ad events hold handlers bound to this dialog, which must not be called once it is disabled.
void TrainingDialogManager::OnDisable() { stopListening(); }

void TrainingDialogManager::Update() {
  // The skip's insufficient-coins dialog has closed: the skip offer counts down.
  if (awaitingInsufficient_ && !insufficient_) {
    // Cleared before the call, so one closing starts one countdown.
    awaitingInsufficient_ = false;
    OnCloseIssufficentDialog();
  }
  if (isSkipLevelFilling) {
    // A constant amount per frame, whatever the frame's real length.
    float step = skipFillerSpeed * host::Time::fixedDeltaTime();
    for (auto& fill : {skipFillerImage, skipByAdFillerImage})
      if (fill) fill->setFillAmount(fill->fillAmount() + step);
  }
  if (isSliderAnim && playerLevel) playerLevel->setValue(playerLevel->value() + sliderAnimSpeed * host::Time::fixedDeltaTime());
}

// The common exit of the left, right and paid skip buttons. The first call wins, so a double press
// cannot run two actions; the chosen action runs before the dialog closes.
void TrainingDialogManager::leave(const std::function<void()>& action, bool interstitial) {
  if (left_) return;
  left_ = true;
  // Undoes ZeroTimeScale() before the action, or the game would stay frozen and silent after a
  // pause.
  host::Time::setTimeScale(1);
  host::AudioListener::setPause(false);
  if (interstitial && ads()) ads()->ShowAd(AdController::AdType::INTERSTITIAL);
  if (action) action();
  screens::close(*this);
}

void TrainingDialogManager::LeftButtonFunction() { leave(leftButtonAction, true); }
void TrainingDialogManager::RightButtonFunction() { leave(rightActionButton, false); }

// The gate shared by the plain reward and both doubled ones: it returns true for the first caller
// and false afterwards. Passing it also drops ad handlers still waiting and withdraws the offers.
bool TrainingDialogManager::payOnce() {
  if (rewardPaid_) return false;
  rewardPaid_ = true;
  stopListening();
  if (GetRewardButton) GetRewardButton->setInteractable(false);
  show(doubleCoins, false);
  return true;
}

void TrainingDialogManager::GetReward() {
  // While a rewarded ad for the doubled reward plays, its answer decides.
  if (paying_ == &TrainingDialogManager::GaveRewardAfterAd || !payOnce()) return;
  auto* factory = InstantiateMenuManager::mInstance.get();
  // Without the factory there is no coin animation, so the ledger is changed directly and the
  // dialog moves on at once.
  if (!factory) {
    CoinLedger::change(GameConstants::challengeReward, "drill reward");
    OnCoinsCompleted();
    return;
  }
  // The coins may land after the dialog has gone; the reference then tests empty and the callback
  // does nothing.
  host::Ref<TrainingDialogManager> self(this);
  factory->ShowAndDragCoins(GameConstants::challengeReward, coinIcon.get(), nullptr, [self] {
    if (self) self->OnCoinsCompleted();
  }, false, true, "drill reward");
}

void TrainingDialogManager::OnCoinsCompleted() {
  // A player who has just watched a rewarded ad is spared the interstitial.
  if (!isWatchedAd && ads()) ads()->ShowAd(AdController::AdType::INTERSTITIAL);
  isWatchedAd = false;
  show(GetRewardButton, false);
  show(RightButton, true);
  show(LeftButton, true);
  setIcon(LeftButton, RestartSprite);
}

void TrainingDialogManager::GetReward_OK() {
  if (RewardedDialog) RewardedDialog->SetActive(false);
  show(RightButton, true);
  show(LeftButton, true);
}

// Subscribes one handler for a paid ad and a shared one for a cancelled or unavailable ad.
// Clearing earlier subscriptions first prevents a second request from being answered twice. A
// non-null paying_ marks an open request.
void TrainingDialogManager::listen(void (TrainingDialogManager::*paid)()) {
  stopListening();
  paying_ = paid;
  AdController::gaveRewardMethod.add(this, paid);
  AdController::cancelRewardedAdMethod.add(this, &TrainingDialogManager::cancelReward);
  AdController::noRewardedVideoMethod.add(this, &TrainingDialogManager::cancelReward);
}

// Listens before asking: the ad service may answer (no ad, say) within the request.
void TrainingDialogManager::ask(void (TrainingDialogManager::*paid)()) {
  listen(paid);
  // With no controller to take the request no answer will come, and a paying_ left set would block
  // later offers.
  if (!askForRewardedAd()) stopListening();
}

void TrainingDialogManager::stopListening() {
  // The paid handler varies by route, so paying_ names the one to remove; the other two are fixed
  // and can be removed without a check.
  if (paying_) AdController::gaveRewardMethod.remove(this, paying_);
  paying_ = nullptr;
  AdController::cancelRewardedAdMethod.remove(this, &TrainingDialogManager::cancelReward);
  AdController::noRewardedVideoMethod.remove(this, &TrainingDialogManager::cancelReward);
}

// The doubled reward replaces the 20: once its coins have landed the dialog leads on as after a collect.
void TrainingDialogManager::doubleReward(host::Transform* from) {
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) {
    CoinLedger::change(kDoubleReward, "drill reward doubled");
    OnCoinsCompleted();
    return;
  }
  host::Ref<TrainingDialogManager> self(this);
  factory->ShowAndDragCoins(kDoubleReward, from, nullptr, [self] {
    if (self) self->OnCoinsCompleted();
  }, false, true, "drill reward doubled");
}

void TrainingDialogManager::ShowRewardedAd() {
  // Refused while another request is open, so that its handler is not replaced.
  if (rewardPaid_ || paying_) return;
  ask(&TrainingDialogManager::GaveRewardAfterAd);
}

void TrainingDialogManager::GaveRewardAfterAd() {
  stopListening();
  if (!payOnce()) return;
  // Set before the payout, because OnCoinsCompleted() reads it and can run inside doubleReward().
  isWatchedAd = true;
  doubleReward(coinspawner.get());
}

// Works in two presses. The first asks for the ad, whose answer stores a flag in the preferences;
// the next finds the flag, clears it and pays the doubled reward.
void TrainingDialogManager::ShowRewardVideo() {
  if (rewardPaid_ || paying_) return;
  if (host::Prefs::GetInt(keys::FreeCoinsRewardTrainingDouble, 0) == 1) {
    // Checked before the flag is cleared, so a refused payout leaves the earned double in store.
    if (!payOnce()) return;
    // Cleared and saved before the coins are paid, so one watched ad does not pay again after a
    // restart.
    host::Prefs::SetInt(keys::FreeCoinsRewardTrainingDouble, 0);
    host::Prefs::Save();
    host::GameObject* pressed = host::EventSystem::currentSelectedGameObject();
    doubleReward(pressed ? &pressed->transform() : coinspawner.get());
    return;
  }
  if (!host::FindWithTag("UI")) return;
  ask(&TrainingDialogManager::OnRewardeComplete);
}

void TrainingDialogManager::OnRewardeComplete() {
  stopListening();
  isWatchedAd = true;
  // Paid at the next press, also in a later dialog; kept at once so a killed run loses nothing.
  host::Prefs::SetInt(keys::FreeCoinsRewardTrainingDouble, 1);
  host::Prefs::Save();
}

// Pays for the skip with coins, or opens the insufficient-coins dialog with the missing amount: at
// a price of 100 and a balance of 70 it asks for 30. Nothing is marked in that case.
void TrainingDialogManager::SkipLevel() {
  if (left_) return;
  int balance = CoinLedger::balance();
  if (balance < GameConstants::challengeSkipCoins) {
    AlertDialogManager::enableCloseButton = false;
    shop::showInsufficientCoins(GameConstants::challengeSkipCoins - balance, std::string("Insufficient Coins"));
    auto* dialog = host::FindObjectOfType<InsufficientAmountDialogListener>();
    insufficient_ = dialog ? &dialog->transform().root().gameObject() : nullptr;
    // The reference empties when that dialog is destroyed; this flag tells Update() that one had
    // really been open.
    awaitingInsufficient_ = insufficient_ != nullptr;
    return;
  }
  isSkipLevelFilling = false;
  // The drill marked won, the levels it opens and its price: one save.
  host::Prefs::Transaction skip;
  GameConstants::SetCurrentLevelPlayed();
  // Runs while the transaction is still in scope, so what skipBtnAction writes goes into the same
  // save as the mark.
  leave(skipBtnAction, false);
}

void TrainingDialogManager::SkipLevelByAd() {
  if (!ads()) return;
  ask(&TrainingDialogManager::GaveReward);
}

// The ad-paid skip: opens the next drill and returns to the training menu without calling
// skipBtnAction. It sets left_ itself because it does not pass through leave().
void TrainingDialogManager::GaveReward() {
  stopListening();
  if (left_) return;
  left_ = true;
  // One step turns the index into a drill number, the other moves to the next: index 3 is drill 4,
  // so 5 is opened.
  int next = drillIndex() + 2;
  {
    host::Prefs::Transaction skip;
    GameConstants::SetChallengeRequestedLevel(next);
    // Raises the unlocked count but does not lower it, as when an early drill is skipped again.
    if (GameConstants::GetChallengeTotalLevelUnlocked() < next) GameConstants::SetChallengeTotalLevelUnlocked(next);
  }
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->stopMatchBackgroundSound();
  if (TrainingManager* m = TrainingManager::instance.get()) {
    m->SetCurrentAttempts(0);
    m->SetCurrentObjective(0);
    m->isChallengeEnd = false;
  }
  // leave() is bypassed here, so the time scale has to be restored before the scene loads.
  host::Time::setTimeScale(1);
  MenuManager::state = MenuManager::MenuState::TRAINING_MENU;
  ControllerScript::LoadMainMenuScene();
}

void TrainingDialogManager::OnCloseIssufficentDialog() {
  StopCoroutine("skip countdown");
  StartCoroutine(skipCountdown());
}

// Empties both fill images, lets Update() fill them, then withdraws the skip offer and shows the
// ordinary buttons.
host::Routine TrainingDialogManager::skipCountdown() {
  for (auto& fill : {skipFillerImage, skipByAdFillerImage})
    if (fill) fill->setFillAmount(0);
  isSkipLevelFilling = true;
  // The two waits together last until both images are full, in whichever order they fill. A
  // missing image counts as full, so it cannot hang the routine.
  co_await host::WaitUntil([this] { return !skipFillerImage || skipFillerImage->fillAmount() >= 1; });
  co_await host::WaitUntil([this] { return !skipByAdFillerImage || skipByAdFillerImage->fillAmount() >= 1; });
  isSkipLevelFilling = false;
  show(skipLevelButton, false);
  show(skipByAd, false);
  show(LeftButton, true);
  show(RightButton, true);
}

void TrainingDialogManager::ZeroTimeScale() {
  host::Time::setTimeScale(0);
  host::AudioListener::setPause(true);
}

// The slider spans a single rank, from n to n + 1, and starts empty at n.
void TrainingDialogManager::UpdatePlayerRank(int n) {
  if (playerLevel) {
    // The range goes first, as a slider clamps its value to the range it has at that moment.
    playerLevel->setRange(static_cast<float>(n), static_cast<float>(n + 1));
    playerLevel->setValue(static_cast<float>(n));
  }
  // Rank 5 shows 5 and 6; rank 16 shows 16 with no next; 17 also shows 16 with no next.
  if (summaryPlayerCurrentLevel) summaryPlayerCurrentLevel->setText(std::to_string(n > kLastRank ? n - 1 : n));
  if (summaryPlayerNextLevel) summaryPlayerNextLevel->setText(n + 1 > kLastRank ? std::string() : std::to_string(n + 1));
}

void TrainingDialogManager::StartRankAnimation(float maxLimit) { StartCoroutine(rankAnimation(maxLimit)); }

// Shows the current rank, lets Update() fill the slider up to maxLimit, then moves the display one
// rank on.
host::Routine TrainingDialogManager::rankAnimation(float maxLimit) {
  int index = drillIndex();
  UpdatePlayerRank(index + 1);
  // Real seconds, so the wait also ends when the time scale is zero.
  co_await host::WaitForSecondsRealtime(1);
  isSliderAnim = true;
  co_await host::WaitUntil([this, maxLimit] { return !playerLevel || playerLevel->value() >= maxLimit; });
  isSliderAnim = false;
  co_await host::WaitForSecondsRealtime(0.2f);
  // At index 4 the filled slider stands at 6 and the display moves on to 6 and 7, provided the
  // ladder has more than 5 drills. On the last drill it stays full.
  if (playerLevel && playerLevel->value() >= static_cast<float>(index + 2) && index + 2 < ChallengeLadder::size() + 1)
    UpdatePlayerRank(index + 2);
}
