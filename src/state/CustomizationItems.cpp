/*
 * Translates customisation items into preference keys and reads or writes what is worn, owned and
 * unlocked through them. A Kind is first turned into its prefix, so the overloads taking a Kind
 * and those taking a prefix reach the same entries. Indexes read back from the store pass through
 * StoredIndex::pick with the current item count, and the whole-category flags add up to the full
 * customisation.
 */
#include "state/CustomizationItems.h"

#include "host/prefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/StoredIndex.h"
#include "state/UniversalPlayerConstants.h"

using host::Prefs;

namespace items {

namespace {
struct KindNames {
  Kind kind;
  std::string_view prefix;
  std::string_view panel;
};
// names() uses the Kind's numeric value as the row number, without a range check. Rows therefore
// have to follow the enumerator order, and a new kind needs its row at the matching position.
constexpr KindNames kNames[] = {
    {Kind::Shirts, "ShirtPanel_", "ShirtPanel"}, {Kind::Shorts, "ShortPanel_", "ShortPanel"},
    {Kind::Shoes, "ShoePanel_", "ShoePanel"},    {Kind::Skins, "SkinPanel_", "SkinPanel"},
    {Kind::Hairs, "HairPanel_", "HairPanel"},    {Kind::Balls, "FootBallPenal_", "FootBallPenal"},
};
// The kinds whose whole-category flags together make the full customisation (balls do not count).
constexpr Kind kDressable[] = {Kind::Shirts, Kind::Shorts, Kind::Skins, Kind::Shoes, Kind::Hairs};

const KindNames& names(Kind kind) { return kNames[static_cast<int>(kind)]; }
}  // namespace

std::string_view prefix(Kind kind) { return names(kind).prefix; }
std::string_view panelName(Kind kind) { return names(kind).panel; }

// Matches whole names: "ShirtPanel_" and "ShirtPanel" both give Shirts, while a name with an item
// number, such as "ShirtPanel_3", gives nullopt.
std::optional<Kind> kindOf(std::string_view name) {
  for (const KindNames& n : kNames)
    if (n.prefix == name || n.panel == name) return n.kind;
  return std::nullopt;
}

std::string prefixOfPanel(std::string_view panel) { return keys::suffixed(panel, "_"); }

// The bare prefix is the key of the worn index; ownedKey combines the same prefix with an item
// number.
std::string wornKey(std::string_view prefix) { return std::string(prefix); }
std::string ownedKey(std::string_view prefix, int index) { return keys::numbered(prefix, index); }
std::string categoryKey(std::string_view prefix) { return keys::allCategory(prefix); }
std::string panelAdsKey(std::string_view panel) { return keys::watchedAd(panel); }
std::string selectedHairKey(int model) { return keys::numbered("SelectedHair", model); }
std::string hairBoughtKey(int model) { return keys::numbered("SetHairFirstTime", model); }
std::string kitOwnedKey(int kit) { return keys::numbered("kit_", kit); }

int worn(std::string_view prefix, size_t count) {
  // An empty list has no valid index, so this 0 is a placeholder and must not be used to read from
  // the list.
  if (count == 0) return 0;
  return StoredIndex::pick(UniversalPlayerConstants::getShirt(wornKey(prefix)), count, wornKey(prefix));
}
int worn(Kind kind, size_t count) { return worn(prefix(kind), count); }
void wear(std::string_view prefix, int index) { UniversalPlayerConstants::setShirt(wornKey(prefix), index); }
void wear(Kind kind, int index) { wear(prefix(kind), index); }

// The chosen ball lives in GameConstants under its own key, not under the Balls prefix that worn
// and wear would use.
int selectedBall(size_t count) {
  if (count == 0) return 0;
  return StoredIndex::pick(GameConstants::selectedBall(), count, keys::selectedBall);
}
void selectBall(int index) {
  GameConstants::updateSelectedBall(index);
  Prefs::Save();
}

bool isOwned(std::string_view prefix, int index) { return GameConstants::isItemUnlocked(ownedKey(prefix, index)); }
bool isOwned(Kind kind, int index) { return isOwned(prefix(kind), index); }
// The full customisation covers whatever prefix is asked for, balls included, although balls are
// not needed to earn it.
bool isOwnedOrFull(std::string_view prefix, int index) { return ownsFullCustomization() || isOwned(prefix, index); }
void own(std::string_view prefix, int index) { GameConstants::unlockItem(ownedKey(prefix, index)); }
void own(Kind kind, int index) { own(prefix(kind), index); }

bool ownsWholeCategory(std::string_view prefix) { return Prefs::GetInt(categoryKey(prefix), 0) == 1; }
bool ownsFullCustomization() { return ownsWholeCategory(kFullCustomization); }

void ownWholeCategory(std::string_view prefix) {
  // Keeps the category flag and the full flag that may follow from it in one save.
  Prefs::Transaction grant;
  Prefs::SetInt(categoryKey(prefix), 1);
  Prefs::Save();
  // Also ends the call when prefix is kFullCustomization itself, since its flag has just been set.
  if (ownsFullCustomization()) return;
  // The first dressable kind still missing ends the check. With shirts, shorts, skins and shoes
  // owned, adding hairs passes all five tests and sets the full flag.
  for (Kind k : kDressable)
    if (!ownsWholeCategory(items::prefix(k))) return;
  Prefs::SetInt(categoryKey(kFullCustomization), 1);
  Prefs::Save();
}

// Marks items 0 to count - 1 one by one as well as the category, because isOwned looks at the
// item's own flag and not at the category's.
void ownAll(std::string_view prefix, int count) {
  Prefs::Transaction grant;
  for (int i = 0; i < count; ++i) own(prefix, i);
  ownWholeCategory(prefix);
}

bool isKitOwned(int kit) { return GameConstants::isItemUnlocked(kitOwnedKey(kit)); }
void ownKit(int kit) { GameConstants::unlockItem(kitOwnedKey(kit)); }

int panelAdsWatched(std::string_view panel) { return GameConstants::GetTotalWatchedAds(panel); }
void setPanelAdsWatched(std::string_view panel, int n) { GameConstants::SetTotalWatchedAds(panel, n); }
int panelAdsShown(std::string_view panel) { return Prefs::GetInt(panel, 0); }
// Sets the value without saving, unlike setSelectedHair and setHairBought; a caller that needs it
// stored at once has to save.
void setPanelAdsShown(std::string_view panel, int n) { Prefs::SetInt(panel, n); }

int selectedHair(int model, size_t count) {
  if (count == 0) return 0;
  return StoredIndex::pick(Prefs::GetInt(selectedHairKey(model), 0), count, selectedHairKey(model));
}
void setSelectedHair(int model, int index) {
  Prefs::SetInt(selectedHairKey(model), index);
  Prefs::Save();
}
// The flag belongs to the model, not to a hair style: one purchase marks the model whichever style
// is selected.
bool hairBought(int model) { return Prefs::GetInt(hairBoughtKey(model), 0) == 1; }
void setHairBought(int model) {
  Prefs::SetInt(hairBoughtKey(model), 1);
  Prefs::Save();
}

bool offerAvailable() { return GameConstants::getSpecialOfferStatus(); }

}  // namespace items
