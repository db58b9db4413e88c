// The customisation items: shirts, shorts, shoes, skins, hair styles and balls. Every stored key of
// an item (worn item, ownership, whole-category and full-customisation flags, the whole-panel ad
// counters, per-player hair, the kit numbers) is built here, and every worn or selected index is read
// here, guarded against the table it picks from.
//
// Ownership numbers are 0-based item indices in every shop: the item at index i of a kind is owned
// when prefix + i holds 1. Only the kit picker keeps its own 1-based "kit_" + n family.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace items {

enum class Kind { Shirts, Shorts, Shoes, Skins, Hairs, Balls };
inline constexpr Kind kAllKinds[] = {Kind::Shirts, Kind::Shorts, Kind::Shoes, Kind::Skins, Kind::Hairs, Kind::Balls};

// The key prefix of a kind: "ShirtPanel_", "ShortPanel_", "ShoePanel_", "SkinPanel_", "HairPanel_",
// "FootBallPenal_".
std::string_view prefix(Kind kind);
// The customisation shop's panel name of a kind: the prefix without its "_".
std::string_view panelName(Kind kind);
// The kind named by a prefix or a panel name; nothing for a name the game does not know.
std::optional<Kind> kindOf(std::string_view prefixOrPanel);
// A panel name's key prefix: the name followed by "_".
std::string prefixOfPanel(std::string_view panel);

// --- keys ---
std::string wornKey(std::string_view prefix);
std::string ownedKey(std::string_view prefix, int index);
std::string categoryKey(std::string_view prefix);
inline constexpr std::string_view kFullCustomization = "FullCustomization_";
std::string panelAdsKey(std::string_view panel);  // "WatchedAd_" + panel
std::string selectedHairKey(int model);
std::string hairBoughtKey(int model);
std::string kitOwnedKey(int kit);  // kit numbers from 1

// --- worn items ---
// The worn index of a kind for a table of count entries: a stored index outside 0..count-1 reads as
// 0 with a warning (an empty table reads 0).
int worn(std::string_view prefix, size_t count);
int worn(Kind kind, size_t count);
// Stores and saves the worn index.
void wear(std::string_view prefix, int index);
void wear(Kind kind, int index);
// The match ball ("selectedBall"), guarded like a worn index.
int selectedBall(size_t count);
void selectBall(int index);

// The table entry of the worn item (nothing for an empty table).
template <class T>
const T* wornEntry(const std::vector<T>& table, Kind kind) {
  if (table.empty()) return nullptr;
  return &table[static_cast<size_t>(worn(kind, table.size()))];
}
template <class T>
const T* selectedBallEntry(const std::vector<T>& table) {
  if (table.empty()) return nullptr;
  return &table[static_cast<size_t>(selectedBall(table.size()))];
}

// --- ownership ---
bool isOwned(std::string_view prefix, int index);
bool isOwned(Kind kind, int index);
// Owned, or every item counts as owned through the full-customisation flag.
bool isOwnedOrFull(std::string_view prefix, int index);
void own(std::string_view prefix, int index);  // stores 1 and saves
void own(Kind kind, int index);
bool ownsWholeCategory(std::string_view prefix);
bool ownsFullCustomization();
// Sets the whole-category flag; once the five dressable kinds (not balls) all have theirs, the
// full-customisation flag follows.
void ownWholeCategory(std::string_view prefix);
// Owns items 0..count-1 and sets the whole-category flag.
void ownAll(std::string_view prefix, int count);
bool isKitOwned(int kit);
void ownKit(int kit);

// --- whole-panel ad counters (written without a save) ---
int panelAdsWatched(std::string_view panel);  // "WatchedAd_" + panel
void setPanelAdsWatched(std::string_view panel, int n);
int panelAdsShown(std::string_view panel);  // the bare panel name
void setPanelAdsShown(std::string_view panel, int n);

// --- per-player hair of the squad model at position m ---
int selectedHair(int model, size_t count);
void setSelectedHair(int model, int index);
bool hairBought(int model);
void setHairBought(int model);

// --- special offer ---
// True while the special offer is available ("OfferAvail" 0 or absent).
bool offerAvailable();

}  // namespace items
