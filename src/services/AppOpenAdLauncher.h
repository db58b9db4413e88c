// Starts the app-open ad's loading when it wakes and shows an app-open ad on return to the
// foreground, unless the return comes from one of the game's own full-screen ads.
#pragma once

#include "shell/GenericSingletonClass.h"

namespace ZelkAdmobOpenAds {

// One per process through the locked singleton base.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace ZelkAdmobOpenAds
