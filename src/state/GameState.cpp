#include "state/GameState.h"

#include "competitions/CompetitionsState.h"
#include "competitions/CountrySelection.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "shell/AlertDialogManager.h"
#include "shell/CoinsDrawerListener.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "shell/HeaderMenuListener.h"
#include "flow/MenuManager.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/StadiumManager.h"
#include "menus/WelcomeMenuListener.h"
#include "sound/SoundEffectManager.h"
#include "state/UniversalPlayerConstants.h"

void GameState::ResetStatics() {
  GameConstants::ResetStatics();
  GameConstants::setTournamentFiles(nullptr);
  UniversalPlayerConstants::ResetStatics();
  GameModeManager::ResetStatics();
  GameStatsScript::ResetStatics();
  MenuManager::ResetStatics();
  ControllerScript::ResetStatics();
  SoundEffectManager::ResetStatics();
  CoinsDrawerListener::ResetStatics();
  CountrySelection::ResetStatics();
  TeamFlagSelection::ResetStatics();
  TeamLineUpManager::ResetStatics();
  OpponentTeamNameList::ResetStatics();
  SelectEnemyPlayerScript::ResetStatics();
  SelectStadiumeHandler::ResetStatics();
  StadiumManager::ResetStatics();
  WelcomeMenuListener::ResetStatics();
  HeaderMenuListener::ResetStatics();
  AlertDialogManager::ResetStatics();
  CompetitionsState::ResetStatics();
}
