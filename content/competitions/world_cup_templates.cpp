/*
 * Builds the world cup screens: group tables, knockout bracket, match summary, coin panel and the
 * final, loss and rematch dialogs. Each function makes its prefab once and returns the same
 * reference on later calls. When a root is built, the lambda adds the controller, creates the
 * children and stores the ones it works with in the controller's fields, while buttons call it
 * through the root by method name. Results are not computed here: tables, slots and labels start
 * with neutral values, and the win titles and fireworks start hidden.
 */
#include "competitions/WorldCupDialogs.h"
#include "competitions/wcEndMatchSummary.h"
#include "competitions/wcGroupStage.h"
#include "competitions/wcKnockOutStage.h"
#include "content/competitions/competition_templates.h"
#include "content/competitions/template_parts.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "presentation/CountingLabelScript.h"

namespace content {

namespace {

// How many default captain names the group stage gets, numbered from 1.
constexpr int kPlayerNames = 54;

// A table row: flag with its team's name, then wins, losses, draws and points, each a text under its own child.
host::GameObject& tableRow(host::GameObject& panel, int index) {
  host::GameObject& row = addChild(panel, "Row" + std::to_string(index + 1));
  host::GameObject& flag = addChild(row, "Flag");
  // The picture sits one level below Flag, next to the Team text. Code that starts from the
  // returned row has to step through Flag to reach either of them.
  flagImage(flag, "flagImage");
  addText(flag, "Team", "");
  // Unlike the league table, the text is not the column object itself but a child of it named
  // Value, so a lookup needs both steps, for example W and then Value.
  for (const char* column : {"W", "L", "D", "P"}) addText(addChild(row, column), "Value", "0");
  return row;
}

// A bracket slot: a half-transparent flag with the team's name under it.
host::Image& slot(host::GameObject& parent, const std::string& name) {
  host::Image& image = flagImage(parent, name);
  // White at 0.4 opacity dims the picture without tinting it, which marks a slot that is not
  // settled yet. The colour is for the image only; the name below has its own text.
  image.setColor({1, 1, 1, 0.4f});
  addText(image.gameObject(), "Name", "");
  return image;
}

}  // namespace

host::PrefabRef groupStageTemplate() {
  static host::PrefabRef p = host::makePrefab("WorldcupMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "WORLD CUP");
    auto& stage = root.AddComponent<wcGroupStage>();
    stage.matchTitleLabel = &localizedText(root, "matchTitleLabel", "Match # 1");
    stage.group = &localizedText(root, "group", "Group: A");
    const char* letters = "ABCD";
    // These two arrays let one loop fill four separately named fields. Both must list the groups
    // in the order of letters, or a panel would be stored under another group's field.
    std::array<host::Ref<host::GameObject>, 4>* rows[] = {&stage.wcGroupA, &stage.wcGroupB, &stage.wcGroupC,
                                                          &stage.wcGroupD};
    host::Ref<host::GameObject>* panels[] = {&stage.gA, &stage.gB, &stage.gC, &stage.gD};
    for (int g = 0; g < 4; ++g) {
      host::GameObject& panel = addChild(root, std::string("g") + letters[g]);
      addText(panel, "Columns", "W L D P");
      // Stores the rows by group and place: g = 1 and i = 2 puts Row3 of panel gB into
      // wcGroupB[2].
      for (int i = 0; i < 4; ++i) (*rows[g])[i] = &tableRow(panel, i);
      *panels[g] = &panel;
    }
    // The method name is put together from the letter, so the controller needs groupA, groupB,
    // groupC and groupD in exactly this spelling. All four panels are left active by the build;
    // choosing the visible one is up to those methods.
    for (int g = 0; g < 4; ++g)
      boundButton(root, root, std::string("Group") + letters[g] + "Button", std::string("GROUP ") + letters[g],
                  std::string("group") + letters[g]);
    boundButton(root, root, "GroupNextButton", "NEXT", "nextButtonClicked");
    host::Button& reset = boundButton(root, root, "ResetWorldCupButton", "Reset All", "resetWorldCup");
    // The field takes the label inside the button, not the button, so the controller can change
    // the wording. The search relies on addButton having put a text on the button or below it.
    stage.resetWC = reset.GetComponentInChildren<host::Text>();
    // Appends "Captain 1" to "Captain 54", so entry i carries the number i + 1.
    for (int i = 0; i < kPlayerNames; ++i) stage.wcTeamPlayerName.push_back("Captain " + std::to_string(i + 1));
  });
  return p;
}

host::PrefabRef cupSummaryTemplate() {
  static host::PrefabRef p = host::makePrefab("WCMatchEndMenu", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    addText(root, "Title", "MATCH END");
    auto& s = root.AddComponent<wcEndMatchSummary>();
    s.bonusLabel = &localizedText(root, "bonusLabel", "");
    host::GameObject& score = addChild(root, "Score");
    s.team1Sprite = &flagImage(score, "team1Sprite");
    s.team1Label = &addText(score, "team1Label", "");
    s.ownGoalLabel = &addText(score, "ownGoalLabel", "0");
    s.oponentGoalLabel = &addText(score, "oponentGoalLabel", "0");
    s.team2Label = &addText(score, "team2Label", "");
    s.team2Sprite = &flagImage(score, "team2Sprite");
    s.GameTime = &addText(root, "GameTime", "");
    // The coin text and its collect button share one parent, which is stored so that both can be
    // shown or hidden together. The video offer below is grouped the same way.
    host::GameObject& earn = addChild(root, "EarnCoins");
    s.coinsEarn = &labelledText(earn, "coinsEarn", "Coins:", "0");
    boundButton(earn, root, "EarnCoinsButton", "COLLECT", "CollectCoins");
    s.EarnCoins = &earn;
    host::GameObject& twice = addChild(root, "DoubleCoins");
    s.coins2xTextWC = &labelledText(twice, "coins2xTextWC", "Watch a video for more coins:", "");
    boundButton(twice, root, "SummaryWatchAdButton", "WATCH AD", "ShowRewardVideo");
    // The video offer starts hidden, while the plain coin panel above starts visible.
    twice.SetActive(false);
    s.DoubleCoins = &twice;
    // Only a transform is kept: the object has no picture and serves as a place in the screen.
    s.cointoSpawn = &addChild(root, "cointoSpawn").transform();
    s.nextMatchButton = &boundButton(root, root, "SummaryNextButton", "NEXT", "nextMatchButtonClicked").gameObject();
    s.restartButton = &boundButton(root, root, "SummaryRestartButton", "RESTART", "restartButtonClicked").gameObject();
    s.mainmenuButton = &boundButton(root, root, "SummaryQuitButton", "QUIT", "QuitMatchButtonClicked").gameObject();
  });
  return p;
}

host::PrefabRef bracketTemplate() {
  static host::PrefabRef p = host::makePrefab("WcKnockOuts", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "KNOCKOUTS");
    auto& b = root.AddComponent<wcKnockOutStage>();
    host::GameObject& qf = addChild(root, "QuarterFinals");
    // The rounds halve from eight slots to four to two, with one winner at the end. The loop
    // bounds must match the sizes of the controller's arrays, which are filled by index:
    // qualifiers[0] is Qualifier1.
    for (int i = 0; i < 8; ++i) b.qualifiers[i] = &slot(qf, "Qualifier" + std::to_string(i + 1));
    host::GameObject& sf = addChild(root, "SemiFinals");
    for (int i = 0; i < 4; ++i) b.semiFinalist[i] = &slot(sf, "SemiFinalist" + std::to_string(i + 1));
    host::GameObject& f = addChild(root, "Final");
    for (int i = 0; i < 2; ++i) b.Finalist[i] = &slot(f, "Finalist" + std::to_string(i + 1));
    host::GameObject& champion = addChild(root, "Champion");
    // Built by hand rather than with slot, because the winner's name is a sibling kept in its own
    // field instead of a child of the flag. The dimming is repeated so that the winner starts like
    // the other slots.
    b.Winner = &flagImage(champion, "Winner");
    b.Winner->setColor({1, 1, 1, 0.4f});
    b.WinnerLabel = &addText(champion, "WinnerLabel", "");
    host::GameObject& mine = addChild(champion, "PlayerWinTitle");
    addText(mine, "Text", "YOU WIN THE CUP!");
    // Both titles are built hidden, and so are the fireworks, so opening the bracket announces no
    // winner until the controller switches one of them on.
    mine.SetActive(false);
    b.PlayerWinTitle = &mine;
    host::GameObject& theirs = addChild(champion, "OpponentWinTitle");
    addText(theirs, "Text", "CUP WINNER");
    theirs.SetActive(false);
    b.OpponentWinTitle = &theirs;
    host::GameObject& fireworks = addChild(root, "fireworks");
    fireworks.SetActive(false);
    b.fireworks = &fireworks;
    boundButton(root, root, "KnockOutNextButton", "NEXT", "nextButtonClicked");
  });
  return p;
}

// The score block repeats the object and field names of the match summary but belongs to another
// controller, so a change to one has to be made in the other as well. The bonus text is plain
// here, while in the summary it is localised.
host::PrefabRef cupCoinPanelTemplate() {
  static host::PrefabRef p = host::makePrefab("WCMatchCollectCoins", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    auto& c = root.AddComponent<WCollectCoins>();
    c.bonusLabel = &addText(root, "bonusLabel", "");
    host::GameObject& score = addChild(root, "Score");
    c.team1Sprite = &flagImage(score, "team1Sprite");
    c.team1Label = &addText(score, "team1Label", "");
    c.ownGoalLabel = &addText(score, "ownGoalLabel", "0");
    c.oponentGoalLabel = &addText(score, "oponentGoalLabel", "0");
    c.team2Label = &addText(score, "team2Label", "");
    c.team2Sprite = &flagImage(score, "team2Sprite");
    c.coinsEarn = &labelledText(root, "coinsEarn", "Coins:", "0");
    c.coinToSpawn = &addChild(root, "coinToSpawn").transform();
    boundButton(root, root, "CupCollectButton", "COLLECT", "CollectButtonClicked");
  });
  return p;
}

host::PrefabRef cupFinalTemplate() {
  static host::PrefabRef p = host::makePrefab("WcFinalDialog", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    // The visible contents go under body and the controller stays on the root, so hiding the box
    // leaves the controller active. The loss and rematch dialogs are built the same way.
    host::GameObject& body = addChild(root, "alertBoxBody");
    auto& d = root.AddComponent<wcFinalDialogue>();
    d.alertBoxBody = &body;
    d.descriptionLabel = &localizedText(body, "descriptionLabel", "");
    d.coinLabel = &labelledText(body, "coinLabel", "Prize:", "0");
    // Added to the prize value itself, as labelledText returns that text and not its caption.
    d.coinLabel->gameObject().AddComponent<CountingLabelScript>();
    boundButton(body, root, "CupFinalOkButton", "OK", "okButtonClicked");
    d.closeButton = &boundButton(body, root, "CupFinalCloseButton", "X", "closeButtonClicked").gameObject();
  });
  return p;
}

host::PrefabRef cupLossTemplate() {
  static host::PrefabRef p = host::makePrefab("WcLossMenu", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    host::GameObject& body = addChild(root, "alertBoxBody");
    auto& d = root.AddComponent<wcLossMenuListener>();
    d.alertBoxBody = &body;
    d.descriptionLabel = &localizedText(body, "descriptionLabel", "");
    // The button reads RESET, yet it calls the same method name as the OK buttons of the other
    // dialogs; what it does depends on the controller on this root.
    boundButton(body, root, "CupLossOkButton", "RESET", "okButtonClicked");
    d.closeButton = &boundButton(body, root, "CupLossCloseButton", "X", "closeButtonClicked").gameObject();
  });
  return p;
}

// This dialog is reached by its resource path only and has no field in the factory, the reverse of
// the loss dialog above. Its description is plain text, while that of the loss dialog is
// localised.
host::PrefabRef rematchTemplate() {
  static host::PrefabRef p = host::makePrefab("WcLooseAlert", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    host::GameObject& body = addChild(root, "alertBoxBody");
    auto& d = root.AddComponent<wcLooseAlert>();
    d.alertBoxBody = &body;
    d.descriptionLabel = &addText(body, "descriptionLabel", "");
    boundButton(body, root, "RematchOkButton", "REMATCH", "okButtonClicked");
    d.closeButton = &boundButton(body, root, "RematchCloseButton", "X", "closeButtonClicked").gameObject();
  });
  return p;
}

}  // namespace content
