// Static ad state: the placement of the next ChangeState, the reward-seen flag and the stored
// ads and rating switches.
#pragma once

#include <cstdint>
#include <string>

class AdConstants {
 public:
  enum class States : int32_t {
    OnGameOver = 0,
    OnPlaying = 1,
    OnBecomeActive = 2,
    OnPause = 3,
    OnMainMenu = 4,
    OnMoreGames = 5,
    OnHalfSummaryMenu = 6,
    Default = 7,
    OnRewarded = 8,
    OnRewardedInterstitial = 9,
  };

  static States currentState;
  // The rewarded ad now showing has granted its reward; cleared when it closes.
  static bool sawRewarded;
  // Tested by the mode-select menu; nothing sets it.
  static bool isfirstTime;
  static bool isLowEndDevice;
  static std::string packageName;
  // The store's listing address; the game's store page is it followed by packageName.
  static std::string storeListing;
  static std::string storePage() { return storeListing + packageName; }

  // "ADS_KEY" (default 1) is 1.
  static bool shouldDisplayAds();
  // "ADS_KEY" = 0, saved; hides the standard banner.
  static void disableAds();
  static void EnableAds();
  // "RATE_KEY" (default 1) is 1.
  static bool shouldDisplayRateMenu();
  // "RATE_KEY" = 0, saved; hides the standard banner.
  static void userHasRatedApp();
  static std::string Colorize(const std::string& text, const std::string& colour, bool bold);

  // Fresh-process values (tests).
  static void ResetStatics();
};
