// Authored settings of the ad service: the mediation service key, one unit id per ad format and
// the three app-open unit ids tried in tier order. These values are never written to a log. The
// game's content defines adSettings() with its values.
#pragma once

#include <array>
#include <string>

// The service key and the unit ids of the ad formats, as the ad controller holds them.
struct AdUnitIds {
  std::string ServiceKey;
  std::string StaticAdUnitId;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string AdaptiveBannerAdUnitId;
  std::string MRecAdUnitId;
};

struct AdSettings : AdUnitIds {
  std::array<std::string, 3> AppOpenAdUnitIds;  // tier 1, 2 and 3
};

const AdSettings& adSettings();
