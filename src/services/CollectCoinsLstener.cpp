/*
 * Pays the match prize once, then closes the panel and opens the end screen that fits the game
 * mode. The doubling runs separately through a stored flag: ShowRewardVideo asks for an ad when
 * the flag is 0, the reward handler sets it to 1, and a second pass through ShowRewardVideo clears
 * it and pays. Coins go through InstantiateMenuManager when one exists and straight to CoinLedger
 * otherwise. The reward handlers are attached just before the ad is requested and must be removed
 * after a reward, a cancel or the panel's disabling.
 */
#include "services/CollectCoinsLstener.h"

#include "host/prefs.h"
#include "host/ui/button.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "services/UICountingLabel.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/PrefKeys.h"

using Mode = GameModeManager::GameMode;

bool CollectCoinsLstener::isWatchedAd = false;

void CollectCoinsLstener::ResetStatics() { isWatchedAd = false; }

CollectCoinsLstener::CollectCoinsLstener() {
  exposeMethod("CollectButtonClicked", [this] { CollectButtonClicked(); });
  exposeMethod("onCoinsRewardedComplete", [this] { onCoinsRewardedComplete(); });
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
  exposeMethod("OnRewardeComplete", [this] { OnRewardeComplete(); });
  exposeMethod("CancleReward", [this] { CancleReward(); });
  exposeMethod("UpdateRewardText", [this] { UpdateRewardText(); });
}

void CollectCoinsLstener::Start() {
  const std::string prize = std::to_string(GameConstants::CoinsEarnQuickMatchWin);
  scorecard::setText(coin, prize);
  scorecard::setText(coinLabel, prize);
  if (coinLabel) coinLabel->gameObject().AddComponent<UICountingLabel>().endingValue = GameConstants::CoinsEarnQuickMatchWin;
  scorecard::setText(winBonusLabel, "WINNER");
  scorecard::Card card{team1flag, team2flag, team1Name, team2Name, ownGoalLabel, oponentGoalLabel, GameTime};
  scorecard::show(card, GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
}

// Detaches the reward handlers, so a reward reported after the panel is disabled is not handled
// here.
void CollectCoinsLstener::OnDisable() { CancleReward(); }

namespace {
// Gives the coins' starting point: the assigned object, or the panel's own transform when none is
// set.
host::Transform* spot(const host::Ref<host::GameObject>& g, host::Transform& fallback) {
  return g ? &g->transform() : &fallback;
}
}  // namespace

void CollectCoinsLstener::CollectButtonClicked() {
  // One tap pays: a second one before the panel closes does nothing.
  if (collected_) return;
  collected_ = true;
  // The callback may run after this call has returned, so it holds a Ref and tests it before use.
  host::Ref<CollectCoinsLstener> self(this);
  auto done = [self] {
    if (self) self->onCoinsRewardedComplete();
  };
  if (auto* factory = InstantiateMenuManager::mInstance.get()) {
    factory->ShowAndDragCoins(GameConstants::CoinsEarnQuickMatchWin, spot(cointoSpawn, transform()), nullptr, done,
                              false, true, "match prize");
  } else {
    // Without a factory there is no coin animation to wait for: the ledger is changed here and the
    // panel closes in the same call.
    CoinLedger::change(GameConstants::CoinsEarnQuickMatchWin, "match prize");
    done();
  }
}

void CollectCoinsLstener::onCoinsRewardedComplete() {
  // This can be reached by its exposed name as well as from the payment callback; the flag keeps a
  // second call from opening another end screen.
  if (closed_) return;
  closed_ = true;
  const Mode mode = GameModeManager::mode;
  const bool quick = mode == Mode::QUICK_MATCH || mode == Mode::WORLDMAP || mode == Mode::PENALTY;
  screens::close(*this);
  screens::open(quick ? "matchendQuick" : "WCMatchEndMenuManager");
}

void CollectCoinsLstener::ShowRewardVideo() {
  // A stored 1 means a doubling was earned but not yet paid, so this call pays kDoubleReward at
  // once and shows no ad.
  if (host::Prefs::GetInt(keys::FreeCoinsRewardQuickMatchEndDouble, 0) == 1) {
    // Cleared before the ledger saves the store, so a paid doubling is never paid again.
    host::Prefs::SetInt(keys::FreeCoinsRewardQuickMatchEndDouble, 0);
    if (auto* factory = InstantiateMenuManager::mInstance.get())
      factory->ShowAndDragCoins(kDoubleReward, spot(cointoSpawn, transform()), nullptr, nullptr, false, true,
                                "match prize doubled");
    else
      CoinLedger::change(kDoubleReward, "match prize doubled");
    if (doubleButton) doubleButton->setInteractable(false);
    return;
  }
  // The handlers are attached before the ad is requested, so an outcome reported during ShowAd is
  // not missed.
  rewarded::listen(this, &CollectCoinsLstener::OnRewardeComplete, &CollectCoinsLstener::CancleReward);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

void CollectCoinsLstener::OnRewardeComplete() {
  isWatchedAd = true;
  // The flag must be set before the next call: with 1 stored, ShowRewardVideo takes its paying
  // branch, while with 0 it would ask for another ad.
  host::Prefs::SetInt(keys::FreeCoinsRewardQuickMatchEndDouble, 1);
  ShowRewardVideo();
  CancleReward();
}

void CollectCoinsLstener::CancleReward() {
  rewarded::stop(this, &CollectCoinsLstener::OnRewardeComplete, &CollectCoinsLstener::CancleReward);
}

// Shows "COLLECT" without the ad label when a doubling is waiting to be paid, and "FREE 2x" with
// it at 0; another stored value leaves both as they are.
void CollectCoinsLstener::UpdateRewardText() {
  const int pending = host::Prefs::GetInt(keys::FreeCoinsRewardQuickMatchEndDouble, 0);
  if (pending == 1) {
    if (adLable) adLable->SetActive(false);
    scorecard::setText(doubleCoins, "COLLECT");
  } else if (pending == 0) {
    if (adLable) adLable->SetActive(true);
    scorecard::setText(doubleCoins, "FREE 2x");
  }
}
