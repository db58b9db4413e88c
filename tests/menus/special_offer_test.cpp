/*
 * Checks the special offer shown after a match: which screen follows it, what a claim paid for
 * with a rewarded ad stores, and what happens when no reward comes. The next screen is worked out
 * from the static game mode and match result, so a test sets those before it opens or closes the
 * offer. A claim goes through the scripted ad service and needs engine time to be answered. The
 * fixture supplies the factory, the ad service and the button presses.
 */
#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "host/prefs.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/SpecialOffermenu.h"
#include "services/AdConstants.h"
#include "state/GameConstants.h"
#include "state/CustomizationItems.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"

using host::GameObject;
using host::Prefs;
using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;
using Show = host::ScriptedAdMediation::Show;

namespace {
struct OfferTest : ExtrasFixture {
  GameObject& offer() { return open(factory->specialOfferPanel); }
};
}  // namespace

TEST_F(OfferTest, ContinuesToTheScreenAfterAMatchOfTheMode) {
  struct Case {
    Mode mode;
    Winner winner;
    bool matchWin;
    const char* next;  // "" for none
  };
  // A win leads to a coin screen and other results to a match-end screen, with a separate pair for
  // the World Cup. matchWin counts as a win even when winner says AI. League and training each
  // have one screen here, and NONE and TUTORIAL have none even after a win.
  const Case cases[] = {
      {Mode::SUDDEN_DEATH, Winner::AI, false, "matchendLeague"},
      {Mode::QUICK_MATCH, Winner::PLAYER, false, "CollectCoins"},
      {Mode::QUICK_MATCH, Winner::DRAW, false, "matchendQuick"},
      {Mode::QUICK_MATCH, Winner::AI, true, "CollectCoins"},
      {Mode::WORLDMAP, Winner::AI, false, "matchendQuick"},
      {Mode::PENALTY, Winner::PLAYER, false, "CollectCoins"},
      {Mode::WORLDCUP, Winner::PLAYER, false, "WCMatchCollectCoins"},
      {Mode::WORLDCUP, Winner::DRAW, false, "WCMatchEndMenuManager"},
      {Mode::QUARTERFINAL, Winner::AI, false, "WCMatchEndMenuManager"},
      {Mode::LEAGUE, Winner::AI, false, "UILeagueSummary"},
      {Mode::TRAINING, Winner::PLAYER, false, "challengeInGameDialogue"},
      {Mode::NONE, Winner::PLAYER, false, ""},
      {Mode::TUTORIAL, Winner::PLAYER, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + c.next);
    GameModeManager::mode = c.mode;
    GameConstants::winner = c.winner;
    GameConstants::matchWin = c.matchWin;
    EXPECT_EQ(SpecialOffermenu::nextScreen(), c.next);
  }
  // The close button follows the table and closes the offer.
  GameModeManager::mode = Mode::LEAGUE;
  GameObject& o = offer();
  // A plain pointer would dangle once the offer is destroyed; the Ref can still be asked whether
  // its object is alive.
  host::Ref<GameObject> ref(&o);
  press(o, "OfferCloseButton");
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_TRUE(host::Find(factory->UILeagueSummary->name));
  EXPECT_TRUE(items::offerAvailable()) << "closing takes nothing";
}

TEST_F(OfferTest, AClaimWearsTheSpecialKitAndOwnsNothing) {
  GameModeManager::mode = Mode::QUICK_MATCH;
  GameConstants::winner = Winner::PLAYER;
  GameObject& o = offer();
  auto& menu = *o.GetComponent<SpecialOffermenu>();
  // The model on show wears the special textures before anything is claimed, as a preview.
  auto* model = menu.players[menu.currentSelectedPlayer].get();
  EXPECT_EQ(model->mat_shirt->mainTexture(), factory->SpecialshirtsTextures);
  EXPECT_EQ(model->mat_Shoe->mainTexture(), factory->SpecialshoesTextures);
  nextRewarded();
  press(o, "OfferClaimButton");
  // Both presses come before the engine runs, so the ad has not answered yet. If the second one
  // counted, the reward would open a second CollectCoins screen and the count below would be 2.
  press(o, "OfferClaimButton");  // a second press before the ad answers
  e.run(2);
  EXPECT_EQ(Prefs::GetInt("OfferAvail"), 1);
  // A worn item is the number stored under the bare panel key; an owned item has a key of its own
  // with the number appended, such as ShirtPanel_18.
  EXPECT_EQ(Prefs::GetInt("ShirtPanel_"), 18);
  for (const char* key : {"ShortPanel_", "ShoePanel_", "SkinPanel_"}) EXPECT_EQ(Prefs::GetInt(key), 1) << key;
  EXPECT_FALSE(Prefs::HasKey("ShirtPanel_18")) << "worn, not owned";
  EXPECT_EQ(host::FindObjectsOfType<SpecialOffermenu>().size(), 0u);
  int panels = 0;
  for (GameObject* g : host::SceneManager::GetActiveScene().GetRootGameObjects()) panels += g->name() == factory->CollectCoins->name;
  EXPECT_EQ(panels, 1) << "one reward opens one screen";
  // The claim has also saved the preferences, so nothing is left pending if the game closes now.
  EXPECT_FALSE(Prefs::dirty());
}

TEST_F(OfferTest, NoRewardGrantsNothingAndTheOfferStays) {
  GameModeManager::mode = Mode::QUICK_MATCH;
  GameObject& o = offer();
  host::Ref<GameObject> ref(&o);
  nextRewarded(Show::Skipped);
  press(o, "OfferClaimButton");
  e.run(2);
  EXPECT_TRUE(alive(ref));
  EXPECT_TRUE(items::offerAvailable());
  EXPECT_FALSE(Prefs::HasKey("ShirtPanel_"));
  // A reward of another screen's ad after the close reaches no offer.
  press(o, "OfferCloseButton");
  e.step(1.0 / 60);
  nextRewarded();
  // This ad is requested from the service directly and does pay out. A subscription left behind by
  // the closed offer would store the kit at this point.
  adService->ShowRewardedAd();
  e.run(2);
  EXPECT_FALSE(Prefs::HasKey("ShirtPanel_"));
}

TEST_F(OfferTest, ImprovingAllSkillsStoresEightyForTheSquadPlayer) {
  UniversalPlayerConstants::playerIndex = 4;
  // The method is called without an ad. It writes under the current playerIndex, so index 4 gives
  // keys starting with 4_.
  offer().GetComponent<SpecialOffermenu>()->ImproveAllSkills();
  EXPECT_EQ(Prefs::GetFloat("4_Speed"), 80);
  EXPECT_EQ(Prefs::GetFloat("4_Attack"), 80);
  EXPECT_EQ(Prefs::GetFloat("4_Power"), 80);
}
