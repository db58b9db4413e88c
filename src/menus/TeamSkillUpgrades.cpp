/*
 * Raises the team's three skills for coins and shows their state. A tap leads to step, which
 * checks the cap, prices the raise from the current value and hands it to shop::buy. After a
 * purchase updateCoins redraws the header and the skills; otherwise the insufficient-coins dialog
 * opens with the missing amount. The values are statics in GameConstants, so they are not tied to
 * one screen.
 */
#include "menus/TeamSkillUpgrades.h"

#include <algorithm>

#include "host/log.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "menus/itemsPriceMenu.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"

namespace {

// Ties a skill to its live value, to the function that stores it and to its name for logs and
// payment reasons, so step needs no case per skill.
struct Row {
  float* value;
  void (*store)();
  const char* name;
};

Row rowOf(TeamSkillUpgrades::Skill s) {
  switch (s) {
    case TeamSkillUpgrades::Skill::Speed: return {&GameConstants::PLAYER_SPEED_VALUE, &GameConstants::setSpeed, "speed"};
    case TeamSkillUpgrades::Skill::Attack:
      return {&GameConstants::PLAYER_ATTACK_VALUE, &GameConstants::setAttack, "attack"};
    case TeamSkillUpgrades::Skill::Kick: break;
  }
  // Kick is answered here, after the switch, so that every path returns a row.
  return {&GameConstants::PLAYER_KICK_VALUE, &GameConstants::setKick, "kick"};
}

}  // namespace

TeamSkillUpgrades::TeamSkillUpgrades() {
  exposeMethod("increaseStaminaButton", [this] { increaseStaminaButton(); });
  exposeMethod("increaseStrengthButton", [this] { increaseStrengthButton(); });
  exposeMethod("increaseKickButton", [this] { increaseKickButton(); });
  exposeMethod("updateCoins", [this] { updateCoins(); });
}

// Value 35 gives 3 whole tens and so entry 3; a negative value gives entry 0 and one past the
// table its last entry. The table must not be empty, as the upper bound would then be -1.
int TeamSkillUpgrades::stepPrice(float value) {
  const auto& table = itemsPriceMenu::playerGymUpgradeLevel;
  const int tens = static_cast<int>(std::max(0.f, value) / 10);
  return table[static_cast<size_t>(std::clamp(tens, 0, static_cast<int>(table.size()) - 1))];
}

void TeamSkillUpgrades::step(Skill s) {
  Row r = rowOf(s);
  if (*r.value >= kCap) {
    host::Log::Debug(host::str("The team's ", r.name, " is already at its highest"));
    return;
  }
  const int price = stepPrice(*r.value);
  // The raise is passed in, so that buy handles it together with the payment. The lambda refers to
  // the local r and must not outlive this call.
  if (!shop::buy(price, host::str("gym ", r.name), [&r] {
        *r.value += 10;
        r.store();
      })) {
    difference = CoinLedger::shortfall(price);
    insufficientAmountPopUp();
    return;
  }
  updateCoins();
}

void TeamSkillUpgrades::updateCoins() {
  screens::refreshHeaderCoins();
  Starter();
}

void TeamSkillUpgrades::Starter() {
  // Reloads the values from storage, so a raise has to be stored before this runs, or the screen
  // would show the old figure.
  GameConstants::loadAllPlayerGymValues();
  struct View {
    Skill skill;
    host::Text* value;
    host::Image* bar;
    host::Text* price;
    host::GameObject* plus;
  };
  // Pairs each skill with its widgets; a widget that is not set is skipped below.
  const View views[] = {
      {Skill::Speed, player_current_staminaValue.get(), Speed.get(), buyStaminaLabel.get(), addSpeed.get()},
      {Skill::Attack, player_current_strengthValue.get(), Attack.get(), buyStrengthLabel.get(), addAttack.get()},
      {Skill::Kick, player_current_kickValue.get(), Power.get(), buyKickLabel.get(), addPower.get()},
  };
  for (const View& v : views) {
    const float value = *rowOf(v.skill).value;
    if (v.value) v.value->setText(host::formatFloat(value) + "%");
    // The offset leaves a tenth of the bar filled at value 0 and fills it exactly at the cap: 90 /
    // 100 + 0.1 = 1.
    if (v.bar) v.bar->setFillAmount(value / 100 + 0.1f);
    if (value >= kCap) {
      if (v.plus) takeAwayPlus(*v.plus);
    } else if (v.price) {
      v.price->setText(std::to_string(stepPrice(value)));
    }
  }
}

void TeamSkillUpgrades::insufficientAmountPopUp() {
  auto& confirmed = InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
  // Removing first keeps one subscription however often the dialog is opened.
  confirmed.remove(this, &TeamSkillUpgrades::AlertDialogConfirmButtonClicked);
  confirmed.add(this, &TeamSkillUpgrades::AlertDialogConfirmButtonClicked);
  AlertDialogManager::enableCloseButton = true;
  shop::showInsufficientCoins(difference, "InSufficient Coins");
}

void TeamSkillUpgrades::AlertDialogConfirmButtonClicked() {
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &TeamSkillUpgrades::AlertDialogConfirmButtonClicked);
}

// The confirm event is static and shared, so a screen that goes away with its dialog unanswered
// must leave it.
void TeamSkillUpgrades::OnDisable() {
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &TeamSkillUpgrades::AlertDialogConfirmButtonClicked);
}
