/*
 * Builds the mode select page and the two dialogs for paying to play: the entry fee and the world
 * cup unlock. Each function creates its prefab once and returns the same reference afterwards. The
 * build lambda adds the controller to the root, stores in its fields the parts it has to reach and
 * binds the buttons to it by method name. Locks, prices and panels are only laid out in their
 * starting state.
 */
#include "content/competitions/competition_templates.h"
#include "content/competitions/template_parts.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "menus/MainMenuListener.h"
#include "menus/MatchFeeDialogListener.h"
#include "menus/ModeSelectCompanions.h"
#include "shell/ClickBlocker.h"

namespace content {

host::PrefabRef modeSelectTemplate() {
  static host::PrefabRef p = host::makePrefab("MainMenu", [](host::GameObject& root) {
    root.setTag("mainmenu");
    makePageRoot(root);
    addText(root, "Title", "SELECT MODE");
    auto& menu = root.AddComponent<MainMenuListener>();
    boundButton(root, root, "QuickMatchButton", "QUICK MATCH", "quickButtonClicked");
    boundButton(root, root, "PenaltyButton", "PENALTY", "PaneltiesButtonClicked");
    boundButton(root, root, "LeagueButton", "LEAGUE", "LeagueButtonClicked");

    host::Button& training = boundButton(root, root, "TrainingButton", "TRAINING", "StartTrainingMode");
    host::GameObject& bar = addChild(training.gameObject(), "mayhemButtonImage");
    menu.mayhemButtonImage = &bar.AddComponent<host::Image>();
    // The image type is set to Filled so that the bar can show a fraction of itself; no fill
    // amount is set here.
    menu.mayhemButtonImage->setType(host::Image::Type::Filled);
    menu.mayhemLevelNo = &addText(training.gameObject(), "mayhemLevelNo", "");

    boundButton(root, root, "WorldMapButton", "WORLD MAP", "openChallengeMode");

    // The world cup, locked until bought; the lock opens the purchase panel.
    host::Button& worldCup = boundButton(root, root, "WorldCupButton", "WORLD CUP", "worldCupButtonClicked");
    host::GameObject& lock = addChild(root, "LockWorldCup");
    boundButton(lock, root, "WorldCupLockButton", "LOCKED", "worlcupUnlock");
    // The lock is a sibling of the world cup button, not its child, so nothing in the tree ties
    // the two together. This entry names the button the lock has to block.
    lock.AddComponent<ClickBlocker>().blocked.push_back(&worldCup);
    menu.LockWorldCup = &lock;
    host::GameObject& panel = addChild(root, "alertPanel");
    // The price is read from the constant when the screen is built, so this text follows a change
    // of kWorldCupButtonPrice.
    addText(panel, "Text", "Unlock the world cup for " + std::to_string(MainMenuListener::kWorldCupButtonPrice) +
                               " coins?");
    boundButton(panel, root, "UnlockWorldCupButton", "UNLOCK", "unlockThisMode");
    boundButton(panel, root, "CloseUnlockButton", "CLOSE", "closeAlertBody");
    // The panel starts hidden, with its buttons already bound to the root, which holds the
    // listener.
    panel.SetActive(false);
    menu.alertPanel = &panel;

    // The championship: the world cup with its entry fee, open once the soccer cup is unlocked.
    host::Button& soccerCup = boundButton(root, root, "SoccerCupButton", "SOCCER CUP", "ChampionShipButtonClicked");
    menu.SoccerCupButton = &soccerCup;
    host::GameObject& soccerLock = addChild(root, "SoccerLock");
    // The number in this text is a literal, unlike the world cup price above. A change to the
    // unlock condition must be repeated here by hand.
    addText(soccerLock, "Text", "Complete 10 challenges to unlock");
    menu.SoccerLock = &soccerLock;

    boundButton(root, root, "ModeSettingsButton", "SETTINGS", "OpenSettingPanel");
    boundButton(root, root, "ModeMoreGamesButton", "MORE GAMES", "MoreGamesButtonClicked");
  });
  return p;
}

host::PrefabRef entryFeeTemplate() {
  static host::PrefabRef p = host::makePrefab("EntryFeeDialog", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    host::GameObject& body = addChild(root, "alertBoxBody");
    addText(body, "Title", "ENTRY FEE");
    auto& dialog = root.AddComponent<MatchFeeDialogListener>();
    dialog.alertBoxBody = &body;
    // No value is passed for these three lines, so labelledText uses its empty default: the
    // captions show with nothing after them until the fields are written.
    dialog.descriptionLabel = &labelledText(body, "descriptionLabel", "Entry fee:");
    dialog.winningPrize = &labelledText(body, "winningPrize", "Winning prize:");
    dialog.rewardLabel = &labelledText(body, "rewardLabel", "Each match won:");
    boundButton(body, root, "EntryFeeOkButton", "OK", "okButtonClicked");
    dialog.closeButton = &boundButton(body, root, "EntryFeeCloseButton", "X", "closeButtonClicked").gameObject();
  });
  return p;
}

host::PrefabRef worldCupUnlockTemplate() {
  static host::PrefabRef p = host::makePrefab("WorldCupUnlockDialog", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    addText(root, "Title", "WORLD CUP");
    auto& dialog = root.AddComponent<WorldCupUnlockDailog>();
    dialog.Discription = &addText(root, "Discription", "");
    // Starts with the price from the dialog's own constant, while the description starts empty.
    dialog.CoinsText = &addText(root, "CoinsText", std::to_string(WorldCupUnlockDailog::kPrice));
    boundButton(root, root, "SpendCoinsButton", "UNLOCK", "CoinSpent");
    boundButton(root, root, "UnlockCloseButton", "X", "Close");
  });
  return p;
}

}  // namespace content
