/*
 * Builds the prefabs of the league, tournament and sudden-death ladder screens. Each function
 * keeps its prefab in a local static, made on the first call and returned by later ones. The build
 * lambda gets an empty root, frames it as a page or a modal, puts the screen's controller
 * component on it and adds the child texts, images and buttons. Pointers to the parts the
 * controller works with are stored in its fields, while buttons reach it by method name through
 * the root, so a renamed controller method must be renamed in these strings too.
 */
#include "competitions/League.h"
#include "competitions/Tournament.h"
#include "content/competitions/competition_templates.h"
#include "content/competitions/template_parts.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "presentation/CountingLabelScript.h"

namespace content {

host::PrefabRef leagueTableTemplate() {
  static host::PrefabRef p = host::makePrefab("UILeaguaeLevelsMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "LEAGUE");
    auto& league = root.AddComponent<UILeaguaeLevelsMenuManager>();
    // The stored text is the value "0", not the caption: labelledText returns the second of the
    // two texts it adds.
    league.matchTitleLabel = &labelledText(root, "matchTitleLabel", "Matches played:", "0");
    host::GameObject& table = addChild(root, "Table");
    addText(table, "Columns", "W L D P TEAM");
    // Rows are pushed in the order they are made, so leaguaeTeamsRankingArray[0] is Row1 and the
    // last entry is Row kTeams.
    for (int i = 0; i < UILeaguaeLevelsMenuManager::kTeams; ++i) {
      host::GameObject& row = addChild(table, "Row" + std::to_string(i + 1));
      // Only the row is stored, not its cells. Code that fills them has to go through the row's
      // children, so keep both the names and the order, which also follows the "W L D P TEAM"
      // heading.
      for (const char* column : {"W", "L", "D", "P", "Team"}) addText(row, column, "");
      league.leaguaeTeamsRankingArray.push_back(&row);
    }
    boundButton(root, root, "LeagueNextButton", "NEXT MATCH", "nextButtonClicked");
    boundButton(root, root, "LeagueBackButton", "BACK", "backButtonClicked");
  });
  return p;
}

// The three buttons of this screen are not kept in fields; they act only through their bindings.
// Note that the league table button is bound to QuitMatchButtonClicked, not to a method named
// after its label.
host::PrefabRef leagueMatchEndTemplate() {
  static host::PrefabRef p = host::makePrefab("UILeagueSummary", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    addText(root, "Title", "LEAGUE MATCH");
    auto& end = root.AddComponent<UILeaguaeMatchEndMenuManager>();
    host::GameObject& score = addChild(root, "Score");
    end.team1Sprite = &flagImage(score, "team1Sprite");
    end.team1Label = &addText(score, "team1Label", "");
    end.goalsLabel = &addText(score, "goalsLabel", "");
    end.team2Label = &addText(score, "team2Label", "");
    end.team2Sprite = &flagImage(score, "team2Sprite");
    end.coinsEarn = &labelledText(root, "coinsEarn", "Coins:", "0");
    boundButton(root, root, "LeagueMatchNextButton", "NEXT", "nextMatchButtonClicked");
    boundButton(root, root, "LeagueRestartButton", "RESTART", "restartButtonClicked");
    boundButton(root, root, "LeagueTableButton", "LEAGUE TABLE", "QuitMatchButtonClicked");
  });
  return p;
}

host::PrefabRef leagueFinalTemplate() {
  static host::PrefabRef p = host::makePrefab("LeaguaeFinalDialog", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    // The contents hang under body while the listener sits on the root, so body can be switched
    // off without switching off the listener. That is also why the buttons below take body as
    // parent but root as the target of the click.
    host::GameObject& body = addChild(root, "alertBoxBody");
    auto& d = root.AddComponent<leaguageFinalDialogueListener>();
    d.alertBoxBody = &body;
    d.descriptionLabel = &addText(body, "descriptionLabel", "");
    d.coinLabel = &labelledText(body, "coinLabel", "Prize:", "0");
    // The counting script goes on the object of the value text, which is the one labelledText
    // returns; the caption "Prize:" is a separate object and is left alone.
    d.coinLabel->gameObject().AddComponent<CountingLabelScript>();
    boundButton(body, root, "LeagueFinalOkButton", "OK", "okButtonClicked");
    d.closeButton = &boundButton(body, root, "LeagueFinalCloseButton", "X", "closeButtonClicked").gameObject();
  });
  return p;
}

host::PrefabRef tournamentStagesTemplate() {
  static host::PrefabRef p = host::makePrefab("TournamentLevelsMenu", [](host::GameObject& root) {
    makePageRoot(root);
    auto& stages = root.AddComponent<TorunamentLevelsMenuManager>();
    stages.matchTitleLabel = &addText(root, "matchTitleLabel", "");
    // Builds four stages with identical children. Row r is named Stage r + 1 and pushed in order,
    // so tournamentTeamContainer[0] is Stage1 and [3] is Stage4. Only the row is stored, which
    // makes the child names and their order (Anchor, StageTitle, Opponent, Skill, Cover) the way
    // to reach the parts.
    for (int r = 0; r < 4; ++r) {
      host::GameObject& row = addChild(root, "Stage" + std::to_string(r + 1));
      addChild(row, "Anchor");
      addText(row, "StageTitle", "");
      host::GameObject& name = addChild(row, "Opponent");
      addText(name, "Caption", "Opponent:");
      addText(name, "Name", "");
      host::GameObject& skill = addChild(row, "Skill");
      addText(skill, "Caption", "Skill:");
      addText(skill, "Value", "");
      // The cover is added to all four rows alike; which stages are open is not decided while
      // building.
      host::GameObject& cover = addChild(row, "Cover");
      addText(cover, "Text", "LOCKED");
      stages.tournamentTeamContainer.push_back(&row);
    }
    stages.arrowPointingCurrentMatch = &addChild(root, "Arrow");
    boundButton(root, root, "StagesNextButton", "PLAY", "nextButtonClicked");
    boundButton(root, root, "StagesBackButton", "BACK", "backButtonClicked");
  });
  return p;
}

host::PrefabRef tournamentMatchEndTemplate() {
  static host::PrefabRef p = host::makePrefab("MatchEndMenu_Tournament", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    auto& end = root.AddComponent<TournamentMatchEndMenuManager>();
    end.menuTitleLabel = &addText(root, "menuTitleLabel", "");
    end.team1Label = &addText(root, "team1Label", "");
    end.goalsLabel = &addText(root, "goalsLabel", "");
    end.team2Label = &addText(root, "team2Label", "");
    // The next button is the only one of the three kept in a field, as a game object rather than a
    // Button, so the controller can act on the whole object.
    end.nextMatchButton =
        &boundButton(root, root, "TournamentNextButton", "NEXT", "nextMatchButtonClicked").gameObject();
    boundButton(root, root, "TournamentRestartButton", "RESTART", "restartButtonClicked");
    boundButton(root, root, "TournamentQuitButton", "QUIT", "QuitMatchButtonClicked");
  });
  return p;
}

host::PrefabRef ladderTemplate() {
  static host::PrefabRef p = host::makePrefab("SuddenDeathMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "SUDDEN DEATH");
    auto& ladder = root.AddComponent<UiSuddenDeathTournamentScript>();
    // The three arrays are filled by index with the same k, so entry k of flags, playerNames and
    // locked belongs to one match: k = 0 gives Match1. The bound comes from the script itself, so
    // the loop follows a change of kFlags.
    for (int k = 0; k < UiSuddenDeathTournamentScript::kFlags; ++k) {
      host::GameObject& step = addChild(root, "Match" + std::to_string(k + 1));
      host::Image& flag = flagImage(step, "Flag");
      // The highlight is present but fully transparent, so it shows nothing until its colour is
      // changed. It is a child of the flag and so moves with it.
      addChild(flag.gameObject(), "Highlight").AddComponent<host::Image>().setColor(host::Color::clear());
      ladder.flags[k] = &flag;
      ladder.playerNames[k] = &addText(step, "Name", "");
      host::GameObject& lock = addChild(step, "Lock");
      addText(lock, "Text", "LOCKED");
      ladder.locked[k] = &lock;
    }
    ladder.message = &addText(root, "message", "");
    ladder.totalKOTeamsLabel = &labelledText(root, "totalKOTeamsLabel", "Knocked out:", "0");
    ladder.nextBtn = &boundButton(root, root, "LadderNextButton", "PLAY", "nextButtonClicked").gameObject();
    boundButton(root, root, "LadderBackButton", "BACK", "backButtonClicked");
  });
  return p;
}

// Despite the prefab name MatchEndLeague, this is the summary of the sudden-death ladder and goes
// to the factory's matchendLeague field. The league's own match end screen is the one in
// UILeagueSummary.
host::PrefabRef ladderSummaryTemplate() {
  static host::PrefabRef p = host::makePrefab("MatchEndLeague", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    addText(root, "Title", "MATCH END");
    auto& s = root.AddComponent<TournamentPostMatchSummary>();
    host::GameObject& score = addChild(root, "Score");
    s.team1flag = &flagImage(score, "team1flag");
    s.team1Name = &addText(score, "team1Name", "");
    s.goalLabel = &addText(score, "goalLabel", "");
    s.team2Name = &addText(score, "team2Name", "");
    s.team2flag = &flagImage(score, "team2flag");
    s.bonusLabel = &addText(root, "bonusLabel", "");
    s.coinLabel = &labelledText(root, "coinLabel", "Coins:", "0");
    // All three buttons are kept as game objects here, unlike in the league's match end screen, so
    // the summary can reach each of them directly.
    s.nextMatchButton = &boundButton(root, root, "LadderSummaryNextButton", "NEXT", "nextMatchButtonClicked").gameObject();
    s.restartButton = &boundButton(root, root, "LadderRestartButton", "RESTART", "restartButtonClicked").gameObject();
    s.mainmenuButton = &boundButton(root, root, "LadderQuitButton", "QUIT", "QuitMatchButtonClicked").gameObject();
  });
  return p;
}

}  // namespace content
