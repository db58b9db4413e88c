// How the ladder's free-kick levels reach their scene.
#include "menus/KickOffRouting.h"
#include "modes/PenaltyLevel.h"
#include "practice_fixture.h"
#include "presentation/EndCutScene.h"
#include "shell/ChallengeLadder.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using Mode = GameModeManager::GameMode;

namespace {
struct FreeKickRoute : PracticeFixture {
  void SetUp() override { ASSERT_TRUE(boot("MainMenuScene", "Header")); }
};
}  // namespace

// Ties the text the player reads to the variant played: a statement with "wall" gives 7, otherwise
// one with "duel" gives 11, and the rest give 0. The hurdles flag of a penalty level has to agree
// with the same text.
TEST_F(FreeKickRoute, EveryLevelThatPromisesFreeKicksPlaysTheVariantItAsks) {
  for (int i = 0; i < ChallengeLadder::size(); ++i) {
    const MayhemLevel* level = ChallengeLadder::at(i);
    SCOPED_TRACE(level->statement);
    const bool wall = level->statement.find("wall") != std::string::npos;
    const bool duel = level->statement.find("duel") != std::string::npos;
    EXPECT_EQ(PenaltyLevel::freeKickVariantOf(level), wall ? 7 : duel ? 11 : 0);
    if (auto* p = dynamic_cast<const PenaltyLevel*>(level)) {
      EXPECT_EQ(p->freekickHurdles, wall);
    }
  }
}

TEST_F(FreeKickRoute, AFreeKickLevelLeadsInLikeAPenaltyIntoItsOwnSceneWithItsVariant) {
  GameModeManager::mode = Mode::WORLDMAP;
  GameConstants::SetCurrentChallengeToPlay(7);
  ControllerScript::team2 = 2;  // a country of the map
  const KickOffRouting::Route kickOff = KickOffRouting::current(KickOffRouting::Entry::KickOff);
  EXPECT_EQ(kickOff.kind, KickOffRouting::Route::Kind::CutScene);
  EXPECT_EQ(kickOff.cutScene, CutSceneStates::Penalty);
  // The cut scene is the same for both kinds; the level decides what follows it, and outside the
  // map no level is needed.
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::WORLDMAP, ChallengeLadder::at(7)), EndCutScene::Next::FreeKick);
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::WORLDMAP, ChallengeLadder::at(2)), EndCutScene::Next::Penalty);
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::PENALTY, nullptr), EndCutScene::Next::Penalty);
  // With the cut scene marked as shown, starting the game leads straight to the scene.
  host::Prefs::SetInt("PenaltyCutSceneShowed", 1);
  const KickOffRouting::Route start = KickOffRouting::current(KickOffRouting::Entry::StartGame);
  ASSERT_EQ(start.kind, KickOffRouting::Route::Kind::Scene);
  EXPECT_EQ(start.scene, KickOffRouting::Scene::FreeKick);
  ASSERT_TRUE(KickOffRouting::follow(start));
  // The scene takes a number of steps to come up, so its input object is awaited, for at most 500
  // steps.
  for (int i = 0; i < 500 && !host::Find("FreeKickInput"); ++i) step();
  ASSERT_TRUE(host::Find("FreeKickInput"));
  EXPECT_EQ(ControllerScript::team2, 7) << "the variant follows the level, not the map's country";
  // A later wall level plays the same variant.
  GameConstants::SetCurrentChallengeToPlay(16);
  // Set to something other than 7, so the 7 below can only come from the loading call.
  ControllerScript::team2 = 16;
  ControllerScript::LoadFreeKickScene();
  EXPECT_EQ(ControllerScript::team2, 7);
}
