/*
 * Sends ad, revenue and device events to the analytics services. Start requests a dependency
 * check, whose answer in OnDependencies turns on crash collection and runs the ready callbacks.
 * The ad methods test sendAnalytics first, and then analyticsType picks the route: the engine's
 * custom events, the service's own log, a debug line or nothing. Standard exceptions from the send
 * calls are logged here, so they do not break the ad flow that reported the event.
 */
#include "services/ZelkAnalysisManager.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "services/AdConstants.h"

using host::Analytics;
using host::Log;

host::Ref<ZelkAnalysisManager> ZelkAnalysisManager::Instance;

namespace {
// Keeps up to ten significant digits without trailing zeros. A small sum may come out in exponent
// form, such as "1e-05" for 0.00001, which strtod reads back correctly.
std::string decimalText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}
}  // namespace

void ZelkAnalysisManager::Awake() {
  // An object without isInstanced set neither becomes Instance nor is destroyed as a duplicate.
  if (!isInstanced) return;
  if (!Instance) Instance = this;
  else if (Instance.get() != this) host::Destroy(&gameObject());
}

void ZelkAnalysisManager::Start() {
  Log::Debug("Checking Dependencies");
  // The callback holds a Ref and tests it, because the answer may come after this object has gone.
  host::Ref<ZelkAnalysisManager> self(this);
  Analytics::current().CheckAndFixDependencies([self](host::DependencyStatus status) {
    if (auto* z = self.get()) z->OnDependencies(static_cast<int>(status));
  });
}

void ZelkAnalysisManager::OnDependencies(int statusValue) {
  auto status = static_cast<host::DependencyStatus>(statusValue);
  // A failed check stops here: crash collection is not turned on and the ready callbacks do not
  // run.
  if (status != host::DependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all analytics dependencies: ") + host::dependencyStatusName(status));
    return;
  }
  auto& svc = Analytics::current();
  svc.SetCrashCollectionEnabled(true);
  sendAnalytics = true;
  Log::Debug("Analytics service ready");
  try {
    // Iterating over a copy lets a callback change the list without upsetting the loop. One try
    // covers the whole loop, so a callback that throws also stops those after it.
    auto actions = OnFirebaseInitialized;
    for (auto& a : actions)
      if (a) a();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void ZelkAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) {
  switch (type) {
    case AdController::BannerAdTypes::BANNER: AdAnalysis("ad_banner"); break;
    case AdController::BannerAdTypes::ADAPTIVE: AdAnalysis("ad_adaptive_banner"); break;
    case AdController::BannerAdTypes::NATIVE: AdAnalysis("ad_native"); break;
  }
}

void ZelkAnalysisManager::AdAnalysis(AdController::AdType type) {
  using T = AdController::AdType;
  switch (type) {
    case T::STATIC: AdAnalysis("ad_static"); break;
    case T::INTERSTITIAL: AdAnalysis("ad_interstitial"); break;
    case T::REWARDED: AdAnalysis("ad_rewarded"); break;
    case T::REWARDED_INTERSTITIAL: AdAnalysis("ad_rewarded_interstitial"); break;
    case T::NO_AD: AdAnalysis("ad_no_reward"); break;
    case T::OPEN_AD: AdAnalysis("ad_app_open"); break;
    // No event for this kind; "ad_native" is sent by the banner overload.
    case T::Native: break;
  }
}

// Both enum overloads end here with an event name, so the sendAnalytics test and the routing are
// written once.
void ZelkAnalysisManager::AdAnalysis(const std::string& kind) {
  if (!sendAnalytics) return;
  switch (analyticsType) {
    case AnalyticsType::Engine:
      try {
        // All kinds share one event, with the app version as the parameter's key: for version 1.2
        // a rewarded ad sends "1.2" = "ad_rewarded". The service route below uses the kind itself
        // as the event name, with no parameters.
        Analytics::current().CustomEvent("Ads_Analysis", {{host::Application::version(), kind}});
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      break;
    case AnalyticsType::Service:
      try {
        Analytics::current().LogEvent(kind, {});
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      break;
    case AnalyticsType::NoneLogged: Log::Debug("No analytics sent"); break;
    case AnalyticsType::None: break;
  }
}

// The unnamed ad string is not used: each record is sent as it comes, with no running total,
// unlike the overload below.
void ZelkAnalysisManager::PaidAdAnalytics(const std::string&, const host::AdInfo& info) {
  if (!sendAnalytics) return;
  auto& svc = Analytics::current();
  switch (analyticsType) {
    case AnalyticsType::Engine:
      try {
        svc.CustomEvent("paid_ad_impressions", {{"valueMicros", info.revenue},
                                                {"currency", std::string("USD")},
                                                {"precision", info.revenuePrecision},
                                                {"network", info.networkName}});
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      break;
    // Three separate reports of the same revenue: the analytics log, an attribution event and an
    // attribution revenue record. Each has its own try, so a failure in one does not hold back the
    // others.
    case AnalyticsType::Service: {
      std::string platform = host::AdMediation::current().serviceName();
      try {
        svc.LogEvent("paid_ad_impressions_new", {{"ad_platform", platform},
                                                 {"ad_source", info.networkName},
                                                 {"ad_unit_name", info.adUnitIdentifier},
                                                 {"ad_format", info.adFormat},
                                                 {"value", info.revenue},
                                                 {"currency", std::string("USD")}});
        Log::Debug("jx Paid analytics sent");
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      try {
        // Same fields as the log event, but the revenue travels as text through decimalText
        // instead of as a number.
        svc.AttributionEvent("paid_ad_impressions_new", {{"ad_platform", platform},
                                                         {"ad_source", info.networkName},
                                                         {"ad_unit_name", info.adUnitIdentifier},
                                                         {"ad_format", info.adFormat},
                                                         {"value", decimalText(info.revenue)},
                                                         {"currency", "USD"}});
        Log::Debug("jx Paid attribution event sent");
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      try {
        host::AdRevenueRecord r;
        r.monetizationNetwork = info.networkName;
        r.mediationNetwork = platform;
        r.revenue = info.revenue;
        r.currency = "USD";
        r.additional = {{"ad_unit_name", info.adUnitIdentifier}, {"ad_format", info.adFormat}};
        svc.AttributionAdRevenue(r);
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      break;
    }
    case AnalyticsType::NoneLogged: Log::Debug("No analytics sent"); break;
    case AnalyticsType::None: break;
  }
}

void ZelkAnalysisManager::PaidAdAnalytics(const std::string& adString, const std::string* adapterClassName,
                                          const host::AdValue* value) {
  // Both pointers are dereferenced below, so a report lacking either is dropped.
  if (!sendAnalytics || !adapterClassName || !value) return;
  auto& svc = Analytics::current();
  try {
    switch (analyticsType) {
      case AnalyticsType::Engine:
        svc.CustomEvent("paid_ad_impressions", {{"valueMicros", std::to_string(value->valueMicros)},
                                                {"currency", value->currencyCode},
                                                {"precision", value->precision},
                                                {"network", *adapterClassName}});
        break;
      case AnalyticsType::Service: {
        // Adds this impression to the total stored for adString, turning micros into whole
        // currency units. With "0.004" stored, a value of 7000 micros gives 0.011, which is sent
        // and the total set back to "0"; a value of 3000 gives 0.007, which is only stored.
        double sum = std::strtod(getAdValue(adString).c_str(), nullptr) + value->valueMicros / 1000000.0;
        if (sum >= 0.01) {
          svc.LogEvent("paid_ad_impressions_new", {{"value", sum},
                                                   {"currency", value->currencyCode},
                                                   {"precision", value->precision},
                                                   {"network", *adapterClassName}});
          // The reset follows the send on purpose of order: if LogEvent throws, this line is
          // skipped and the earlier total stays stored, without the current impression.
          setAdValue(adString, "0");
        } else {
          setAdValue(adString, decimalText(sum));
        }
        break;
      }
      case AnalyticsType::NoneLogged: Log::Debug("No analytics sent"); break;
      case AnalyticsType::None: break;
    }
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void ZelkAnalysisManager::SendDevicModel() {
  // Only sendAnalytics is tested here; analyticsType plays no part, so the event goes to the
  // service log even when the type is None.
  if (!sendAnalytics) return;
  try {
    Analytics::current().LogEvent("DeviceModel", {{"Name", host::Application::deviceModel()},
                                                  {"isLowEnd", std::string(AdConstants::isLowEndDevice ? "True" : "False")}});
  } catch (const std::exception& e) {
    Log::Debug(std::string("Exception: ") + e.what());
  }
}

void ZelkAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
  // One total per ad string, kept in the preferences so that small amounts carry over between
  // runs.
  host::Prefs::SetString("tROAS" + str, val);
}

std::string ZelkAnalysisManager::getAdValue(const std::string& str) {
  // The default "0" makes the first sum for an ad string start from zero.
  return host::Prefs::GetString("tROAS" + str, "0");
}
