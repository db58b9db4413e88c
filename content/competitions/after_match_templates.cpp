/*
 * Builds the widget trees of the screens around a match in code and connects them to their
 * listener components. Each template function wraps a builder that creates the root, adds the
 * listener, stores pointers to the widgets in its fields and binds buttons to handlers by name.
 * The templates then leave by two routes: some are put into the menu factory's fields, others are
 * registered under resource paths. The victory menu is the exception, being created directly as an
 * object in the scene.
 */
#include "content/competitions/after_match_templates.h"

#include "competitions/MatchEndMenuScript.h"
#include "competitions/PauseMenuListener.h"
#include "competitions/RoundUpMenuListener.h"
#include "competitions/SummaryMenuManager.h"
#include "competitions/VictoryDialogs.h"
#include "content/competitions/template_parts.h"
#include "content/ui_build.h"
#include "host/engine.h"
#include "host/ui/ui.h"
#include "presentation/CountingLabelScript.h"
#include "services/CollectCoinsLstener.h"
#include "services/EarnCoinsMenuListener.h"
#include "services/FreeCashListner.h"
#include "services/IOSWaitMenuListener.h"
#include "services/SimulateAndReviveHandler.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

// Plain pointers to widgets that belong to the object tree; the struct only carries them from the
// builder to the overload below.
struct ScoreLine {
  host::Image *flag1, *flag2;
  host::Text *name1, *name2, *goals1, *goals2;
};

// Both sides with their flags, names and goals.
ScoreLine scoreLine(host::GameObject& parent) {
  // The children are added in mirrored order, flag, name, goals and then goals, name, flag, with
  // the player's own side first.
  host::GameObject& score = addChild(parent, "Score");
  ScoreLine s{};
  s.flag1 = &flagImage(score, "team1Flag");
  s.name1 = &addText(score, "team1Name", "");
  s.goals1 = &addText(score, "ownGoals", "0");
  s.goals2 = &addText(score, "opponentGoals", "0");
  s.name2 = &addText(score, "team2Name", "");
  s.flag2 = &flagImage(score, "team2Flag");
  return s;
}

// Builds the score line under parent and hands its widgets to a screen's fields.
void scoreLine(host::GameObject& parent, host::Ref<host::Image>& flag1, host::Ref<host::Image>& flag2,
               host::Ref<host::Text>& name1, host::Ref<host::Text>& name2, host::Ref<host::Text>& goals1,
               host::Ref<host::Text>& goals2) {
  // The one-argument call picks the overload that builds the widgets. The parameters come in pairs
  // of one type, own side first, so two swapped arguments would still compile and show the sides
  // reversed.
  const ScoreLine s = scoreLine(parent);
  flag1 = s.flag1;
  flag2 = s.flag2;
  name1 = s.name1;
  name2 = s.name2;
  goals1 = s.goals1;
  goals2 = s.goals2;
}

// The Filled type lets a screen show the stamina level by drawing only part of the image.
host::Image& staminaBar(host::GameObject& parent, std::string name) {
  auto& bar = addChild(parent, std::move(name)).AddComponent<host::Image>();
  bar.setType(host::Image::Type::Filled);
  return bar;
}

// The slider serves as a gauge of a match statistic, so it is made non-interactive to keep the
// player from dragging it.
host::Slider& matchBar(host::GameObject& parent, const char* name) {
  auto& s = addChild(parent, name).AddComponent<host::Slider>();
  s.setInteractable(false);
  return s;
}

}  // namespace

// The static local means makePrefab is called once, on first use, and later calls return the same
// template. The other template functions here work the same way.
host::PrefabRef pauseMenuTemplate() {
  static host::PrefabRef p = host::makePrefab("PauseMenu", [](host::GameObject& root) {
    makeModalRoot(root, 12);
    auto& m = root.AddComponent<PauseMenuListener>();
    addText(root, "Title", "PAUSED");
    m.GameTime = &addText(root, "GameTime", "");
    scoreLine(root, m.team1flag, m.team2flag, m.team1Name, m.team2Name, m.OwnGoalLabel, m.OponentGoalLabel);
    host::GameObject& stamina = addChild(root, "Stamina");
    m.StaminaFillBarPlayer = &staminaBar(stamina, "StaminaPlayer");
    m.StaminaFillBarOppo = &staminaBar(stamina, "StaminaOpponent");
    m.instructionLabel = &addText(root, "instructionLabel", "---");
    // The first argument is the parent of the button, the second the object whose component
    // handles the press. The handler is given as a string, so renaming a method means changing it
    // here too; the compiler will not notice a mismatch.
    boundButton(root, root, "ResumeButton", "RESUME", "ResumeButtonClicked");
    boundButton(root, root, "RestartButton", "RESTART", "RestartButtonClicked");
    // ShowRewardVideo is also bound on the coin panel and the earn-coins screen, each time to that
    // screen's own root.
    boundButton(root, root, "VideoButton", "+20 COINS", "ShowRewardVideo");
    boundButton(root, root, "MoreGamesButton", "MORE GAMES", "MoreGamesButtonCLicked");
    boundButton(root, root, "QuitButton", "QUIT", "QuitMatchConfirm");
  });
  return p;
}

// The widgets serve both sides: fields with a leading o hold the opponent's figures, the plain
// ones the player's own.
host::PrefabRef summaryMenuTemplate() {
  static host::PrefabRef p = host::makePrefab("SummaryMenu", [](host::GameObject& root) {
    makeModalRoot(root, 10);
    auto& m = root.AddComponent<RoundUpMenuListener>();
    m.currentRoundLabel = &localizedText(root, "currentRoundLabel", "");
    m.status = &addText(root, "status", "");
    m.GameTime = &addText(root, "GameTime", "");
    scoreLine(root, m.team1Flag, m.team2Flag, m.ownTeamLabel, m.otherTeamLabel, m.myScore, m.oponentScore);
    host::GameObject& stats = addChild(root, "Statistics");
    host::GameObject& own = addChild(stats, "Own");
    m.totalPass = &labelledText(own, "totalPass", "Passes:", "0");
    m.totalAttacks = &labelledText(own, "totalAttacks", "Attacks:", "0");
    m.totalGoals = &labelledText(own, "totalGoals", "Goals:", "0");
    // The figure shown as "Knocked out:" is the one the listener calls totalDeaths.
    m.totalDeaths = &labelledText(own, "totalDeaths", "Knocked out:", "0");
    host::GameObject& other = addChild(stats, "Opponent");
    m.oTotalPass = &labelledText(other, "oTotalPass", "Passes:", "0");
    m.oTotalAttacks = &labelledText(other, "oTotalAttacks", "Attacks:", "0");
    m.oTotalGoals = &labelledText(other, "oTotalGoals", "Goals:", "0");
    m.oTotalDeaths = &labelledText(other, "oTotalDeaths", "Knocked out:", "0");
    host::GameObject& stamina = addChild(root, "Stamina");
    m.StaminaFill = &staminaBar(stamina, "StaminaFill");
    m.StaminaFillOppo = &staminaBar(stamina, "StaminaFillOppo");
    // The half-time rewarded buttons, passing themselves to the screen; shown by the half-time summary.
    for (const char* name : {"ReFillsprintBar", "SimulateMatch"}) {
      // The first letter tells the two buttons apart: "ReFillsprintBar" gives the refill caption,
      // "SimulateMatch" the other. A further name beginning with R would also be treated as the
      // refill button.
      host::Button& b = addButton(root, name, name[0] == 'R' ? "REFILL STAMINA" : "SIMULATE MATCH");
      // Both buttons share one handler on the root, and the bound argument hands it the object of
      // the button that was pressed.
      b.onClick.AddBinding(&root, "GetRewarded", host::Ref<host::GameObject>(&b.gameObject()));
      b.gameObject().SetActive(false);
      if (name[0] == 'R') {
        // Only the refill button gets these two components, despite the second one's name; the
        // simulate button has just its binding.
        b.gameObject().AddComponent<StaminaRevive>();
        b.gameObject().AddComponent<SimulateAndReviveHandler>();
        m.RefillStamina = &b.gameObject();
      } else {
        m.Simulate = &b.gameObject();
      }
    }
    boundButton(root, root, "ContinueButton", "CONTINUE", "continueButtonClicked");
  });
  return p;
}

// This screen keeps its flags as game objects, not as images like the shared score line, so it
// builds its own row of widgets.
host::PrefabRef olderSummaryTemplate() {
  static host::PrefabRef p = host::makePrefab("SummaryMenuManager", [](host::GameObject& root) {
    makeModalRoot(root, 10);
    auto& m = root.AddComponent<SummaryMenuManager>();
    m.background = &addChild(root, "background");
    m.title = &addText(root, "title", "SUMMARY");
    host::GameObject& content = addChild(root, "content");
    m.content = &content;
    m.flag_team1 = &flagImage(content, "flag_team1").gameObject();
    m.name_team1 = &addText(content, "name_team1", "");
    m.goals_team1 = &addText(content, "goals_team1", "0");
    m.goals_team2 = &addText(content, "goals_team2", "0");
    m.name_team2 = &addText(content, "name_team2", "");
    m.flag_team2 = &flagImage(content, "flag_team2").gameObject();
    // The button sits inside content, so hiding content hides it as well, while the press still
    // goes to the listener on the root.
    boundButton(content, root, "ContinueButton", "CONTINUE", "continueButtonClicked");
  });
  return p;
}

host::PrefabRef matchEndTemplate() {
  static host::PrefabRef p = host::makePrefab("MatchEndQuick", [](host::GameObject& root) {
    makeModalRoot(root, 10);
    auto& m = root.AddComponent<MatchEndMenuScript>();
    m.winBonusLabel = &localizedText(root, "winBonusLabel", "");
    m.GameTime = &addText(root, "GameTime", "");
    scoreLine(root, m.team1flag, m.team2flag, m.team1Name, m.team2Name, m.ownGoalLabel, m.oponentGoalLabel);
    host::GameObject& bars = addChild(root, "Bars");
    m.poss = &matchBar(bars, "Possession");
    m.pass = &matchBar(bars, "Passing");
    m.attack = &matchBar(bars, "Attack");
    host::GameObject& coins = addChild(root, "Coins");
    m.coinLabel = &addText(coins, "coinLabel", "0");
    m.coin = &addText(coins, "coin", "0");
    m.coins2xText = &addText(coins, "coins2xText", "");
    m.levelUnlockedLabel = &addText(root, "levelUnlockedLabel", "");
    // The caption and its X button share one parent, so the screen can show or hide the whole
    // offer through the single EarnCoins field. The X calls CollectCoins on the root.
    host::GameObject& earn = addChild(root, "EarnCoins");
    addText(earn, "Text", "EARN MORE COINS");
    boundButton(earn, root, "EarnCoinsCloseButton", "X", "CollectCoins");
    m.EarnCoins = &earn;
    // CONTINUE is bound to ResumeButtonClicked here, whereas the summary screens use
    // continueButtonClicked.
    boundButton(root, root, "ContinueButton", "CONTINUE", "ResumeButtonClicked");
    boundButton(root, root, "EndMatchButton", "END MATCH", "EndMatchButtonClicked");
    // Of the buttons along the root, this is the only one the screen keeps a reference to, as an
    // object it can switch on or off.
    m.restartButton = &boundButton(root, root, "RestartButton", "RESTART", "RestartButtonClicked").gameObject();
    boundButton(root, root, "MoreGamesButton", "MORE GAMES", "MoreGamesButtonCLicked");
  });
  return p;
}

host::PrefabRef coinPanelTemplate() {
  static host::PrefabRef p = host::makePrefab("CollectCoins", [](host::GameObject& root) {
    makeModalRoot(root, 11);
    auto& c = root.AddComponent<CollectCoinsLstener>();
    c.winBonusLabel = &addText(root, "winBonusLabel", "");
    c.GameTime = &addText(root, "GameTime", "");
    scoreLine(root, c.team1flag, c.team2flag, c.team1Name, c.team2Name, c.ownGoalLabel, c.oponentGoalLabel);
    c.coinLabel = &labelledText(root, "coinLabel", "Coins:", "0");
    c.coin = &addText(root, "coin", "0");
    c.cointoSpawn = &addChild(root, "cointoSpawn");
    boundButton(root, root, "CollectButton", "COLLECT", "CollectButtonClicked");
    host::Button& dbl = boundButton(root, root, "DoubleCoinsButton", "FREE 2x", "ShowRewardVideo");
    c.doubleButton = &dbl;
    // The caption is reached through the button's child named "Text". The result of Find is used
    // directly, so that child must exist under this name.
    c.doubleCoins = dbl.gameObject().transform().Find("Text")->gameObject().GetComponent<host::Text>();
    // The ad mark is a child of the button and therefore moves and disappears with it.
    c.adLable = &addChild(dbl.gameObject(), "adLable");
  });
  return p;
}

host::PrefabRef freeCashTemplate() {
  static host::PrefabRef p = host::makePrefab("FreeCashPanel", [](host::GameObject& root) {
    // Under the header, whose back button closes it.
    makeModalRoot(root, 4);
    addText(root, "Title", "FREE COINS");
    addText(root, "Amount", "50");
    host::GameObject& spawn = addChild(root, "spawnsCoins");
    host::Button& claim = boundButton(root, root, "ClaimButton", "CLAIM", "ClaimButtonClicked");
    // The panel opens with the claim button hidden and the ad button visible; the listener holds
    // both, so it can change that.
    claim.gameObject().SetActive(false);
    host::Button& ad = boundButton(root, root, "WatchAdButton", "WATCH AD", "DoubleReward");
    boundButton(root, root, "CloseButton", "CLOSE", "BackButtonClicked");
    auto& f = root.AddComponent<FreeCashListner>();
    f.claimButton = &claim.gameObject();
    f.spawnsCoins = &spawn;
    f.adButton = &ad;
  });
  return p;
}

host::PrefabRef earnCoinsTemplate() {
  static host::PrefabRef p = host::makePrefab("EarnCoinsMenu", [](host::GameObject& root) {
    makeModalRoot(root, 9);
    // The tag lets other code look up the open screen without holding a reference to it.
    root.setTag("EarnCoinsMenu");
    root.AddComponent<EarnCoinsMenuListener>();
    addText(root, "Title", "EARN COINS");
    // The amount is fixed text, as is "+20 COINS" on the pause menu, so a change of the reward has
    // to be made in both captions.
    addText(root, "Text", "Watch a video to earn 20 coins");
    boundButton(root, root, "EarnCoinsVideoButton", "WATCH VIDEO", "ShowRewardVideo");
    boundButton(root, root, "EarnCoinsBackButton", "BACK", "backButtonClicked");
  });
  return p;
}

host::PrefabRef waitOverlayTemplate() {
  static host::PrefabRef p = host::makePrefab("IOSWaitMenu", [](host::GameObject& root) {
    // This is the highest number given to a modal root here; the others run from 4 to 15.
    makeModalRoot(root, 30);
    root.AddComponent<IOSWaitMenuListener>();
    addText(root, "Title", "Please wait...");
    boundButton(root, root, "WaitContinueButton", "CONTINUE", "continueButtonClicked");
  });
  return p;
}

host::PrefabRef suddenDeathFinalTemplate() {
  static host::PrefabRef p = host::makePrefab("KoFinalDialog", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    host::GameObject& body = addChild(root, "alertBoxBody");
    auto& d = root.AddComponent<koFinalDialogueListener>();
    d.descriptionLabel = &localizedText(body, "descriptionLabel", "");
    d.coinLabel = &labelledText(body, "coinLabel", "Prize:", "0");
    // The script goes on the label's own object, so coinLabel has to be assigned first.
    d.coinLabel->gameObject().AddComponent<CountingLabelScript>();
    boundButton(body, root, "KoFinalOkButton", "OK", "okButtonClicked");
    boundButton(body, root, "KoFinalCloseButton", "X", "closeButtonClicked");
  });
  return p;
}

// Fills just the five templates the factory holds as fields; the remaining ones are reached
// through registerAfterMatchResources.
void fillAfterMatchScreens(InstantiateMenuManager& factory) {
  factory.pauseMenu = pauseMenuTemplate();
  factory.summaryMenu = summaryMenuTemplate();
  factory.matchendQuick = matchEndTemplate();
  factory.CollectCoins = coinPanelTemplate();
  factory.freeCashPanel = freeCashTemplate();
}

void registerAfterMatchResources() {
  using R = host::Resources;
  // The path is the key a loader must use, and it need not match the prefab's name:
  // "SubMenus/koFinalDialog" leads to the prefab "KoFinalDialog".
  R::Register<host::Prefab>("Menus/EarnCoinsMenu", earnCoinsTemplate());
  R::Register<host::Prefab>("SubMenus/koFinalDialog", suddenDeathFinalTemplate());
  R::Register<host::Prefab>("Menus/IOSWaitMenu", waitOverlayTemplate());
  R::Register<host::Prefab>("Menus/SummaryMenuManager", olderSummaryTemplate());
}

// No template is cached here, so each call creates another menu. It uses a screen root, not the
// modal root of the other screens.
void buildVictoryScene() {
  host::GameObject& menu = *host::GameObject::Create("VictoryMenu");
  makeScreenRoot(menu, 5);
  menu.AddComponent<PlayerCelebrationMenuListener>();
  addText(menu, "Title", "VICTORY");
  boundButton(menu, menu, "VictoryBackButton", "HOME", "backButtonClicked");
}

}  // namespace content
