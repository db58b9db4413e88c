/*
 * Keeps two first-time flags in Prefs and notes the device's time zone and language in static
 * strings, which are empty until Start has run; quitting the application marks the user as having
 * played.
 */
#include "services/GameAnalyticsManager.h"

#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"

std::string GameAnalyticsManager::deviceTimeZone;
std::string GameAnalyticsManager::deviceLanaguage;

void GameAnalyticsManager::Awake() { host::DontDestroyOnLoad(gameObject()); }

void GameAnalyticsManager::Start() {
  deviceTimeZone = host::Application::timeZone();
  deviceLanaguage = host::Application::systemLanguage();
}

void GameAnalyticsManager::OnApplicationQuit() {
  host::Log::Debug("///////////////////////applicaton quit called.");
  if (isUserPlayingFirstTime()) userPlayingFirstTime();
}

// The stored value runs opposite to the answer: a missing key or 0 means it is still the first
// time, and userPlayingFirstTime stores 1 to end that.
bool GameAnalyticsManager::isUserPlayingFirstTime() { return host::Prefs::GetInt("isUserPlayingMatchFirstTime", 0) == 0; }

void GameAnalyticsManager::userPlayingFirstTime() {
  host::Prefs::SetInt("isUserPlayingMatchFirstTime", 1);
  host::Prefs::Save();
}

bool GameAnalyticsManager::isUserCompleteingMatchFirstTime() {
  return host::Prefs::GetInt("isUserCompleteingMatchFirstTime", 0) == 0;
}

void GameAnalyticsManager::userCompleteingMatchFirstTime() {
  host::Prefs::SetInt("isUserCompleteingMatchFirstTime", 1);
  host::Prefs::Save();
}

void GameAnalyticsManager::resetUserPlayingFirstTime() {
  host::Prefs::SetInt("isUserPlayingMatchFirstTime", 0);
  host::Prefs::SetInt("isUserCompleteingMatchFirstTime", 0);
  host::Prefs::Save();
}
