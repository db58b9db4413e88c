#include "content/ad_settings.h"

namespace content {

const AdSettings& adSettings() {
  static const AdSettings s{
      "ENTER_SERVICE_KEY_HERE",
      "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE",
      "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE",
      "ENTER_REWARD_AD_UNIT_ID_HERE",
      "ENTER_REWARD_INTER_AD_UNIT_ID_HERE",
      "ENTER_BANNER_AD_UNIT_ID_HERE",
      "ENTER_ADAPTIVE_BANNER_AD_UNIT_ID_HERE",
      "ENTER_MREC_AD_UNIT_ID_HERE",
  };
  return s;
}

const std::array<std::string, 3>& appOpenAdUnitIds() {
  static const std::array<std::string, 3> ids{
      "ENTER_APP_OPEN_AD_UNIT_ID_TIER_1",
      "ENTER_APP_OPEN_AD_UNIT_ID_TIER_2",
      "ENTER_APP_OPEN_AD_UNIT_ID_TIER_3",
  };
  return ids;
}

}  // namespace content
