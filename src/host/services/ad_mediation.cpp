#include "host/services/ad_mediation.h"

#include <algorithm>
#include <utility>

#include "host/engine.h"
#include "host/services/service_queue.h"

namespace host {

namespace {
// Ties the service to its engine: current() and install() both reach it through Engine::current().
struct AdMediationSlot : EngineService {
  std::unique_ptr<AdMediation> impl;
};
AdStandInMode g_mode = AdStandInMode::None;
}  // namespace

const char* adFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "MRec";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
  }
  // Returns an empty string for a value outside the enum, not null, because callers build
  // std::string from the result.
  return "";
}

// An event added to AdCallbacks needs its own line here, or clear() will leave it as it was.
void AdCallbacks::clear() {
  loaded.clear();
  loadFailed.clear();
  displayed.clear();
  displayFailed.clear();
  clicked.clear();
  hidden.clear();
  rewardReceived.clear();
  revenuePaid.clear();
}

AdMediation& AdMediation::current() {
  auto& slot = Engine::current().service<AdMediationSlot>();
  if (!slot.impl) slot.impl = std::make_unique<StandInAdMediation>(g_mode);
  return *slot.impl;
}

void AdMediation::install(std::unique_ptr<AdMediation> service) {
  Engine::current().service<AdMediationSlot>().impl = std::move(service);
}

void setAdStandInMode(AdStandInMode mode) { g_mode = mode; }
AdStandInMode adStandInMode() { return g_mode; }

// Matches exact lower-case words; on any other text it returns false and leaves out unchanged.
bool parseAdStandInMode(const std::string& text, AdStandInMode& out) {
  if (text == "none") out = AdStandInMode::None;
  else if (text == "grant") out = AdStandInMode::Grant;
  else if (text == "skip") out = AdStandInMode::Skip;
  else return false;
  return true;
}

// ---------------- stand-in ----------------

AdInfo StandInAdMediation::info(AdFormat format, const std::string& unitId, double revenue) const {
  AdInfo i;
  i.adUnitIdentifier = unitId;
  i.adFormat = adFormatName(format);
  i.networkName = "StandInNetwork";
  i.revenue = revenue;
  // The precision is filled in only with a positive amount, which here is the revenue event of
  // show().
  i.revenuePrecision = revenue > 0 ? "estimated" : "";
  return i;
}

void StandInAdMediation::initialize(std::function<void()> onInitialized) {
  ServiceQueue::current().post([this, cb = std::move(onInitialized)] {
    // Set before the callback, so code run from it already finds the service initialized.
    initialized_ = true;
    if (cb) cb();
  });
}

const StandInAdMediation::Unit* StandInAdMediation::findUnit(AdFormat format, const std::string& unitId) const {
  for (const Unit& u : units_)
    if (u.format == format && u.id == unitId) return &u;
  return nullptr;
}

// Unlike findUnit(), adds a missing unit, not ready at first. Format and id together form the key,
// so one id may serve two formats.
StandInAdMediation::Unit& StandInAdMediation::unit(AdFormat format, const std::string& unitId) {
  for (Unit& u : units_)
    if (u.format == format && u.id == unitId) return u;
  return units_.emplace_back(Unit{format, unitId, false});
}

void StandInAdMediation::load(AdFormat format, const std::string& unitId) {
  // The unit, not a copy of its id, goes with the answer: a reload allocates nothing.
  Unit* u = &unit(format, unitId);
  ServiceQueue::current().post([this, u] {
    // The mode is looked at when the job runs, not when load() is called. With None the load fails
    // and the unit does not become ready, so a later show() ends in displayFailed.
    if (mode_ == AdStandInMode::None) {
      callbacks(u->format).loadFailed.raise(u->id, AdError{204, "NoFill", "No ad to show"});
      return;
    }
    // Ready before the event, so a listener may call show() straight from its loaded handler.
    u->ready = true;
    callbacks(u->format).loaded.raise(u->id, info(u->format, u->id));
  });
}

bool StandInAdMediation::isReady(AdFormat format, const std::string& unitId) const {
  const Unit* u = findUnit(format, unitId);
  return u && u->ready;
}

void StandInAdMediation::show(AdFormat format, const std::string& unitId) {
  auto& q = ServiceQueue::current();
  if (!isReady(format, unitId)) {
    q.post([this, format, unitId] {
      callbacks(format).displayFailed.raise(unitId, AdError{-1, "AdNotReady", "Ad not ready"}, info(format, unitId));
    });
    return;
  }
  // Cleared now and not in the job below, so a second show() before the queue runs is refused as
  // not ready.
  unit(format, unitId).ready = false;
  q.post([this, format, unitId] {
    callbacks(format).displayed.raise(unitId, info(format, unitId));
    callbacks(format).revenuePaid.raise(unitId, info(format, unitId, 0.001));
  });
  bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  // The ad closes after kShowSeconds. The reward is raised before hidden, and only for rewarded
  // formats in Grant mode; Skip gives hidden alone.
  q.postAfter(kShowSeconds, [this, format, unitId, rewarded] {
    if (rewarded && mode_ == AdStandInMode::Grant)
      callbacks(format).rewardReceived.raise(unitId, AdReward{"coins", 1}, info(format, unitId));
    callbacks(format).hidden.raise(unitId, info(format, unitId));
  });
}

void StandInAdMediation::createBanner(const std::string& unitId, AdViewPosition) {
  // With None a banner raises no event at all, not even a failure. Otherwise it reports loaded
  // without a load() call and without touching readiness.
  if (mode_ == AdStandInMode::None) return;
  ServiceQueue::current().post(
      [this, unitId] { callbacks(AdFormat::Banner).loaded.raise(unitId, info(AdFormat::Banner, unitId)); });
}

void StandInAdMediation::createMRec(const std::string& unitId, AdViewPosition) {
  if (mode_ == AdStandInMode::None) return;
  ServiceQueue::current().post(
      [this, unitId] { callbacks(AdFormat::MRec).loaded.raise(unitId, info(AdFormat::MRec, unitId)); });
}

// ---------------- scripted double ----------------

AdInfo ScriptedAdMediation::infoFor(AdFormat format, const std::string& unitId) {
  AdInfo i;
  i.adUnitIdentifier = unitId;
  i.adFormat = adFormatName(format);
  i.networkName = "TestNetwork";
  return i;
}

void ScriptedAdMediation::initialize(std::function<void()> onInitialized) {
  record("initialize");
  // Kept until completeInitialization(), which the caller must invoke itself when initializeAtOnce
  // is off.
  onInitialized_ = std::move(onInitialized);
  if (initializeAtOnce) completeInitialization();
}

void ScriptedAdMediation::completeInitialization() {
  // The exchange empties the stored callback, so completing a second time does not call it again.
  ServiceQueue::current().post([this, cb = std::exchange(onInitialized_, {})] {
    initialized_ = true;
    if (cb) cb();
  });
}

void ScriptedAdMediation::setReady(AdFormat format, const std::string& unitId, bool ready) {
  ready_[{format, unitId}] = ready;
}

// Outcomes are appended to those still queued and used one per load(). The queue is keyed by unit
// id alone, whereas readiness and pending loads are keyed by format as well.
void ScriptedAdMediation::scriptLoads(const std::string& unitId, std::vector<Load> outcomes) {
  auto& q = loads_[unitId];
  q.insert(q.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAdMediation::scriptShows(const std::string& unitId, std::vector<Show> outcomes) {
  auto& q = shows_[unitId];
  q.insert(q.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAdMediation::load(AdFormat format, const std::string& unitId) {
  record(std::string("load ") + adFormatName(format) + " " + unitId);
  // The default applies only when no scripted outcome is left for the unit.
  Load outcome = loadsByDefault ? Load::Loaded : Load::Pending;
  auto it = loads_.find(unitId);
  if (it != loads_.end() && !it->second.empty()) {
    outcome = it->second.front();
    it->second.pop_front();
  }
  if (outcome == Load::Pending) {
    // The load stays open with no event until finishLoad() is called for it.
    pending_[{format, unitId}] = true;
    return;
  }
  pending_[{format, unitId}] = true;
  finishLoad(format, unitId, outcome == Load::Loaded);
}

// Serves both load() and callers that settle a pending load. The pending flag drops when the job
// runs, before the event, so a listener can start a new load. A failure leaves readiness as it
// was.
void ScriptedAdMediation::finishLoad(AdFormat format, const std::string& unitId, bool ok) {
  ServiceQueue::current().post([this, format, unitId, ok] {
    pending_[{format, unitId}] = false;
    if (ok) {
      ready_[{format, unitId}] = true;
      callbacks(format).loaded.raise(unitId, infoFor(format, unitId));
    } else {
      callbacks(format).loadFailed.raise(unitId, AdError{204, "NoFill", "No fill"});
    }
  });
}

bool ScriptedAdMediation::pendingLoad(AdFormat format, const std::string& unitId) const {
  auto it = pending_.find({format, unitId});
  return it != pending_.end() && it->second;
}

bool ScriptedAdMediation::isReady(AdFormat format, const std::string& unitId) const {
  auto it = ready_.find({format, unitId});
  return it != ready_.end() && it->second;
}

void ScriptedAdMediation::show(AdFormat format, const std::string& unitId) {
  record(std::string("show ") + adFormatName(format) + " " + unitId);
  // Without a script a show is granted. After scripting Skipped and RewardAfterHide, the first
  // show skips, the second rewards late and the third is granted. Readiness is not checked here.
  Show outcome = Show::Granted;
  auto it = shows_.find(unitId);
  if (it != shows_.end() && !it->second.empty()) {
    outcome = it->second.front();
    it->second.pop_front();
  }
  ready_[{format, unitId}] = false;
  ServiceQueue::current().post([this, format, unitId, outcome] {
    auto& cb = callbacks(format);
    AdInfo info = infoFor(format, unitId);
    if (outcome == Show::DisplayFails) {
      cb.displayFailed.raise(unitId, AdError{-23, "AdDisplayFailed", "Display failed"}, info);
      return;
    }
    cb.displayed.raise(unitId, info);
    // The revenue event follows displayed and comes before any reward or hidden event; an amount
    // of zero turns it off.
    if (revenueOnDisplay > 0) {
      AdInfo paid = info;
      paid.revenue = revenueOnDisplay;
      paid.revenuePrecision = "exact";
      cb.revenuePaid.raise(unitId, paid);
    }
    switch (outcome) {
      case Show::Granted:
        cb.rewardReceived.raise(unitId, AdReward{"coins", 1}, info);
        cb.hidden.raise(unitId, info);
        break;
      case Show::Skipped: cb.hidden.raise(unitId, info); break;
      // Reverses the usual order, for listeners that must cope with a reward arriving after the ad
      // has closed.
      case Show::RewardAfterHide:
        cb.hidden.raise(unitId, info);
        cb.rewardReceived.raise(unitId, AdReward{"coins", 1}, info);
        break;
      // An outcome without a case of its own stops after displayed; close() can then deliver the
      // remaining events.
      default: break;
    }
  });
}

void ScriptedAdMediation::close(AdFormat format, const std::string& unitId, bool rewarded) {
  ServiceQueue::current().post([this, format, unitId, rewarded] {
    AdInfo info = infoFor(format, unitId);
    if (rewarded) callbacks(format).rewardReceived.raise(unitId, AdReward{"coins", 1}, info);
    callbacks(format).hidden.raise(unitId, info);
  });
}

// Passes the caller's info on unchanged, unlike the other events, which build theirs with
// infoFor().
void ScriptedAdMediation::payRevenue(AdFormat format, const std::string& unitId, AdInfo info) {
  ServiceQueue::current().post([this, format, unitId, info] { callbacks(format).revenuePaid.raise(unitId, info); });
}

// Raises the event alone: readiness, pending loads and scripted outcomes stay untouched.
void ScriptedAdMediation::deliverLoaded(AdFormat format, const std::string& unitId) {
  ServiceQueue::current().post(
      [this, format, unitId] { callbacks(format).loaded.raise(unitId, infoFor(format, unitId)); });
}

void ScriptedAdMediation::deliverClicked(AdFormat format, const std::string& unitId) {
  ServiceQueue::current().post(
      [this, format, unitId] { callbacks(format).clicked.raise(unitId, infoFor(format, unitId)); });
}

void ScriptedAdMediation::deliverLoadFailed(AdFormat format, const std::string& unitId, int code, std::string name) {
  ServiceQueue::current().post([this, format, unitId, code, name] {
    // The name doubles as the error's message.
    callbacks(format).loadFailed.raise(unitId, AdError{code, name, name});
  });
}

void ScriptedAdMediation::createBanner(const std::string& unitId, AdViewPosition position) {
  // Only records the call, with the position as its enum number; a loaded event has to come from
  // deliverLoaded().
  record("createBanner " + unitId + " at " + std::to_string(static_cast<int>(position)));
}

void ScriptedAdMediation::setBannerWidth(const std::string& unitId, float width) {
  // The width is cut to a whole number, so 320.5 is recorded as 320.
  record("width " + unitId + " " + std::to_string(static_cast<int>(width)));
}

void ScriptedAdMediation::setBannerBackgroundColor(const std::string& unitId, Color c) {
  record("background " + unitId + " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
         "," + std::to_string(c.a));
}

void ScriptedAdMediation::createMRec(const std::string& unitId, AdViewPosition position) {
  record("createMRec " + unitId + " at " + std::to_string(static_cast<int>(position)));
}

// Searching backwards from position 0 can match only at the start, which makes rfind a prefix
// test. An empty prefix returns every call.
std::vector<std::string> ScriptedAdMediation::callsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (auto& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

// Compares whole entries, so a count for "load Banner a" leaves out "load Banner ab".
int ScriptedAdMediation::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace host
