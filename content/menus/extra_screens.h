// Templates of the settings, progress, rating, fortune-wheel, trophy, offer and gift screens, as
// authored.
#pragma once

#include <memory>
#include <vector>

#include "host/scene.h"

class InAppDataCollection;
class InstantiateMenuManager;

namespace content {

// "settingMenu": sound, match length, team choice, tutorial, more games, reset, close. Tagged "settingMenu".
host::PrefabRef settingsTemplate();
// "Menus/LanguageSettings": sound, the rewarded-ad counter and the language list.
host::PrefabRef languageSettingsTemplate();

// "playerAchievement": the progress screen.
host::PrefabRef progressTemplate();

// "rateMenu": the game's own rating dialog, star buttons named 1 to 5.
host::PrefabRef rateTemplate();
// "iosNativeRateDialog": the relay that asks the ad service for its rating prompt.
host::PrefabRef iosRateRelayTemplate();

// "fortuneWheel": twelve prizes (wheelPrizes), the spin and ad buttons and the free-spin countdown.
host::PrefabRef wheelTemplate();
const std::vector<int>& wheelPrizes();

// "Menus/TrophyRoom": the shelf of eight trophies with their captions, claim buttons and camera.
host::PrefabRef trophyRoomTemplate();

// "GiftMenu": the gift drawn for one rewarded ad, with its claim and no-thanks buttons.
host::PrefabRef giftTemplate();

// "specialOfferPanel": squad models, one in the special kit, with claim and close buttons.
host::PrefabRef offerTemplate();

// "Menu_InAppPpUp": the unlock-all offer of one category, with its watched and required ads.
host::PrefabRef unlockAllTemplate();
// The offer data of one category (InAppPopupDialogue::InAppState 0..5), one asset per category shared by
// the pop-up and the customisation shop.
std::shared_ptr<InAppDataCollection> unlockAllOfferData(int category);

// Points the factory's fields at the templates above.
void fillExtraScreens(InstantiateMenuManager& factory);
// Registers the resources loaded by path ("Menus/LanguageSettings", the sound button sprites, ...).
void registerExtraScreenResources();

}  // namespace content
