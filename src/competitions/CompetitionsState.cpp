#include "competitions/CompetitionsState.h"

#include "competitions/League.h"
#include "competitions/Tournament.h"
#include "competitions/UiPlayerNameListMenu.h"
#include "competitions/VictoryDialogs.h"
#include "competitions/WorldCupDialogs.h"
#include "competitions/wcEndMatchSummary.h"
#include "competitions/wcGroupStage.h"
#include "menus/MainMenuListener.h"
#include "menus/MatchFeeDialogListener.h"

void CompetitionsState::ResetStatics() {
  MainMenuListener::ResetStatics();
  MatchFeeDialogListener::ResetStatics();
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
