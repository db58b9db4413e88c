/*
 * Creates the ad, analytics, remote settings and session objects and wires them by callbacks. When
 * analytics reports that Firebase is ready, the remote settings are fetched, and listeners on the
 * individual settings pass results to the frame rate test and the plugin receiver. The objects are
 * made in the order that the wiring needs, as a listener can be added only to an entry that
 * exists.
 */
#include "content/reward_services.h"

#include "host/game_object.h"
#include "services/AdController.h"
#include "services/AppOpenAdLauncher.h"
#include "services/FPSTest.h"
#include "services/FirebaseManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/PluginCallBacksManager.h"
#include "services/ZelkAnalysisManager.h"
#include "services/ZelkSessionTimeManager.h"

namespace content {

namespace {
using Entry = FirebaseManager::FirebaseRemoteData;
// Both defaults are set whatever the type, so the one that does not fit the type is left at 0 or
// false.
Entry entry(const char* name, Entry::DataType type, int number = 0, bool flag = false) {
  Entry e;
  e.name = name;
  e.type = type;
  e.DefaultValue_Number = number;
  e.DefaultValue_Boolean = flag;
  return e;
}
}  // namespace

void addRewardAndAnalyticsServices(host::Transform* parent) {
  auto* ads = host::GameObject::Create("AdController", parent);
  ads->setTag("UI");
  auto& controller = ads->AddComponent<AdController>();
  controller.isInstanced = true;

  auto* receiver = host::GameObject::Create("PluginCallBacksManager", parent);
  receiver->AddComponent<PluginCallBacksManager>().isCommentaryOn = true;

  auto* analyticsObj = host::GameObject::Create("ZelkAnalysisManager", parent);
  auto& analytics = analyticsObj->AddComponent<ZelkAnalysisManager>();
  analytics.isInstanced = true;
  analytics.analyticsType = ZelkAnalysisManager::AnalyticsType::Service;

  auto* remoteObj = host::GameObject::Create("FirebaseManager", parent);
  auto& remote = remoteObj->AddComponent<FirebaseManager>();
  remote.isInstance = true;
  // The listeners below address these entries by position: 0 and 1 for the frame rate test, 2 for
  // the ads. Add a new entry at the end, or their indexes shift.
  remote.remote_Data = {
      entry("fps_show", Entry::DataType::BOOLEAN, 0, false),
      entry("fps_interval", Entry::DataType::NUMBER, 30),
      entry("ad_after_goal", Entry::DataType::NUMBER, 1),
  };
  host::Ref<FirebaseManager> remoteRef(&remote);
  // The Ref is tested on each call, so the callback does nothing once it yields no manager.
  analytics.OnFirebaseInitialized.push_back([remoteRef] {
    if (auto* m = remoteRef.get()) m->FetchFireBase();
  });

  auto* fpsObj = host::GameObject::Create("FPSTest", parent);
  auto& fps = fpsObj->AddComponent<FPSTest>();
  host::Ref<FPSTest> fpsRef(&fps);
  host::Ref<PluginCallBacksManager> receiverRef(receiver->GetComponent<PluginCallBacksManager>());
  remote.remote_Data[0].onFetched.add(&fps, "OnFpsStatusUpdate", [fpsRef](Entry& d) {
    if (auto* f = fpsRef.get()) f->OnFpsStatusUpdate(d);
  });
  remote.remote_Data[1].onFetched.add(&fps, "FPSRate", [fpsRef](Entry& d) {
    if (auto* f = fpsRef.get()) f->FPSRate(d);
  });
  // The entry is not passed on, as SetAd_After_Goal takes no argument.
  remote.remote_Data[2].onFetched.add(receiver->GetComponent<PluginCallBacksManager>(), "SetAd_After_Goal",
                                      [receiverRef](Entry&) {
                                        if (auto* r = receiverRef.get()) r->SetAd_After_Goal();
                                      });

  host::GameObject::Create("ZelkSessionTimeManager", parent)->AddComponent<ZelkSessionTimeManager>();
  host::GameObject::Create("GameAnalyticsManager", parent)->AddComponent<GameAnalyticsManager>();
  host::GameObject::Create("AppOpenAdLauncher", parent)->AddComponent<ZelkAdmobOpenAds::AppOpenAdLauncher>();
}

}  // namespace content
