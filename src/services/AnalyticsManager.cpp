/*
 * Sends the shop event and logs a std::exception thrown on the way, so such a failure does not
 * reach the caller.
 */
#include "services/AnalyticsManager.h"

#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/services/analytics.h"

void AnalyticsManager::SendShopAnalytics(ChampionShipSate, const std::string& ItemName) {
  try {
    host::Analytics::current().LogEvent("ShopItem", {{"state", ItemName}});
  } catch (const std::exception& e) {
    host::Log::Error(e.what());
  }
}
