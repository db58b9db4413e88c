/*
 * Runs a prize wheel from the tap to the payout. Update enables the turn button when a spin is
 * held or a day has passed, TurnWheel spends the spin and draws the sector, and Update then eases
 * the wheel round until it stops and GiveAwardByAngle pays. The spin count, the last-use date and
 * the drawn prize are kept in Prefs, so they outlast a run. The prize is stored as owed when drawn
 * and cleared when paid; PayOwedPrize settles one left by a run that ended in between.
 */
#include "services/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/StoredCounter.h"
#include "shell/Screens.h"

using host::Log;
using host::Prefs;

namespace {
constexpr host::Color kDimmed{1, 1, 1, 0.5f};
}

FortuneWheelManager::FortuneWheelManager() {
  exposeMethod("TurnWheel", [this] { TurnWheel(); });
  exposeMethod("watchVideo", [this] { watchVideo(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("resetTime", [this] { resetTime(); });
}

int FortuneWheelManager::getTotalSpins() { return std::max(0, Prefs::GetInt(keys::TotalSpin, 1)); }

void FortuneWheelManager::showSpins() {
  if (availableSpins) availableSpins->setText(std::to_string(getTotalSpins()));
}

void FortuneWheelManager::ActiveDeativeButtons(bool status) {
  if (!TurnButton) return;
  TurnButton->setInteractable(status);
  if (auto* image = TurnButton->GetComponent<host::Image>()) image->setColor(status ? host::Color::white() : kDimmed);
}

void FortuneWheelManager::dayCheck() {
  clock.read();
  showSpins();
}

void FortuneWheelManager::Start() {
  ActiveDeativeButtons(false);
  dayCheck();
  CurrentCoinsAmount = PreviousCoinsAmount = GameConstants::getCoins();
  if (CurrentCoinsText) CurrentCoinsText->setText(std::to_string(CurrentCoinsAmount));
  showSpins();
  for (size_t i = 0; i < rewardImages.size(); ++i) {
    if (rewardImages[i] && i < rewardSprites.size()) rewardImages[i]->setSprite(rewardSprites[i]);
    if (i < rewardLabels.size() && rewardLabels[i] && i < rewardAmounts.size())
      rewardLabels[i]->setText(std::to_string(rewardAmounts[i]));
  }
  if (auto* f = InstantiateMenuManager::mInstance.get())
    f->SetHeaderBack([this] { backButtonClicked(); }, &gameObject(), f->fortuneWheel);
}

void FortuneWheelManager::Update() {
  dayCheck();
  newDate = FreeSpinClock::now();
  // Looked at only while no spin is open: once the button is enabled it stays so until
  // AddDayButton clears the flag. A count raised by addSpins is picked up on the next frame.
  if (!spinButtonAvailable) {
    if (clock.dayPassed(newDate) || getTotalSpins() > 0) {
      spinButtonAvailable = true;
      ActiveDeativeButtons(true);
      // The daily spin is granted only to an empty count. It makes the count 1, so a restart
      // before it is used comes in through getTotalSpins() > 0 and adds nothing.
      if (getTotalSpins() == 0) addSpins();
      if (remainingTime) remainingTime->setText("spin available");
    } else {
      ActiveDeativeButtons(false);
      if (remainingTime) remainingTime->setText("next free spin: " + clock.remaining(newDate));
    }
  }
  if (TurnButton) TurnButton->gameObject().SetActive(!_isStarted);
  if (!_isStarted) return;
  _currentLerpRotationTime += host::Time::deltaTime();
  if (_currentLerpRotationTime > kSpinSeconds) {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // Drops the full turns and leaves the rest angle that GiveAwardByAngle reads, so it must be
    // set before that call. A draw of 90 gives _finalAngle = -1890, and fmod leaves -90, prize
    // index 8.
    _startAngle = std::fmod(_finalAngle, 360.f);
    if (adButton) adButton->SetActive(true);
    showHeader(true);
    GiveAwardByAngle();
    StartCoroutine(HideCoinsDelta());
  }
  // On the last frame the time is held at kSpinSeconds, so ease gives 1 and z is _finalAngle,
  // whatever _startAngle was just set to.
  float s = ease(_currentLerpRotationTime / kSpinSeconds);
  float z = _startAngle + (_finalAngle - _startAngle) * s;
  if (Circle) Circle->setLocalEulerAngles({0, 0, z});
}

// The curve is flat at both ends, so the wheel gathers speed and settles gently; at u = 0.5 it
// gives 0.125 * (0.5 * -12 + 10) = 0.5.
float FortuneWheelManager::ease(float u) { return std::clamp(u * u * u * (u * (6 * u - 15) + 10), 0.f, 1.f); }

void FortuneWheelManager::showHeader(bool on) {
  if (!headerUI) headerUI = host::FindWithTag("Header");
  if (headerUI) headerUI->SetActive(on);
}

void FortuneWheelManager::TurnWheel() {
  // A second tap while the wheel turns, or a tap with no spin held, changes nothing (and leaves the
  // header with its back button in place).
  if (_isStarted || getTotalSpins() <= 0) return;
  if (adButton) adButton->SetActive(false);
  showHeader(false);
  _currentLerpRotationTime = 0;
  _sectorsAngles = kSectorAngles;
  float drawn = _sectorsAngles[host::Random::Range(0, kSectors)];
  _finalAngle = -(kFullTurns + drawn);
  {
    // The spin it costs and the prize it draws land in one save; the prize is paid when the wheel stops.
    Prefs::Transaction spin;
    setTotalSpins();
    // Worked out from the same angle as the payout in GiveAwardByAngle, so the stored prize and
    // the paid one agree while rewardAmounts is unchanged. An index past the end of rewardAmounts
    // stores nothing.
    const int i = prizeIndex(static_cast<int>(std::fmod(_finalAngle, 360.f)));
    if (i < static_cast<int>(rewardAmounts.size())) Prefs::SetInt(keys::WheelPrizeOwed, rewardAmounts[i]);
    Prefs::Save();
  }
  _isStarted = true;
  PreviousCoinsAmount = CurrentCoinsAmount;
  StartCoroutine(HideCoinsDelta());
  StartCoroutine(UpdateCoinsAmount());
}

void FortuneWheelManager::setTotalSpins() {
  int before = getTotalSpins();
  // Saved at once, so that a run killed after the spin cannot spin it again.
  Prefs::SetInt(keys::TotalSpin, before - 1);
  Prefs::Save();
  showSpins();
  // The 24-hour wait starts when the last held spin is spent, whether it was the daily one or an
  // extra; going from 3 to 2 leaves the date alone.
  if (before == 1) AddDayButton();
}

void FortuneWheelManager::addSpins() {
  Prefs::SetInt(keys::TotalSpin, StoredCounter::next(getTotalSpins()));
  Prefs::Save();
  showSpins();
}

void FortuneWheelManager::AddDayButton() {
  if (!spinButtonAvailable) return;
  host::DateTime n = FreeSpinClock::now();
  Log::Debug(n.format());
  FreeSpinClock::markUsed(n);
  if (remainingTime) remainingTime->setText("spin used.");
  spinButtonAvailable = false;
  // Reads the new date back into clock, so the countdown runs from this spin.
  dayCheck();
}

void FortuneWheelManager::resetTime() {
  FreeSpinClock::reset();
  dayCheck();
  Log::Debug("reset");
}

int FortuneWheelManager::prizeIndex(int restAngle) {
  // The table follows index = (restAngle + 330) / 30, so -330 gives 0, and 0 gives 11 (a draw of
  // 360). The drawn angles are multiples of 30, which a float holds exactly, so the callers' cast
  // to int loses nothing.
  switch (restAngle) {
    case -330: return 0;
    case -300: return 1;
    case -270: return 2;
    case -240: return 3;
    case -210: return 4;
    case -180: return 5;
    case -150: return 6;
    case -120: return 7;
    case -90: return 8;
    case -60: return 9;
    case -30: return 10;
    case 0: return 11;
    default: return 0;
  }
}

void FortuneWheelManager::GiveAwardByAngle() {
  int i = prizeIndex(static_cast<int>(_startAngle));
  if (i < static_cast<int>(rewardAmounts.size())) RewardCoins(rewardAmounts[i]);
  else Log::Warning("Fortune wheel: no prize for sector " + std::to_string(i));
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
  Log::Debug("Rewarding Coins");
  CurrentCoinsAmount += awardCoins;
  if (CoinsDeltaText) {
    CoinsDeltaText->setText("+" + std::to_string(awardCoins));
    CoinsDeltaText->gameObject().SetActive(true);
  }
  Prefs::Transaction paid;
  // A key left behind would make PayOwedPrize pay this prize again, so it is removed in the
  // transaction that hands the coins over.
  Prefs::DeleteKey(keys::WheelPrizeOwed);
  if (auto* f = InstantiateMenuManager::mInstance.get())
    f->ShowAndDragCoins(awardCoins, coinPopPosition.get(), nullptr, {}, false, false, "fortune wheel");
  else Log::Warning("Fortune wheel: no menu factory to pay the prize");
}

void FortuneWheelManager::PayOwedPrize() {
  if (!Prefs::HasKey(keys::WheelPrizeOwed)) return;
  const int prize = Prefs::GetInt(keys::WheelPrizeOwed);
  Log::Warning(host::str("The fortune wheel's prize of ", prize,
                         " coins was drawn but not paid (a run ended while the wheel turned): paid now"));
  Prefs::Transaction paid;
  Prefs::DeleteKey(keys::WheelPrizeOwed);
  // A stored amount of zero or less clears the key and changes no coins.
  if (prize > 0) CoinLedger::change(prize, "fortune wheel");
  Prefs::Save();
}

host::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await host::WaitForSeconds(kDeltaSeconds);
  if (CoinsDeltaText) CoinsDeltaText->gameObject().SetActive(false);
}

host::Routine FortuneWheelManager::UpdateCoinsAmount() {
  for (float elapsed = 0; elapsed < kCountUpSeconds; elapsed += host::Time::deltaTime()) {
    // Both amounts are read afresh on each frame. Going from 100 to 150, the text shows 125 after
    // a quarter of a second, and the lines after the loop set the exact end value.
    float shown = PreviousCoinsAmount + (CurrentCoinsAmount - PreviousCoinsAmount) * elapsed / kCountUpSeconds;
    if (CurrentCoinsText) CurrentCoinsText->setText(std::to_string(static_cast<int>(std::floor(shown))));
    co_await host::NextFrame();
  }
  PreviousCoinsAmount = CurrentCoinsAmount;
  if (CurrentCoinsText) CurrentCoinsText->setText(std::to_string(CurrentCoinsAmount));
}

void FortuneWheelManager::watchVideo() {
  // ChangeState takes no argument, so both shared states are set before it is called.
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::SpinWheel;
  AdConstants::currentState = AdConstants::States::OnRewarded;
  if (host::GameObject* ui = host::FindWithTag("UI"))
    if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

void FortuneWheelManager::backButtonClicked() {
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->welcomeMenu) screens::open(f->welcomeMenu);
  host::Destroy(&transform().root().gameObject());
}
