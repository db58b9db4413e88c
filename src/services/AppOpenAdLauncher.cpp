/*
 * Connects engine callbacks to the app-open manager, which decides whether an ad loads or shows.
 */
#include "services/AppOpenAdLauncher.h"

#include "host/engine.h"
#include "services/AppOpenAdManager.h"

namespace ZelkAdmobOpenAds {

void AppOpenAdLauncher::Awake() { AppOpenAdManager::Instance().LoadAd(); }

void AppOpenAdLauncher::OnEnable() { host::DontDestroyOnLoad(gameObject()); }

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (paused) return;
  if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds) AppOpenAdManager::Instance().ShowAdIfAvailable();
  // Cleared on every resume, so one mark suppresses one return and the next may show an ad.
  AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace ZelkAdmobOpenAds
