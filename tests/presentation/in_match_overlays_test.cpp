// The goal banner, the goal indicator, the goal effects and the camera shake, and the two in-match
// dialogs.
#include "../match/match_fixture.h"

#include "host/physics/collider.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "modes/MatchLevel.h"
#include "presentation/ChallengeInstructionManager.h"
#include "presentation/MyGoalFX.h"
#include "state/GameModeManager.h"

using host::Vector3;

namespace {

struct Overlays : MatchFixture {
  void load() {
    loadMatch();
    frames(2);
  }
  host::Button& button(host::GameObject& root, const char* name) {
    return *root.transform().FindDeep(name)->gameObject().GetComponent<host::Button>();
  }
  host::GameObject& open(const host::PrefabRef& prefab) {
    host::GameObject* root = host::Instantiate(prefab);
    frames(1);
    return *root;
  }
};

}  // namespace

TEST_F(Overlays, GoalBannerShowsTheScorersSideAndFillsItsDial) {
  load();
  game->state = CoreGame::PLAYING;
  ControllerScript::team1Name = "Brazil";
  ball->playerName->setText("Rossi");
  ball->owner = nullptr;
  game->goalTrigger2->GetComponent<Goal>()->OnTriggerEnter(*ball->GetComponent<host::SphereCollider>());
  host::GameObject& banner = *game->goalHud;
  ASSERT_TRUE(banner.activeSelf());
  GoalHud& hud = *banner.GetComponent<GoalHud>();
  EXPECT_EQ(hud.countryNameLabel->text(), "Brazil");
  EXPECT_EQ(hud.totalGoalsLabel->text(), "1");
  EXPECT_EQ(hud.scorerName->text(), "Rossi");
  EXPECT_TRUE(hud.ballDial);
  frames(6);
  EXPECT_EQ(hud.Celebration->currentStateName(), "Hidden") << "the celebration starts 0.2 s in";
  frames(12);
  EXPECT_EQ(hud.Celebration->currentStateName(), "Celebrate");
  EXPECT_NEAR(hud.ball->fillAmount(), 1.5f * 18 / 60, 0.03f);
  // A goal with no name on the ball keeps the last scorer; a hidden banner empties its dial.
  ball->playerName->setText("");
  banner.SetActive(false);
  EXPECT_EQ(hud.ball->fillAmount(), 0);
  banner.SetActive(true);
  EXPECT_EQ(hud.scorerName->text(), "Rossi");
}

TEST_F(Overlays, GoalIndicatorPointsAtTheOpponentsGoalOnlyWhenItLiesThere) {
  load();
  host::GameObject& indicators = *game->goalIndicators;
  auto* arrow = indicators.transform().Find("Arrow")->gameObject().GetComponent<host::MeshRenderer>();
  // The player's side prepares its kick-off: the indicator is switched on.
  ASSERT_TRUE(indicators.activeSelf());
  seconds(0.6);
  EXPECT_TRUE(arrow->enabled()) << "from 0.5 s after it is switched on";
  seconds(3.8);
  EXPECT_TRUE(arrow->enabled());
  seconds(0.3);
  EXPECT_FALSE(arrow->enabled()) << "for 4 s";
  // In the second half the goal it lies towards is the player's own: once its first showing is over,
  // it stays hidden.
  game->SetupGameAfterHalf();
  game->scoredbylocal = false;
  game->state = CoreGame::PREPARE_TO_KICK_OFF;
  seconds(5);
  bool shown = false;
  for (int i = 0; i < 5 * 60; ++i) {
    frames(1);
    shown = shown || arrow->enabled();
  }
  EXPECT_FALSE(shown);
}

TEST_F(Overlays, GoalEffectsPlayAndTheShakeLeavesTheCameraWhereItsMoverPutIt) {
  load();
  MyGoalFX* fx = MyGoalFX::share.get();
  ASSERT_NE(fx, nullptr);
  game->state = CoreGame::PRE_GOAL;
  game->scoredbylocal = true;
  e.step(0.02);
  for (auto& p : fx->VFx) EXPECT_TRUE(p->isPlaying());
  fx->StopEffects();
  for (auto& p : fx->VFx) EXPECT_FALSE(p->isPlaying());
  // A shake while the camera is moved elsewhere: afterwards it is where it was moved, not back at its start.
  CameraShake* shake = CameraShake::myCameraShake.get();
  ASSERT_NE(shake, nullptr);
  host::Transform& cam = shake->transform();
  game->state = CoreGame::GAME_OVER;
  fx->Shake();
  frames(1);
  EXPECT_NE(shake->offset(), Vector3{});
  cam.setPosition(cam.position() + Vector3{5, 0, 0});
  Vector3 moved = cam.position() - shake->offset();
  frames(10);
  EXPECT_EQ(shake->offset(), Vector3{});
  EXPECT_TRUE(near(cam.position(), moved, 1e-4f)) << cam.position();
  EXPECT_GT((cam.position() - shake->startPos).magnitude(), 4);
}

TEST_F(Overlays, FoulDialogStopsTheMatchAndGivesAFreeKickOrARedCard) {
  load();
  game->state = CoreGame::PLAYING;
  host::GameObject& dialog = open(InstantiateMenuManager::mInstance->FreeKickDialog);
  EXPECT_EQ(host::Time::timeScale(), 0);
  button(dialog, "FreeKickButton").Press();
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_EQ(game->state, CoreGame::FREE_KICK);
  e.step(0.02);
  EXPECT_EQ(game->state, CoreGame::CORNER_CHASING);
  EXPECT_TRUE(GameConstants::FreeKickInfo);
  Player* taker = Player::of(game->candidateToThrowIn.get());
  ASSERT_NE(taker, nullptr);
  EXPECT_TRUE(taker->isOwn());
  EXPECT_TRUE(near(ball->transform().position(), game->freekickPosition1->position(), 1e-3f));
  frames(2);
  EXPECT_EQ(host::Find("FreeKickDialog"), nullptr) << "closed";
  // The red card sends the last toucher off and gives the ball to the opponents' receiver.
  game->state = CoreGame::PLAYING;
  game->lastTouched = &opp(4).gameObject();
  host::GameObject& second = open(InstantiateMenuManager::mInstance->FreeKickDialog);
  button(second, "RedCardButton").Press();
  EXPECT_FALSE(opp(4).gameObject().activeSelf());
  EXPECT_EQ(ball->owner.get(), &game->passed_opponent->gameObject());
  // With no footballer as the last toucher nobody is sent off.
  game->lastTouched = game->goalKeeperOwn;
  host::GameObject& third = open(InstantiateMenuManager::mInstance->FreeKickDialog);
  host::Log::clear();
  button(third, "RedCardButton").Press();
  EXPECT_TRUE(game->goalKeeperOwn->activeSelf());
  EXPECT_TRUE(host::Log::contains("nobody is sent off"));
  host::GameObject& fourth = open(InstantiateMenuManager::mInstance->FreeKickDialog);
  button(fourth, "CloseButton").Press();
  EXPECT_EQ(host::Time::timeScale(), 1);
}

TEST_F(Overlays, ChallengeInstructionNamesTheLevel) {
  auto level = std::make_shared<MatchLevel>();
  level->statement = "Score 2 goals";
  InstantiateMenuManager::mInstance->mayhemLevels = {level};
  GameConstants::SetCurrentChallengeToPlay(0);
  GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
  load();
  host::Time::setTimeScale(0);
  host::GameObject& dialog = open(InstantiateMenuManager::mInstance->ChallengeInstruction);
  auto* text = dialog.transform().FindDeep("Instructions")->gameObject().GetComponent<host::Text>();
  EXPECT_EQ(text->text(), "TRAINING LEVEL 1 :- [ Score 2 goals ]");
  button(dialog, "CloseButton").Press();
  EXPECT_EQ(host::Time::timeScale(), 1);
  // Without a level only its number is shown.
  CoreLevels::instance->cur_LevelLoaded = nullptr;
  EXPECT_EQ(ChallengeInstructionManager::instructionText(), "TRAINING LEVEL 1");
}
