// Starts the app-open ad's loading when it wakes and shows an app-open ad on return to the
// foreground, unless the return comes from one of the game's own full-screen ads.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

namespace ZelkAdmobOpenAds {

class AppOpenAdLauncher : public host::Behaviour {
 public:
  // The one launcher; later copies destroy themselves.
  static host::Ref<AppOpenAdLauncher> instance;
  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace ZelkAdmobOpenAds
