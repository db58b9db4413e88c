// The screens of the mode select, the competitions (world cup, league, knock-out tournament,
// sudden-death ladder), the other team pickers and the squad name editor, as authored.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;
class SelectEnemyPlayerScript;

namespace content {

host::PrefabRef modeSelectTemplate();
host::PrefabRef entryFeeTemplate();
host::PrefabRef worldCupUnlockTemplate();

host::PrefabRef groupStageTemplate();
host::PrefabRef cupSummaryTemplate();
host::PrefabRef bracketTemplate();
host::PrefabRef cupCoinPanelTemplate();
host::PrefabRef cupFinalTemplate();
host::PrefabRef cupLossTemplate();
host::PrefabRef rematchTemplate();

host::PrefabRef leagueTableTemplate();
host::PrefabRef leagueMatchEndTemplate();
host::PrefabRef leagueFinalTemplate();

host::PrefabRef tournamentStagesTemplate();
host::PrefabRef tournamentMatchEndTemplate();
host::PrefabRef ladderTemplate();
host::PrefabRef ladderSummaryTemplate();

host::PrefabRef countryGridTemplate();
host::PrefabRef squadEditorTemplate();
host::PrefabRef regionTemplate();
// The versus screen's flag carousel: a strip of the top teams' flags with the team detector in its middle.
void addFlagCarousel(host::GameObject& root, SelectEnemyPlayerScript& versus);

// Sets the factory's templates of these screens.
void fillCompetitionScreens(InstantiateMenuManager& factory);
// Registers the screens loaded by path.
void registerCompetitionResources();

}  // namespace content
