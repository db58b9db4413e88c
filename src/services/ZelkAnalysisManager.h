// Analytics start-up (dependency check, crash reporting), the ad-kind events, the paid-ad revenue
// events to the analytics and attribution services, and the device-model event.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/services/ad_mediation.h"
#include "host/services/app_open_ads.h"
#include "services/AdController.h"

class ZelkAnalysisManager : public host::Behaviour {
 public:
  enum class AnalyticsType : int32_t { Engine = 0, Service = 1, None = 2, NoneLogged = 3 };

  static host::Ref<ZelkAnalysisManager> Instance;

  AnalyticsType analyticsType = AnalyticsType::Service;
  // Run once when the analytics service is ready (bound in the scene).
  std::vector<std::function<void()>> OnFirebaseInitialized;
  bool sendAnalytics = true;
  bool isInstanced = false;

  void Awake() override;
  void Start() override;

  void AdAnalysis(AdController::BannerAdTypes type);
  void AdAnalysis(AdController::AdType type);
  void AdAnalysis(const std::string& adType);
  // The mediation service's revenue record.
  void PaidAdAnalytics(const std::string& adString, const host::AdInfo& info);
  // The mobile ads service's revenue report: the adapter's class name and the value.
  void PaidAdAnalytics(const std::string& adString, const std::string* adapterClassName, const host::AdValue* value);
  void SendDevicModel();
  static void setAdValue(const std::string& str, const std::string& val);
  static std::string getAdValue(const std::string& str);

  static void ResetStatics() { Instance = nullptr; }

 private:
  void OnDependencies(int status);
};
