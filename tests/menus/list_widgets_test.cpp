// The list card and the counting label.
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/ui/ui.h"
#include "menus/Cards.h"
#include "menus/itemsPriceMenu.h"
#include "presentation/CountingLabelScript.h"

using host::GameObject;

namespace {
// Wires by hand the parts a card template would supply. The price starts as "old" so a test can
// tell whether it was written, and hasPrice keeps its default for the caller to change. The
// objects live in the engine, so a test creates its host::Engine first.
Cards& makeCard(bool withTick = true) {
  GameObject* g = GameObject::Create("Card");
  auto& card = g->AddComponent<Cards>();
  card.level_TitleText = &GameObject::Create("Title", &g->transform())->AddComponent<host::Text>();
  card.level_Button = &GameObject::Create("Button", &g->transform())->AddComponent<host::Button>();
  card.level_LockObject = GameObject::Create("Lock", &g->transform());
  card.levelDoneTick = GameObject::Create("Tick", &g->transform());
  card.hasTickImg = withTick;
  card.PriceText = &GameObject::Create("Price", &g->transform())->AddComponent<host::Text>();
  card.PriceText->setText("old");
  return card;
}
}  // namespace

// Lists reuse their cards, so the same card is filled twice. The second fill must replace the
// click action, not add to it: one press then records just 4, the number given with "Stadium B".
TEST(ListCard, FillsTitleLockTickAndPriceAndKeepsOneClickAction) {
  host::Engine e;
  Cards& card = makeCard();
  std::vector<int> clicked;
  card.hasPrice = true;
  card.SetLevelCardValues("Stadium A", 1, nullptr, [&](int n) { clicked.push_back(n); }, true, true, 200);
  card.SetLevelCardValues("Stadium B", 4, nullptr, [&](int n) { clicked.push_back(n); }, false, false, 0);
  EXPECT_EQ(card.level_TitleText->text(), "Stadium B");
  EXPECT_FALSE(card.level_LockObject->activeSelf());
  EXPECT_FALSE(card.levelDoneTick->activeSelf());
  EXPECT_EQ(card.PriceText->text(), "200") << "price 0 keeps the text";
  EXPECT_EQ(card.level_Button->onClick.listenerCount(), 1);
  card.level_Button->Press();
  EXPECT_EQ(clicked, std::vector<int>{4});

  Cards& plain = makeCard(false);
  // The tick is turned off by hand because the call below passes true for both of its switches; a
  // card that ignored hasTickImg would turn it on again.
  plain.levelDoneTick->SetActive(false);
  plain.SetLevelCardValues("Level", 2, nullptr, nullptr, true, true, 70);
  EXPECT_FALSE(plain.levelDoneTick->activeSelf()) << "a card without a tick never changes it";
  EXPECT_EQ(plain.PriceText->text(), "old") << "no price on this card";
  EXPECT_TRUE(plain.level_LockObject->activeSelf());
}

// The label counts up from 0 whatever its text was. With ending 40 the first step shows 1, 38 more
// frames show 39, and the last 10 reach 40 and stay there. With ending 0 it shows 0 at once and
// must not run past it.
TEST(CountingLabel, CountsOneStepPerFrameAndStops) {
  for (int ending : {0, 40}) {
    SCOPED_TRACE(ending);
    host::Engine e;
    GameObject* g = GameObject::Create("Coins");
    auto& text = g->AddComponent<host::Text>();
    text.setText("40");
    g->AddComponent<CountingLabelScript>().endingValue = ending;
    e.step(1.0 / 60);  // starts, then the first step
    EXPECT_EQ(text.text(), ending == 0 ? "0" : "1");
    e.runFrames(ending == 0 ? 5 : 38);
    EXPECT_EQ(text.text(), ending == 0 ? "0" : "39");
    e.runFrames(10);
    EXPECT_EQ(text.text(), std::to_string(ending));
  }
}

// The bound belongs to each table: 10 is outside the enemy prices but is a valid gym level costing
// 500. A negative index must be refused as well.
TEST(PriceTables, LookupsStayInsideTheirTable) {
  EXPECT_EQ(itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, 1), 400);
  EXPECT_EQ(itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, 9), 0);
  EXPECT_FALSE(itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, 10));
  EXPECT_FALSE(itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, -1));
  EXPECT_EQ(itemsPriceMenu::priceAt(itemsPriceMenu::playerGymUpgradeLevel, 10), 500);
}
