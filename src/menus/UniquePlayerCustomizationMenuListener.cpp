/*
 * Shows one player's skills and handles the purchase of skill steps. Opening the panel loads the
 * skills and empties the bars, and a delayed loadSkillsInStyle then fills in the name, percentages
 * and bars. A successful raise goes through the same delayed redraw, while a shortage of coins
 * opens a dialog and listens for its confirm event.
 */
#include "menus/UniquePlayerCustomizationMenuListener.h"

#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "host/log.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "menus/SquadSkills.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/UniversalPlayerConstants.h"

using UPC = UniversalPlayerConstants;

UniquePlayerCustomizationMenuListener::UniquePlayerCustomizationMenuListener() {
  exposeMethod("improveSkillsButtonClicked", [this](const host::MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) improveSkillsButtonClicked(*s);
  });
  // The Invoke calls below pass this same string, so keep the spellings identical.
  exposeMethod("loadSkillsInStyle", [this] { loadSkillsInStyle(); });
}

void UniquePlayerCustomizationMenuListener::Start() {
  loadInitialPlayerSkills();
  LoadFromXml();
}

void UniquePlayerCustomizationMenuListener::OnDisable() {
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &UniquePlayerCustomizationMenuListener::AlertDialogConfirmButtonClicked);
  UPC::setTotalPerformance();
}

void UniquePlayerCustomizationMenuListener::loadInitialPlayerSkills() {
  squadskills::loadAll();
  for (host::Image* bar : {Attack.get(), Speed.get(), Power.get()})
    if (bar) bar->setFillAmount(0);
  Invoke("loadSkillsInStyle", 0.4f);
}

void UniquePlayerCustomizationMenuListener::LoadFromXml() {
  // Reading goes into a copy, so a failed read leaves the current names untouched.
  SquadFile::Names names = CountrySelection::playerNames;
  if (SquadFile::read(ControllerScript::team1Name, names).ok()) CountrySelection::playerNames = names;
}

void UniquePlayerCustomizationMenuListener::loadSkillsInStyle() {
  const int i = UPC::playerIndex;
  // playerIndex is shared state and may not fit the list, so the label keeps its old text when the
  // index is out of range.
  if (playerName && i >= 0 && i < static_cast<int>(CountrySelection::playerNames.size()))
    playerName->setText(CountrySelection::playerNames[static_cast<size_t>(i)]);
  struct Row {
    SquadSkill skill;
    host::Text* text;
    host::Image* bar;
    host::Button* plus;
  };
  const Row rows[] = {{SquadSkill::Attack, player_current_attackValue.get(), Attack.get(), addAttack.get()},
                      {SquadSkill::Speed, player_current_speedValue.get(), Speed.get(), addSpeed.get()},
                      {SquadSkill::Power, player_current_powerValue.get(), Power.get(), addPower.get()}};
  for (const Row& r : rows) {
    const float v = squadskills::value(r.skill);
    if (r.text) r.text->setText(squadskills::percent(v));
    // Skills run on a scale of 100 and the bar fill on 0 to 1, so 70 gives 0.7.
    if (r.bar) r.bar->setFillAmount(v / 100);
    if (r.plus) r.plus->setInteractable(v < squadskills::kCap);
  }
  squadskills::storeAll();
  updateCoins();
}

void UniquePlayerCustomizationMenuListener::improveSkillsButtonClicked(const std::string& skillType) {
  auto skill = squadskills::named(skillType);
  if (!skill) return;
  switch (squadskills::raise(*skill)) {
    case squadskills::Step::Raised: Invoke("loadSkillsInStyle", 0.4f); break;
    case squadskills::Step::AtCap: host::Log::Debug(host::str(skillType, " is already at its highest")); break;
    case squadskills::Step::Short:
      // neededCoins must be set before the pop-up opens, because insufficientAmountPopUp reads it
      // for its message. It holds the full price of the step.
      GameConstants::neededCoins = UPC::updatePrice;
      insufficientAmountPopUp();
      break;
  }
}

void UniquePlayerCustomizationMenuListener::updateCoins() { screens::refreshHeaderCoins(); }

void UniquePlayerCustomizationMenuListener::insufficientAmountPopUp() {
  auto& confirmed = InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
  // Removing before adding keeps a single registration however often the pop-up opens.
  confirmed.remove(this, &UniquePlayerCustomizationMenuListener::AlertDialogConfirmButtonClicked);
  confirmed.add(this, &UniquePlayerCustomizationMenuListener::AlertDialogConfirmButtonClicked);
  AlertDialogManager::enableCloseButton = true;
  shop::showInsufficientCoins(GameConstants::neededCoins, "InSufficient Coins");
}

// The handler works once: confirming only unregisters it, and the next shortage registers it
// again.
void UniquePlayerCustomizationMenuListener::AlertDialogConfirmButtonClicked() {
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &UniquePlayerCustomizationMenuListener::AlertDialogConfirmButtonClicked);
}
