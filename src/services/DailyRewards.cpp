/*
 * Checks the free-spin clock every frame and mirrors the result in the button and the countdown
 * text. The static markUsed and reset calls change the shared spin time, so each is followed by
 * clock.read() to bring this object's copy up to date.
 */
#include "services/DailyRewards.h"

#include "host/log.h"
#include "host/ui/image.h"

DailyRewards::DailyRewards() {
  exposeMethod("playdailySpinButton", [this] { playdailySpinButton(); });
  exposeMethod("resetTime", [this] { resetTime(); });
}

void DailyRewards::setButton(bool on) {
  spinButtonAvailable = on;
  if (!dailySpinButton) return;
  dailySpinButton->setInteractable(on);
  if (auto* image = dailySpinButton->GetComponent<host::Image>()) image->setColor({1, 1, 1, on ? 1.f : 0.5f});
}

void DailyRewards::OnEnable() {
  // The button stays unusable until LateUpdate has checked the clock.
  setButton(false);
  clock.read();
}

void DailyRewards::LateUpdate() {
  newDate = FreeSpinClock::now();
  if (!clock.dayPassed(newDate)) {
    setButton(false);
    if (remainingTime) remainingTime->setText("Time Left: " + clock.remaining(newDate));
  } else {
    setButton(true);
    if (remainingTime) remainingTime->setText("spin available");
  }
}

void DailyRewards::playdailySpinButton() {
  host::DateTime n = FreeSpinClock::now();
  host::Log::Debug(n.format());
  FreeSpinClock::markUsed(n);
  // Shown briefly: the next LateUpdate writes its own text over it.
  if (remainingTime) remainingTime->setText("spin used.");
  clock.read();
}

void DailyRewards::resetTime() {
  FreeSpinClock::reset();
  clock.read();
}
