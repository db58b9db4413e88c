// The mobile ads service's app-open ad. The application's return to the foreground reaches the
// game through Behaviour::OnApplicationPause(false) (Engine::pause). Results arrive in a later frame.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct AdValue {
  std::string currencyCode;
  long long valueMicros = 0;
  std::string precision;  // "Unknown", "Estimated", "PublisherProvided", "Precise"
};

// One loaded app-open ad. Its handlers are set by the game before it shows the ad.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;
  std::function<void()> OnAdDidDismissFullScreenContent;
  std::function<void(const std::string& error)> OnAdFailedToPresentFullScreenContent;
  std::function<void()> OnAdDidPresentFullScreenContent;
  std::function<void()> OnAdDidRecordImpression;
  std::function<void(const AdValue&)> OnAdPaid;
};

class AppOpenAds {
 public:
  // Completion: the ad, or none and the error's message.
  using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;
  virtual ~AppOpenAds() = default;
  virtual void Load(const std::string& unitId, LoadDone done) = 0;

  static AppOpenAds& current();
  static void install(std::unique_ptr<AppOpenAds> service);
};

// The executable's service: with the stand-in mode none every load fails ("No fill"); with grant
// or skip every load succeeds and a shown ad closes after 3 s.
class StandInAppOpenAds : public AppOpenAds {
 public:
  void Load(const std::string& unitId, LoadDone done) override;
};

// The test double.
class ScriptedAppOpenAds : public AppOpenAds {
 public:
  enum class ShowOutcome { Presents, FailsToPresent };
  class Ad : public AppOpenAd {
   public:
    void Show() override;
    // Closes a presented ad (delivered in the next frame).
    void dismiss();
    ScriptedAppOpenAds* owner = nullptr;
    std::string unitId;
    int shows = 0;
  };

  void Load(const std::string& unitId, LoadDone done) override;
  // The next loads of a unit: true loads an ad, false fails. Unscripted loads fail.
  void scriptLoads(const std::string& unitId, std::vector<bool> outcomes);
  ShowOutcome nextShow = ShowOutcome::Presents;
  // Units asked for, in order.
  std::vector<std::string> loads;
  std::vector<std::shared_ptr<Ad>> loadedAds;

 private:
  std::map<std::string, std::deque<bool>> script_;
};

}  // namespace host
