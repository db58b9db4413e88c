/*
 * Three independent behaviours that share no state with each other. The unlock dialog sells the
 * world cup through the coin ledger and then reaches back to the menu in MainMenuListener::Share
 * to hide its lock. ModeSelection picks one panel from the current game mode when it starts.
 * MapManger sets a target in Start and moves its scroll view one step towards it per FixedUpdate
 * until the step function reports the end.
 */
#include "menus/ModeSelectCompanions.h"

#include <algorithm>

#include "host/engine.h"
#include "host/log.h"
#include "menus/MainMenuListener.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"

// ---------------- WorldCupUnlockDailog ----------------

WorldCupUnlockDailog::WorldCupUnlockDailog() {
  exposeMethod("CoinSpent", [this] { CoinSpent(); });
  exposeMethod("Close", [this] { Close(); });
}

void WorldCupUnlockDailog::Start() {
  // The field turns from the total into what is still missing: with 1 match won, 3 - 1 = 2 goes
  // into the text.
  abc -= GameConstants::totalNumberOfMatchesWon();
  if (Discription)
    Discription->setText("Won " + std::to_string(abc) + " Matches from Quick Match to Unlock me OR Spent 300 coins ");
}

void WorldCupUnlockDailog::CoinSpent() {
  const int balance = GameConstants::getCoins();
  // A balance of exactly 300 is enough. On a shortage the dialog stays open with the message.
  if (balance < kPrice) {
    if (Discription) Discription->setText("You Don't have enough Coins ");
    return;
  }
  if (Discription) Discription->setText("Congratulations!!! You Unlock WorldCup Mode.");
  CoinLedger::buy(kPrice, "world cup unlock", [] { GameConstants::unlockItem(keys::WorldCup); });
  if (MainMenuListener* menu = MainMenuListener::Share.get())
    if (menu->LockWorldCup) menu->LockWorldCup->SetActive(false);
  screens::refreshHeaderCoins();
  Close();
}

void WorldCupUnlockDailog::Close() { screens::close(*this); }

// ---------------- ModeSelection ----------------

void ModeSelection::Start() {
  using Mode = GameModeManager::GameMode;
  auto show = [](const host::Ref<host::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
  };
  switch (GameModeManager::mode) {
    case Mode::QUICK_MATCH:
      show(quickMode, true), show(tournamentMode, false), show(worldCupMode, false);
      break;
    case Mode::WORLDCUP:
      show(quickMode, false), show(tournamentMode, false), show(worldCupMode, true);
      break;
    case Mode::SUDDEN_DEATH:
      show(quickMode, false), show(tournamentMode, true), show(worldCupMode, false);
      break;
    // Any other mode leaves the panels as the scene has them.
    default:
      break;
  }
}

// ---------------- MapManger ----------------

void MapManger::Start() {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  const int team = ControllerScript::team1;
  host::Log::Debug(host::str("team 1 number in map manager ",
                             team >= 0 && team < static_cast<int>(top.size()) ? top[team] : std::string()));
  // Fifteen steps of 1/15 bring the target from 0 to about 1; scrollTowards clamps it, so a
  // rounding error above 1 does no harm.
  for (int i = 0; i < 15; ++i) ScrolValue += 1.0f / 15.0f;
}

void MapManger::FixedUpdate() {
  if (!Scroll || !scrolRect) return;
  if (!scrollTowards(*scrolRect, ScrolValue, host::Time::deltaTime())) Scroll = false;
}

bool MapManger::scrollTowards(host::ScrollView& view, float target, float dt) {
  target = std::clamp(target, 0.f, 1.f);
  const float at = view.verticalNormalizedPosition();
  // The 0.05 margin ends the scroll near the target, not always on it. With target 1 and dt 0.02 a
  // step is 0.02: 0.94 moves to 0.96, and the next call finds 0.96 >= 0.95 and stops there.
  if (at >= target - 0.05f) return false;
  view.setVerticalNormalizedPosition(std::min(target, at + 0.5f * dt + 0.01f));
  return true;
}
