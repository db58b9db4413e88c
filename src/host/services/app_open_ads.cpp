#include "host/services/app_open_ads.h"

#include "host/engine.h"
#include "host/services/ad_mediation.h"
#include "host/services/service_queue.h"

namespace host {

namespace {
struct AppOpenSlot : EngineService {
  std::unique_ptr<AppOpenAds> impl;
};

class StandInAd : public AppOpenAd {
 public:
  void Show() override {
    // The queued steps hold a raw this, so they first check this token. The ad is its only owner,
    // and once the ad is destroyed the token expires and the steps do nothing.
    std::weak_ptr<int> alive = alive_;
    auto& q = ServiceQueue::current();
    q.post([this, alive] {
      if (alive.expired()) return;
      if (OnAdDidPresentFullScreenContent) OnAdDidPresentFullScreenContent();
      if (OnAdDidRecordImpression) OnAdDidRecordImpression();
    });
    // Queued by Show itself, so the closing does not depend on the presented handler being set.
    q.postAfter(StandInAdMediation::kShowSeconds, [this, alive] {
      if (alive.expired()) return;
      if (OnAdDidDismissFullScreenContent) OnAdDidDismissFullScreenContent();
    });
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
}  // namespace

AppOpenAds& AppOpenAds::current() {
  auto& slot = Engine::current().service<AppOpenSlot>();
  if (!slot.impl) slot.impl = std::make_unique<StandInAppOpenAds>();
  return *slot.impl;
}

void AppOpenAds::install(std::unique_ptr<AppOpenAds> service) {
  Engine::current().service<AppOpenSlot>().impl = std::move(service);
}

void StandInAppOpenAds::Load(const std::string&, LoadDone done) {
  // The mode is read at the request, so changing it before the answer arrives does not alter this
  // load.
  bool serves = adStandInMode() != AdStandInMode::None;
  ServiceQueue::current().post([done = std::move(done), serves] {
    if (serves) done(std::make_shared<StandInAd>(), "");
    else done(nullptr, "No fill");
  });
}

void ScriptedAppOpenAds::scriptLoads(const std::string& unitId, std::vector<bool> outcomes) {
  auto& q = script_[unitId];
  q.insert(q.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAppOpenAds::Load(const std::string& unitId, LoadDone done) {
  loads.push_back(unitId);
  // Without a scripted outcome left the load fails. After scriptLoads with {true, false}, the
  // first load gives an ad, and the second and later ones give "No fill".
  bool ok = false;
  auto it = script_.find(unitId);
  if (it != script_.end() && !it->second.empty()) {
    ok = it->second.front();
    it->second.pop_front();
  }
  std::shared_ptr<Ad> ad;
  if (ok) {
    ad = std::make_shared<Ad>();
    ad->owner = this;
    ad->unitId = unitId;
    // This shared pointer keeps the ad alive after the game drops its own, which the raw this in
    // the ad's queued steps relies on. The ad is listed here before done has run.
    loadedAds.push_back(ad);
  }
  ServiceQueue::current().post([done = std::move(done), ad] {
    if (ad) done(ad, "");
    else done(nullptr, "No fill");
  });
}

void ScriptedAppOpenAds::Ad::Show() {
  ++shows;
  // The outcome is fixed at the request and nextShow is not used up, so it applies to later shows
  // until changed. No closing is queued, and the ad stays up until dismiss().
  auto outcome = owner ? owner->nextShow : ShowOutcome::Presents;
  ServiceQueue::current().post([this, outcome] {
    if (outcome == ShowOutcome::FailsToPresent) {
      if (OnAdFailedToPresentFullScreenContent) OnAdFailedToPresentFullScreenContent("Presentation failed");
      return;
    }
    if (OnAdDidPresentFullScreenContent) OnAdDidPresentFullScreenContent();
    if (OnAdDidRecordImpression) OnAdDidRecordImpression();
  });
}

void ScriptedAppOpenAds::Ad::dismiss() {
  ServiceQueue::current().post([this] {
    if (OnAdDidDismissFullScreenContent) OnAdDidDismissFullScreenContent();
  });
}

}  // namespace host
