// How the ladder's free-kick levels reach their scene.
#include "menus/KickOffRouting.h"
#include "modes/ChallengeLadder.h"
#include "modes/PenaltyLevel.h"
#include "practice_fixture.h"
#include "presentation/EndCutScene.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using Mode = GameModeManager::GameMode;

namespace {
struct FreeKickRoute : PracticeFixture {
  void SetUp() override { ASSERT_TRUE(boot("MainMenuScene", "Header")); }
};
}  // namespace

TEST_F(FreeKickRoute, TheFreeKickLevelsSitWhereTheirVariantIsWhatTheyAsk) {
  for (int i = 0; i < ChallengeLadder::size(); ++i) {
    const MayhemLevel* level = ChallengeLadder::at(i);
    EXPECT_EQ(PenaltyLevel::playsFreeKick(level), i == 7 || i == 11) << i;
  }
  EXPECT_TRUE(dynamic_cast<const PenaltyLevel*>(ChallengeLadder::at(7))->freekickHurdles) << "past a wall";
  EXPECT_FALSE(PenaltyLevel::playsFreeKick(ChallengeLadder::at(2))) << "a penalty level stays a penalty";
}

TEST_F(FreeKickRoute, AFreeKickLevelLeadsInLikeAPenaltyIntoItsOwnSceneWithItsVariant) {
  GameModeManager::mode = Mode::WORLDMAP;
  GameConstants::SetCurrentChallengeToPlay(7);
  ControllerScript::team2 = 2;  // a country of the map
  const KickOffRouting::Route kickOff = KickOffRouting::current(KickOffRouting::Entry::KickOff);
  EXPECT_EQ(kickOff.kind, KickOffRouting::Route::Kind::CutScene);
  EXPECT_EQ(kickOff.cutScene, CutSceneStates::Penalty);
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::WORLDMAP, ChallengeLadder::at(7)), EndCutScene::Next::FreeKick);
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::WORLDMAP, ChallengeLadder::at(2)), EndCutScene::Next::Penalty);
  EXPECT_EQ(EndCutScene::Route(CutSceneStates::Penalty, Mode::PENALTY, nullptr), EndCutScene::Next::Penalty);
  host::Prefs::SetInt("PenaltyCutSceneShowed", 1);
  const KickOffRouting::Route start = KickOffRouting::current(KickOffRouting::Entry::StartGame);
  ASSERT_EQ(start.kind, KickOffRouting::Route::Kind::Scene);
  EXPECT_EQ(start.scene, KickOffRouting::Scene::FreeKick);
  ASSERT_TRUE(KickOffRouting::follow(start));
  for (int i = 0; i < 500 && !host::Find("FreeKickInput"); ++i) step();
  ASSERT_TRUE(host::Find("FreeKickInput"));
  EXPECT_EQ(ControllerScript::team2, 7) << "the variant follows the level, not the map's country";
}
