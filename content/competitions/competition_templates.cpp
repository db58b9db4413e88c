/*
 * Hands the competition, mode select and picker templates to the two places where screens are
 * looked up: the fields of the menu factory and the table of resources keyed by path. The template
 * functions keep their prefab in a static, so a screen listed in both places, such as the entry
 * fee dialog, is one shared prefab. Two further paths hold only a forwarding prefab that asks the
 * factory for its template.
 */
#include "content/competitions/competition_templates.h"

#include "host/scene.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

// A path that opens another screen's factory template, resolved when it is created.
host::PrefabRef aliasOf(const char* name, const char* field) {
  // Both the factory and its field are looked up when the prefab is built, so registration may run
  // before the factory exists. With no factory, or no template under that name, the root gets
  // nothing added. The lambda keeps the bare pointer field, so pass a string that outlives the
  // prefab, such as a literal.
  return host::makePrefab(name, [field](host::GameObject& root) {
    auto* factory = InstantiateMenuManager::mInstance.get();
    if (host::PrefabRef target = factory ? factory->templateNamed(field) : nullptr) target->build(root);
  });
}

}  // namespace

void fillCompetitionScreens(InstantiateMenuManager& factory) {
  factory.mainMenu = modeSelectTemplate();
  factory.entryFee = entryFeeTemplate();
  factory.WorldCupUnlockDialog = worldCupUnlockTemplate();
  factory.WorldcupMenu = groupStageTemplate();
  factory.WCMatchEndMenuManager = cupSummaryTemplate();
  factory.wcknockOuts = bracketTemplate();
  factory.WCMatchCollectCoins = cupCoinPanelTemplate();
  factory.wcFinalDialog = cupFinalTemplate();
  factory.wcLossMenu = cupLossTemplate();
  factory.UILeaguaeLevelsMenu = leagueTableTemplate();
  factory.UILeagueSummary = leagueMatchEndTemplate();
  factory.suddenDeath = ladderTemplate();
  factory.matchendLeague = ladderSummaryTemplate();
  factory.PlayerNameMenu = squadEditorTemplate();
}

void registerCompetitionResources() {
  using R = host::Resources;
  R::Register<host::Prefab>("SubMenus/EntryFeeDialog", entryFeeTemplate());
  R::Register<host::Prefab>("Menus/wcGroupStage", groupStageTemplate());
  R::Register<host::Prefab>("SubMenus/wcFinalDialog", cupFinalTemplate());
  R::Register<host::Prefab>("SubMenus/wcLooseAlert", rematchTemplate());
  R::Register<host::Prefab>("SubMenus/leaguaeFinalDialog", leagueFinalTemplate());
  R::Register<host::Prefab>("Menus/TournamentLevelsMenu", tournamentStagesTemplate());
  R::Register<host::Prefab>("SubMenus/MatchEndMenu_Tournament", tournamentMatchEndTemplate());
  R::Register<host::Prefab>("Menus/CountrySelection", countryGridTemplate());
  R::Register<host::Prefab>("Menus/RegionTeamSelection", regionTemplate());
  // Static, so that a repeated call registers the same two forwarding prefabs again instead of
  // making new ones.
  static const host::PrefabRef versus = aliasOf("VersusMenu", "versusMenu");
  static const host::PrefabRef teams = aliasOf("TeamSelectMenu", "teamSelection");
  R::Register<host::Prefab>("Menus/VersusMenu", versus);
  R::Register<host::Prefab>("Menus/TeamSelectMenu", teams);
}

}  // namespace content
