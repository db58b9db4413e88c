// The free-kick challenge: the variant by the opponent index (shoot, keep, shoot past a wall, or
// the flick duel), the keeper's level and the camera 0.1 s after the start, the computer's shots
// of the keeping variant, a running clock and the pause button.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/render.h"

class FreeKickManager : public host::Behaviour {
 public:
  enum class FreeKickState { OnlyShoot = 0, OnlySave = 1, ShootWithHurdles = 2, ShootAndSave = 3, GameOver = 4 };

  static host::Ref<FreeKickManager> share;
  static int playerTurnsCount, oponentTurnsCount;

  FreeKickState state = FreeKickState::OnlyShoot;
  int timeFactor = 1;
  float timeMatch = 0;
  int minutes = 0, seconds = 0;
  float TRANSFORM_TIME = 5;
  host::Ref<host::Text> matchTime;
  host::Ref<host::GameObject> FootballCore;
  host::Ref<host::GameObject> playerKick;
  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::Text> team1Name, team2Name;
  host::SpriteRef success, fail;
  std::vector<host::Ref<host::Image>> ScorePlayer, ScoreOponent;
  host::Ref<host::Text> team1Score, team2Score;
  host::MaterialRef playerMat, wallMat;
  host::Ref<host::GameObject> GoalFx, LossFx, TryAgain, Excellent;
  host::Ref<host::GameObject> midChallengeInstructions;
  host::Ref<host::Text> midChallengeInstructionsText;

  FreeKickManager();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void changeState();
  void settingState();
  void SelectAllTextures();
  void SetState(FreeKickState s) { state = s; }
  FreeKickState GetState() const { return state; }
  void LevelSet();
  void DoShootAI();
  void pauseButtonClicked();
  void disbaleMidChallenge();

  static void ResetStatics();
};
