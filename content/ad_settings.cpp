// The ad service's settings as authored (placeholders until the game is published).
#include "services/AdSettings.h"

const AdSettings& adSettings() {
  static const AdSettings s{
      {"ENTER_SERVICE_KEY_HERE",
       "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE",
       "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE",
       "ENTER_REWARD_AD_UNIT_ID_HERE",
       "ENTER_REWARD_INTER_AD_UNIT_ID_HERE",
       "ENTER_BANNER_AD_UNIT_ID_HERE",
       "ENTER_ADAPTIVE_BANNER_AD_UNIT_ID_HERE",
       "ENTER_MREC_AD_UNIT_ID_HERE"},
      {"ENTER_APP_OPEN_AD_UNIT_ID_TIER_1", "ENTER_APP_OPEN_AD_UNIT_ID_TIER_2", "ENTER_APP_OPEN_AD_UNIT_ID_TIER_3"},
  };
  return s;
}
