#include "services/AppOpenAdLauncher.h"

#include "host/engine.h"
#include "services/AppOpenAdManager.h"

namespace ZelkAdmobOpenAds {

host::Ref<AppOpenAdLauncher> AppOpenAdLauncher::instance;

void AppOpenAdLauncher::Awake() {
  if (instance && instance.get() != this) {
    host::Destroy(&gameObject());
    return;
  }
  instance = this;
  AppOpenAdManager::Instance().LoadAd();
}

void AppOpenAdLauncher::OnEnable() {
  if (instance.get() == this) host::DontDestroyOnLoad(gameObject());
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (paused) return;
  if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds) AppOpenAdManager::Instance().ShowAdIfAvailable();
  AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace ZelkAdmobOpenAds
