/*
 * Clears the services' static state in one pass and registers that pass with GameState under the
 * name "services". The registration is the initialiser of a file-level constant, kept for that
 * side effect and not for its value. Nothing is discovered automatically, so a service with new
 * statics must be reached from this list.
 */
#include "services/ServicesState.h"

#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/CollectCoinsLstener.h"
#include "services/InAppPopupDialogue.h"
#include "services/InsufficientAmountDialogListener.h"
#include "services/SimulateAndReviveHandler.h"
#include "services/AnalyticsManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"
#include "services/FirebaseManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/PluginCallBacksManager.h"
#include "services/ZelkAnalysisManager.h"
#include "state/GameState.h"

void ServicesState::ResetStatics() {
  AdConstants::ResetStatics();
  AdController::ResetStatics();
  InAppPopupDialogue::ResetStatics();
  InsufficientAmountDialogListener::ResetStatics();
  CollectCoinsLstener::ResetStatics();
  SimulateAndReviveHandler::ResetStatics();
  AppOpenAdManager::ResetStatics();
  ZelkAdmobOpenAds::AppOpenAdLauncher::ResetStatics();
  // Statics written directly here have no reset call of their own in this list, so a new one
  // beside them needs its own line.
  AnalyticsManager::instance = nullptr;
  FirebaseManager::ResetStatics();
  GameAnalyticsManager::deviceTimeZone.clear();
  GameAnalyticsManager::deviceLanaguage.clear();
  PluginCallBacksManager::ResetStatics();
  ZelkAnalysisManager::ResetStatics();
}

// The folder's one reset, added to the game state's.
[[maybe_unused]] static const bool kResetAdded = GameState::addReset("services", &ServicesState::ResetStatics);
