// The shop widgets: centring a list entry, the dressable squad model and the turntable.
#include <gtest/gtest.h>

#include "../host/scroll_list.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/prefs.h"
#include "menus/CenterScrollerItem.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/RotatePlayer.h"
#include "menus/TexturesAssignScript.h"
#include "state/GameState.h"

using host::GameObject;

namespace {

// Preferences and game state are static and outlive a test, so they are reset before the first
// object is made; a kit or hair choice left by another test would otherwise dress the models here.
struct ShopWidgets : ::testing::Test {
  host::Engine e;
  ShopWidgets() {
    host::Prefs::reset();
    GameState::ResetStatics();
    host::Log::clear();
  }
  ~ShopWidgets() override { host::Prefs::reset(); }
};

}  // namespace

TEST_F(ShopWidgets, CentringAnEntryIsStableAndClampsAtTheEnds) {
  // Position 1 is the top of the list and 0 the bottom. Of the 800 units that do not fit in the
  // view, 450 have to scroll past to centre row 5, which gives 1 - 450/800 = 0.4375.
  ScrollList list(10);
  CenterScrollerItem::ScrollToCenter(*list.scroll, list.rows[5], 1);
  EXPECT_NEAR(list.rowCentre(5), 0, 1e-3);
  const float once = list.scroll->verticalNormalizedPosition();
  EXPECT_NEAR(once, 1 - 450.f / 800, 1e-5);
  CenterScrollerItem::ScrollToCenter(*list.scroll, list.rows[5], 1);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), once, 1e-5) << "a centred entry stays put";

  // The last and first rows cannot reach the middle without scrolling past the content, so the
  // position stops at 0 and at 1.
  CenterScrollerItem::ScrollToCenter(*list.scroll, list.rows[9], 1);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0);
  CenterScrollerItem::ScrollToCenter(*list.scroll, list.rows[0], 1);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
  CenterScrollerItem::ScrollToCenter(*list.scroll, nullptr, 1);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ShopWidgets, ScrollDistancesAreZeroWhenNothingIsHidden) {
  ScrollList tall(10), fitting(2);
  // The second argument picks the axis, 1 for vertical and 0 for horizontal. Ten rows hide 800
  // units of height, so a distance of 400 becomes 400/800 = 0.5. With no hidden length the result
  // is 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(CenterScrollerItem::NormalizeScrollDistance(*tall.scroll, 1, 400), 0.5f);
  EXPECT_FLOAT_EQ(CenterScrollerItem::NormalizeScrollDistance(*tall.scroll, 0, 400), 0) << "as wide as the view";
  EXPECT_FLOAT_EQ(CenterScrollerItem::NormalizeScrollDistance(*fitting.scroll, 1, 400), 0);
  CenterScrollerItem::ScrollToCenter(*fitting.scroll, fitting.rows[1], 1);
  EXPECT_FLOAT_EQ(fitting.scroll->verticalNormalizedPosition(), 1) << "nothing to scroll: unchanged";
  host::Bounds none = CenterScrollerItem::TransformBoundsTo(nullptr, tall.scroll->transform());
  EXPECT_EQ(none.size(), host::Vector3{});
}

TEST_F(ShopWidgets, ASquadModelWearsTheStoredKitAndItsBoughtHair) {
  auto* storeObject = GameObject::Create("Store");
  auto& store = storeObject->AddComponent<TexturesAssignScript>();
  for (int i = 0; i < 3; ++i) {
    store.shirts.push_back(host::makeTexture("Shirt" + std::to_string(i), 8, 8));
    store.shorts.push_back(host::makeTexture("Short" + std::to_string(i), 8, 8));
    store.shoes.push_back(host::makeTexture("Shoe" + std::to_string(i), 8, 8));
  }
  // The store has three textures of each kind, indexed 0 to 2. Shirt 2 is taken as stored, shorts
  // 18 falls back to entry 0, and the shoes, with nothing stored, also come out as entry 0.
  host::Prefs::SetInt("ShirtPanel_", 2);
  host::Prefs::SetInt("ShortPanel_", 18);  // beyond the table
  // The digit at the end of these keys is the model object's name. Players 3 and 4 have both
  // selected hair 2, but SetHairFirstTime is stored for 3 alone, and that flag decides whether the
  // selection is applied.
  host::Prefs::SetInt("SelectedHair3", 2);
  host::Prefs::SetInt("SelectedHair4", 2);
  host::Prefs::SetInt("SetHairFirstTime3", 1);

  struct Made {
    PlayerCustomizationProperities* model;
    std::vector<GameObject*> hair;
  };
  // The builder lambda fills m while Instantiate runs, so m and p must both still be alive at that
  // call. Every model gets materials of its own; shared ones would show the textures of whichever
  // model was dressed last.
  auto make = [](const char* name) {
    Made m;
    host::Prefab p{name, [&](GameObject& g) {
                     m.model = &g.AddComponent<PlayerCustomizationProperities>();
                     m.model->mat_shirt = host::makeMaterial("shirt");
                     m.model->mat_short = host::makeMaterial("short");
                     m.model->mat_Shoe = host::makeMaterial("shoe");
                     for (int i = 0; i < 3; ++i) {
                       m.hair.push_back(GameObject::Create("Hair" + std::to_string(i), &g.transform()));
                       m.model->hairstyles.push_back(m.hair.back());
                     }
                   }};
    host::Instantiate(p);
    return m;
  };
  auto shown = [](const Made& m) {
    std::vector<bool> out;
    for (auto* h : m.hair) out.push_back(h->activeSelf());
    return out;
  };
  Made bought = make("3"), notBought = make("4"), unnamed = make("Model");
  EXPECT_EQ(bought.model->mat_shirt->mainTexture()->name, "Shirt2");
  EXPECT_EQ(bought.model->mat_short->mainTexture()->name, "Short0");
  EXPECT_EQ(bought.model->mat_Shoe->mainTexture()->name, "Shoe0");
  EXPECT_EQ(shown(bought), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(shown(notBought), (std::vector<bool>{true, true, true})) << "authored hair until one is bought";
  EXPECT_EQ(shown(unnamed), (std::vector<bool>{true, true, true}));
}

TEST_F(ShopWidgets, TheTurntableTurnsOnceWhenOneFingerTouchesDown) {
  auto& turn = GameObject::Create("Turntable")->AddComponent<RotatePlayer>();
  // One frame passes before the touch, so the component is already running when the finger goes
  // down.
  e.step(0.1);
  auto angle = [&] { return turn.transform().localEulerAngles().y; };
  host::Input::touchDown(0, {10, 10});
  e.step(0.1);
  // The turn is -0.5 degrees, which the Euler angle reports as 359.5.
  EXPECT_NEAR(angle(), 360 - 0.5f, 1e-3) << "speed 1 x 0.1 s x 5 degrees, turned the other way";
  e.step(0.1);
  e.step(0.1);
  EXPECT_NEAR(angle(), 360 - 0.5f, 1e-3) << "a held finger turns it once";
  host::Input::touchUp(0);
  e.step(0.1);
  // Both fingers land between the same two steps, so the turntable never sees a frame with just
  // one of them down.
  host::Input::touchDown(1, {10, 10});
  host::Input::touchDown(2, {20, 20});
  e.step(0.1);
  EXPECT_NEAR(angle(), 360 - 0.5f, 1e-3) << "two fingers do not turn it";
}
