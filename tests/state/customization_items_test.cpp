// The customisation item model: stored keys, the guarded worn-index reader, ownership and the
// whole-category and full-customisation flags.
#include <cstdio>
#include <string>
#include <vector>

#include "host/prefs.h"
#include "state/CustomizationItems.h"
#include "state_fixture.h"

using host::Prefs;
using items::Kind;

namespace {
class CustomizationItems : public StateTest {};
}  // namespace

TEST_F(CustomizationItems, KeysAreTheStoredSpellingsWithZeroBasedItemNumbers) {
  struct Case {
    Kind kind;
    const char* prefix;
    const char* panel;
  };
  const Case cases[] = {{Kind::Shirts, "ShirtPanel_", "ShirtPanel"},    {Kind::Shorts, "ShortPanel_", "ShortPanel"},
                        {Kind::Shoes, "ShoePanel_", "ShoePanel"},       {Kind::Skins, "SkinPanel_", "SkinPanel"},
                        {Kind::Hairs, "HairPanel_", "HairPanel"},       {Kind::Balls, "FootBallPenal_", "FootBallPenal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(items::prefix(c.kind), c.prefix);
    EXPECT_EQ(items::panelName(c.kind), c.panel);
    // The lookup accepts the prefix with its trailing underscore as well as the bare panel name,
    // and both must lead to the same kind.
    EXPECT_EQ(items::kindOf(c.prefix), c.kind);
    EXPECT_EQ(items::kindOf(c.panel), c.kind);
    EXPECT_EQ(items::prefixOfPanel(c.panel), c.prefix);
    items::own(c.kind, 0);
    EXPECT_EQ(Prefs::GetInt(std::string(c.prefix) + "0"), 1) << "the first item is number 0";
  }
  // A panel that is not one of the six kinds gives an empty result and does not fall back to a
  // default kind.
  EXPECT_FALSE(items::kindOf("LogoPanel"));
  EXPECT_EQ(items::categoryKey("ShirtPanel_"), "all_ShirtPanel_");
  EXPECT_EQ(items::panelAdsKey("ShirtPanel"), "WatchedAd_ShirtPanel");
  EXPECT_EQ(items::selectedHairKey(3), "SelectedHair3");
  EXPECT_EQ(items::hairBoughtKey(3), "SetHairFirstTime3");
  EXPECT_EQ(items::kitOwnedKey(5), "kit_5");
}

TEST_F(CustomizationItems, AWornIndexOutsideItsTablePicksTheFirstItem) {
  struct Case {
    int stored;
    size_t count;
    int read;
  };
  // Valid numbers run from 0 to count - 1: a stored 18 reads as 0 in a table of 18 but as 18 in a
  // table of 19. With an empty table the answer is still 0, so the caller must not use it as an
  // index there.
  const Case cases[] = {{0, 18, 0}, {17, 18, 17}, {18, 18, 0}, {18, 19, 18}, {-1, 18, 0}, {1000, 18, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored * 100 + static_cast<int>(c.count));
    Prefs::SetInt("ShirtPanel_", c.stored);
    Prefs::SetInt("selectedBall", c.stored);
    EXPECT_EQ(items::worn(Kind::Shirts, c.count), c.read);
    EXPECT_EQ(items::selectedBall(c.count), c.read);
  }
  Prefs::SetInt("ShirtPanel_", 18);
  std::vector<int> table(18);
  // The result points into the caller's table, so it is valid only as long as that table is.
  EXPECT_EQ(items::wornEntry(table, Kind::Shirts), &table[0]);
  EXPECT_TRUE(host::Log::contains("Stored ShirtPanel_ 18 is outside 0..17; using 0"));
  // Item 0 does not exist in an empty table, so the entry lookup gives null.
  EXPECT_EQ(items::wornEntry(std::vector<int>{}, Kind::Shirts), nullptr);
}

TEST_F(CustomizationItems, TheFullCustomisationFlagFollowsTheFifthDressableKind) {
  // Four categories are owned, but only shirts, shorts and skins count towards the full flag.
  for (Kind k : {Kind::Shirts, Kind::Shorts, Kind::Skins, Kind::Balls}) items::ownWholeCategory(items::prefix(k));
  EXPECT_FALSE(items::ownsFullCustomization()) << "balls do not count";
  EXPECT_FALSE(items::isOwnedOrFull("HairPanel_", 4));
  // Owns numbers 0 to 2 and also counts shoes as a complete category, the fourth of five. That is
  // why hair alone sets the full flag further down.
  items::ownAll("ShoePanel_", 3);
  EXPECT_TRUE(items::isOwned(Kind::Shoes, 2));
  EXPECT_FALSE(items::isOwned(Kind::Shoes, 3));
  EXPECT_FALSE(items::ownsFullCustomization());
  items::ownWholeCategory("HairPanel_");
  EXPECT_TRUE(items::ownsFullCustomization());
  EXPECT_EQ(Prefs::GetInt("all_FullCustomization_"), 1);
  EXPECT_TRUE(items::isOwnedOrFull("HairPanel_", 4)) << "every item counts as owned";
  EXPECT_FALSE(items::isOwned("HairPanel_", 4)) << "its own key stays as it was";
}

TEST_F(CustomizationItems, WritesReachTheDiskAtOnceExceptTheAdCounters) {
  const std::string file = ::testing::TempDir() + "customization_items_prefs.txt";
  // Removes what an earlier run may have left, which could otherwise satisfy the checks after
  // reopening.
  std::remove(file.c_str());
  Prefs::open(file);
  items::wear(Kind::Shorts, 4);
  items::own(Kind::Shorts, 4);
  items::selectBall(2);
  items::setSelectedHair(1, 3);
  items::setHairBought(1);
  items::ownKit(7);
  // The counters are set last on purpose: a later call that saves the store could carry them to
  // disk as well.
  items::setPanelAdsWatched("ShirtPanel", 2);
  items::setPanelAdsShown("ShirtPanel", 2);
  // No explicit save comes before this, so only what the setters wrote themselves survives; the
  // two counters read back as 0.
  Prefs::reset();
  Prefs::open(file);
  EXPECT_EQ(items::worn(Kind::Shorts, 18), 4);
  EXPECT_TRUE(items::isOwned(Kind::Shorts, 4));
  EXPECT_EQ(items::selectedBall(8), 2);
  EXPECT_EQ(items::selectedHair(1, 6), 3);
  EXPECT_TRUE(items::hairBought(1));
  EXPECT_TRUE(items::isKitOwned(7));
  EXPECT_EQ(items::panelAdsWatched("ShirtPanel"), 0);
  EXPECT_EQ(items::panelAdsShown("ShirtPanel"), 0);
}
