// The competition screens', team pickers' and squad loaders' process-wide statics back to their
// fresh-process values, added to the game state's reset.
#include "competitions/CountrySelection.h"
#include "competitions/League.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "competitions/Tournament.h"
#include "competitions/UiPlayerNameListMenu.h"
#include "competitions/VictoryDialogs.h"
#include "competitions/WorldCupDialogs.h"
#include "competitions/wcEndMatchSummary.h"
#include "competitions/wcGroupStage.h"
#include "state/GameState.h"

namespace {

// Each class clears its own statics, so this list only has to name them. A competition class that
// gains process-wide state needs a line here, or its old values survive the reset.
void resetCompetitions() {
  CountrySelection::ResetStatics();
  TeamFlagSelection::ResetStatics();
  TeamLineUpManager::ResetStatics();
  OpponentTeamNameList::ResetStatics();
  SelectEnemyPlayerScript::ResetStatics();
  wcGroupStage::ResetStatics();
  wcEndMatchSummary::ResetStatics();
  wcFinalDialogue::ResetStatics();
  wcLossMenuListener::ResetStatics();
  wcLooseAlert::ResetStatics();
  leaguageFinalDialogueListener::ResetStatics();
  TorunametManagerScript::ResetStatics();
  UiPlayerNameListMenu::ResetStatics();
  koFinalDialogueListener::ResetStatics();
}

// Exists for its initialiser, which registers the function during static initialisation without
// anyone calling into this code. GameState::addReset must therefore work before main and before
// other files' globals are set up.
[[maybe_unused]] const bool kAdded = GameState::addReset("competitions", &resetCompetitions);

}  // namespace
