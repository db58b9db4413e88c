// What the shops sell is what the match wears: the footballers' kit and the match ball.
#include "../match/match_fixture.h"
#include "host/render.h"
#include "host/ui/button.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"

namespace {

struct MatchWearsPurchases : MatchFixture {
  // Presses the first usable button with that name, so a name must not be usable on two open menus
  // at once. Finding none records a failure without ending the test.
  void tap(const std::string& name) {
    for (auto* b : host::FindObjectsOfType<host::Button>())
      if (b->gameObject().name() == name && b->usable()) {
        b->Press();
        return;
      }
    ADD_FAILURE() << "no usable button " << name;
  }
  // The one step lets the new menu wake and start before its buttons are tapped.
  void openAndStart(const char* field) {
    host::Instantiate(InstantiateMenuManager::mInstance->templateNamed(field));
    e.step(1.0 / 60);
  }
};

}  // namespace

// Buys shirt, shorts and ball through the menus, then loads the match in the same engine.
// Customization entries are labelled from 1, so "3" is shorts index 2, while "Lock4" is ball index
// 4 directly.
TEST_F(MatchWearsPurchases, TheBoughtShirtAndBallAreWornInTheMatch) {
  GameConstants::updateCoins(300, "test balance");
  openAndStart("UniversalPlayerCustomization");
  tap("6");  // shirt entry 6: item index 5
  tap("UnlockSprite");
  tap("ShortsTab");
  tap("3");
  tap("UnlockSprite");
  openAndStart("ballSelectionMenu");
  tap("Lock4");
  tap("UnlockButton");
  // These check the shop's side first: the three purchases cost 250 of the 300 coins. A failure
  // here stops the test before the match can be blamed.
  ASSERT_EQ(CoinLedger::balance(), 50);
  ASSERT_EQ(items::worn(items::Kind::Shirts, 19), 5);
  ASSERT_EQ(GameConstants::selectedBall(), 4);

  loadMatch();
  const TexturesAssignScript& store = *TexturesAssignScript::instance();
  ASSERT_EQ(game->players.size(), 10u);
  for (auto& footballer : game->players) {
    auto* body = footballer->GetComponentInChildren<host::SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    // Material slot 0 is the shirt and slot 1 the shorts, so the order of the materials on the
    // body matters.
    EXPECT_EQ(body->sharedMaterials()[0]->mainTexture(), store.shirts[5]) << footballer->name();
    EXPECT_EQ(body->sharedMaterials()[1]->mainTexture(), store.shorts[2]);
  }
  auto* ballLook = ball->GetComponent<host::MeshRenderer>();
  ASSERT_TRUE(ballLook);
  EXPECT_EQ(ballLook->sharedMaterial()->mainTexture(), store.Football[4]);
}

// The indices are stored directly, without buying, and before loadMatch() so that the match sees
// them. Shirt 18 has a texture and is used as it is; shorts 40 has none, so index 0 is worn.
TEST_F(MatchWearsPurchases, TheOfferShirtIsWornAndAnIndexBeyondEveryTableFallsBackToTheFirst) {
  host::Prefs::SetInt("ShirtPanel_", 18);  // the special offer's shirt
  host::Prefs::SetInt("ShortPanel_", 40);
  loadMatch();
  const TexturesAssignScript& store = *TexturesAssignScript::instance();
  EXPECT_EQ(game->playerMat->mainTexture(), store.shirts[18]);
  EXPECT_EQ(game->playerShortsMat->mainTexture(), store.shorts[0]);
}
