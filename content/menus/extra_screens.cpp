/*
 * Connects the templates of these screens to the factory's fields, and separately runs the
 * registration of the resources that go with them.
 */
#include "content/menus/extra_screens.h"

#include "shell/InstantiateMenuManager.h"

namespace content {

// Declared here instead of in the header, so their signatures must match the definitions by hand.
void registerSettingsResources();
void registerSharePicture();
void registerRatingResources();
void registerTrophyResources();

void fillExtraScreens(InstantiateMenuManager& factory) {
  factory.settingMenu = settingsTemplate();
  factory.playerAchievement = progressTemplate();
  factory.rateMenu = rateTemplate();
  factory.fortuneWheel = wheelTemplate();
  factory.GiftMenu = giftTemplate();
  factory.specialOfferPanel = offerTemplate();
  factory.Menu_InAppPpUp = unlockAllTemplate();
  factory.iosNativeRateDialog = iosRateRelayTemplate();
}

void registerExtraScreenResources() {
  registerSettingsResources();
  registerSharePicture();
  registerRatingResources();
  registerTrophyResources();
}

}  // namespace content
