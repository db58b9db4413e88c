// The ad-mediation service: a service key, initialisation, per-format load / ready / show, banners
// and medium rectangles, and one callback set per format. Every callback carries the unit id it
// is about and arrives on the main thread in a later frame, never inside the request.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/event.h"
#include "host/math.h"

namespace host {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, RewardedInterstitial };
const char* adFormatName(AdFormat f);

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

// What the service tells about one ad (also its paid-revenue record).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // in currency units
  std::string revenuePrecision;
};

struct AdError {
  int code = 0;
  std::string codeName;  // the error code's name, e.g. "NoFill"
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The callbacks of one ad format; the first argument is the unit id.
struct AdCallbacks {
  Event<const std::string&, const AdInfo&> loaded;
  Event<const std::string&, const AdError&> loadFailed;
  Event<const std::string&, const AdInfo&> displayed;
  Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
  Event<const std::string&, const AdInfo&> clicked;
  Event<const std::string&, const AdInfo&> hidden;
  Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
  Event<const std::string&, const AdInfo&> revenuePaid;
  void clear();
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // The mediation service's name as it spells it.
  virtual std::string serviceName() const = 0;
  virtual void setServiceKey(const std::string& key) = 0;
  // onInitialized runs in a later frame once the service is ready.
  virtual void initialize(std::function<void()> onInitialized) = 0;
  virtual bool isInitialized() const = 0;

  // Full-screen formats (Interstitial, Rewarded, RewardedInterstitial).
  virtual void load(AdFormat format, const std::string& unitId) = 0;
  virtual bool isReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void show(AdFormat format, const std::string& unitId) = 0;

  // Banners (standard and adaptive share the Banner callbacks) and medium rectangles.
  virtual void createBanner(const std::string& unitId, AdViewPosition position) = 0;
  virtual void setBannerWidth(const std::string& unitId, float width) = 0;
  virtual void setBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void showBanner(const std::string& unitId) = 0;
  virtual void hideBanner(const std::string& unitId) = 0;
  virtual void createMRec(const std::string& unitId, AdViewPosition position) = 0;
  virtual void showMRec(const std::string& unitId) = 0;
  virtual void hideMRec(const std::string& unitId) = 0;

  AdCallbacks& callbacks(AdFormat format) { return callbacks_[static_cast<size_t>(format)]; }

  // The service of the current engine: the installed one, else the stand-in of the chosen mode.
  static AdMediation& current();
  static void install(std::unique_ptr<AdMediation> service);

 private:
  std::array<AdCallbacks, 5> callbacks_;
};

// How the executable's stand-in serves ads.
enum class AdStandInMode {
  None,   // nothing ever loads: every load fails with "NoFill", rewarded requests find nothing ready
  Grant,  // every ad loads at once, shows for 3 s, and a rewarded one grants its reward
  Skip,   // the same, but rewarded ads are closed before the reward
};
// Chosen once by the executable; used for every engine's stand-in services.
void setAdStandInMode(AdStandInMode mode);
AdStandInMode adStandInMode();
// "none", "grant", "skip"; false for any other text.
bool parseAdStandInMode(const std::string& text, AdStandInMode& out);

// The executable's service.
class StandInAdMediation : public AdMediation {
 public:
  explicit StandInAdMediation(AdStandInMode mode) : mode_(mode) {}
  static constexpr double kShowSeconds = 3.0;

  std::string serviceName() const override { return "StandInMediation"; }
  void setServiceKey(const std::string&) override {}
  void initialize(std::function<void()> onInitialized) override;
  bool isInitialized() const override { return initialized_; }
  void load(AdFormat format, const std::string& unitId) override;
  bool isReady(AdFormat format, const std::string& unitId) const override;
  void show(AdFormat format, const std::string& unitId) override;
  void createBanner(const std::string& unitId, AdViewPosition position) override;
  void setBannerWidth(const std::string&, float) override {}
  void setBannerBackgroundColor(const std::string&, Color) override {}
  void showBanner(const std::string&) override {}
  void hideBanner(const std::string&) override {}
  void createMRec(const std::string& unitId, AdViewPosition position) override;
  void showMRec(const std::string&) override {}
  void hideMRec(const std::string&) override {}

 private:
  struct Unit {
    AdFormat format;
    std::string id;
    bool ready = false;
  };
  const Unit* findUnit(AdFormat format, const std::string& unitId) const;
  Unit& unit(AdFormat format, const std::string& unitId);  // made on first use
  AdInfo info(AdFormat format, const std::string& unitId, double revenue = 0) const;
  AdStandInMode mode_;
  bool initialized_ = false;
  std::deque<Unit> units_;  // in place as it grows: answers on their way point at their unit
};

// The test double: every answer is scripted, every request recorded.
class ScriptedAdMediation : public AdMediation {
 public:
  enum class Load { Pending, Loaded, Fails };
  enum class Show {
    Granted,          // displayed, reward, hidden
    Skipped,          // displayed, hidden
    DisplayFails,     // display failed
    RewardAfterHide,  // displayed, hidden, reward
    Stays,            // displayed; the test closes it with close()
  };

  std::string serviceName() const override { return "ScriptedMediation"; }
  void setServiceKey(const std::string& key) override { key_ = key; record("key"); }
  void initialize(std::function<void()> onInitialized) override;
  bool isInitialized() const override { return initialized_; }
  void load(AdFormat format, const std::string& unitId) override;
  bool isReady(AdFormat format, const std::string& unitId) const override;
  void show(AdFormat format, const std::string& unitId) override;
  void createBanner(const std::string& unitId, AdViewPosition position) override;
  void setBannerWidth(const std::string& unitId, float width) override;
  void setBannerBackgroundColor(const std::string& unitId, Color color) override;
  void showBanner(const std::string& unitId) override { record("showBanner " + unitId); }
  void hideBanner(const std::string& unitId) override { record("hideBanner " + unitId); }
  void createMRec(const std::string& unitId, AdViewPosition position) override;
  void showMRec(const std::string& unitId) override { record("showMRec " + unitId); }
  void hideMRec(const std::string& unitId) override { record("hideMRec " + unitId); }

  // --- scripting ---
  // Initialisation answers in the next frame (default) or waits for completeInitialization().
  bool initializeAtOnce = true;
  void completeInitialization();
  // A unit's readiness, set directly.
  void setReady(AdFormat format, const std::string& unitId, bool ready);
  // Outcomes of the next loads of a unit, in order; when none is left a load stays pending
  // (or loads, when loadsByDefault is set).
  void scriptLoads(const std::string& unitId, std::vector<Load> outcomes);
  bool loadsByDefault = false;
  // Answers a pending load now (delivered in the next frame).
  void finishLoad(AdFormat format, const std::string& unitId, bool ok);
  // What the next shows of a unit do; Granted when nothing is scripted.
  void scriptShows(const std::string& unitId, std::vector<Show> outcomes);
  // Revenue paid for every displayed ad (0: none).
  double revenueOnDisplay = 0;
  // Closes an ad that stays on screen (after the reward when rewarded is set).
  void close(AdFormat format, const std::string& unitId, bool rewarded);
  // A paid-revenue record for a unit, delivered in the next frame.
  void payRevenue(AdFormat format, const std::string& unitId, AdInfo info);
  // Any callback, delivered in the next frame.
  void deliverLoaded(AdFormat format, const std::string& unitId);
  void deliverClicked(AdFormat format, const std::string& unitId);
  void deliverLoadFailed(AdFormat format, const std::string& unitId, int code = 204, std::string name = "NoFill");

  // --- what was asked ---
  // "key", "initialize", "load Rewarded <id>", "show Interstitial <id>", "createBanner <id> width=320" ...
  std::vector<std::string> calls;
  std::vector<std::string> callsStartingWith(const std::string& prefix) const;
  int count(const std::string& call) const;
  const std::string& serviceKey() const { return key_; }
  bool pendingLoad(AdFormat format, const std::string& unitId) const;
  static AdInfo infoFor(AdFormat format, const std::string& unitId);

 private:
  void record(std::string s) { calls.push_back(std::move(s)); }
  std::string key_;
  bool initialized_ = false;
  std::function<void()> onInitialized_;
  std::map<std::pair<AdFormat, std::string>, bool> ready_;
  std::map<std::pair<AdFormat, std::string>, bool> pending_;
  std::map<std::string, std::deque<Load>> loads_;
  std::map<std::string, std::deque<Show>> shows_;
};

}  // namespace host
