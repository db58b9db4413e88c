// Authored settings of the ad service: the mediation service key, one unit id per ad format and
// the three app-open unit ids tried in tier order. These values are never written to a log.
#pragma once

#include <array>
#include <string>

namespace content {

struct AdSettings {
  std::string ServiceKey;
  std::string StaticAdUnitId;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string AdaptiveBannerAdUnitId;
  std::string MRecAdUnitId;
};

const AdSettings& adSettings();
// Tier 1, 2 and 3.
const std::array<std::string, 3>& appOpenAdUnitIds();

}  // namespace content
