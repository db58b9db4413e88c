#include "services/AnalyticsManager.h"

#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/services/analytics.h"

host::Ref<AnalyticsManager> AnalyticsManager::instance_;

AnalyticsManager& AnalyticsManager::Instance() {
  if (auto* a = instance_.get()) return *a;
  if (auto* found = host::FindObjectOfType<AnalyticsManager>(true)) {
    instance_ = found;
    return *found;
  }
  auto* obj = host::GameObject::Create("AnalyticsManager");
  auto& a = obj->AddComponent<AnalyticsManager>();
  instance_ = &a;
  return a;
}

bool AnalyticsManager::HasInstance() { return static_cast<bool>(instance_); }

void AnalyticsManager::Awake() {
  if (instance_ && instance_.get() != this) {
    host::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  host::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::SendShopAnalytics(ChampionShipSate, const std::string& ItemName) {
  try {
    host::Analytics::current().LogEvent("ShopItem", {{"state", ItemName}});
  } catch (const std::exception& e) {
    host::Log::Error(e.what());
  }
}
