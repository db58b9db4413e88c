// A fresh engine with the scriptable outside services installed and every static reset.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/scene.h"
#include "host/services/ad_mediation.h"
#include "host/services/analytics.h"
#include "host/services/app_open_ads.h"
#include "host/services/remote_config.h"
#include "services/AdController.h"
#include "services/ServicesState.h"
#include "state/GameState.h"

// The engine is the first member, so it exists before the services are installed and is destroyed
// last. The service pointers below only observe: ownership passes to the host on install.
struct ServicesFixture : ::testing::Test {
  host::Engine e;
  host::ScriptedAdMediation* ads = nullptr;
  host::RecordingAnalytics* analytics = nullptr;
  host::ScriptedAppOpenAds* appOpen = nullptr;
  host::ScriptedRemoteConfig* remote = nullptr;

  // Stores and statics are cleared before the services go in, so nothing from an earlier test is
  // in place when they start.
  ServicesFixture() {
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Log::clear();
    ads = install<host::ScriptedAdMediation>(&host::AdMediation::install);
    analytics = install<host::RecordingAnalytics>(&host::Analytics::install);
    appOpen = install<host::ScriptedAppOpenAds>(&host::AppOpenAds::install);
    remote = install<host::ScriptedRemoteConfig>(&host::RemoteConfig::install);
  }
  // The body runs while the engine is still alive, since members are destroyed after it.
  ~ServicesFixture() override {
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Prefs::reset();
  }

  // Base is deduced from fn, so only the concrete type is named at the call.
  template <class T, class Base>
  T* install(void (*fn)(std::unique_ptr<Base>)) {
    auto p = std::make_unique<T>();
    // Taken before the move, which leaves p null.
    T* raw = p.get();
    fn(std::move(p));
    return raw;
  }

  // Creates a component the way a scene does: its fields are set before it wakes.
  template <class T>
  T& spawn(std::function<void(T&)> configure = {}, const std::string& name = "Object") {
    T* made = nullptr;
    host::Prefab p{name, [&](host::GameObject& root) {
                     made = &root.AddComponent<T>();
                     // The check is needed because calling an empty std::function throws.
                     if (configure) configure(*made);
                   }};
    host::Instantiate(p);
    // Relies on Instantiate having run the build function above, which sets made.
    return *made;
  }

  // A live ad service with distinct unit ids, initialised and with its first loads answered.
  AdController& adService(std::function<void(AdController&)> configure = {}) {
    auto& c = spawn<AdController>([&](AdController& a) {
      a.isInstanced = true;
      a.StaticAdUnitId = "static-unit";
      a.InterstitialAdUnitId = "inter-unit";
      a.RewardedAdUnitId = "rewarded-unit";
      a.RewardedInterstitialAdUnitId = "rewinter-unit";
      a.BannerAdUnitId = "banner-unit";
      a.AdaptiveBannerAdUnitId = "adaptive-unit";
      a.MRecAdUnitId = "mrec-unit";
      // Runs last, so a test can override any of the ids above.
      if (configure) configure(a);
    }, "AdService");
    e.runFrames(2);
    return c;
  }

  // Counts raises of the three reward events.
  struct RewardCounter {
    int gave = 0, cancelled = 0, none = 0;
  };
  RewardCounter counter;
  // The handlers capture this fixture and must not be raised once it is gone.
  void countRewards() {
    AdController::gaveRewardMethod.add(nullptr, "count", [this] { ++counter.gave; });
    AdController::cancelRewardedAdMethod.add(nullptr, "count", [this] { ++counter.cancelled; });
    AdController::noRewardedVideoMethod.add(nullptr, "count", [this] { ++counter.none; });
  }
};
