// The match ball: the one place where possession lives. Every frame it reads the stick and the
// pass and shoot flags, chooses the footballer the player controls and the opponent that presses;
// every physics step it keeps a held ball at its holder's feet, shows the holder's name and marker
// and refreshes the own side's receiver list. Its contacts play its sound and let a high ball
// pass through footballers.
#pragma once

#include <array>
#include <memory>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"
#include "host/render.h"

namespace host {
class AudioSource;
class Rigidbody;
class Text3D;
}  // namespace host

class CoreGame;
class Player;

class Ball : public host::Behaviour {
 public:
  static host::Ref<Ball> share;

  // Longest time the ball follows an animated object (a trick shot) before it flies on its own.
  static constexpr float kFollowLimit = 3;

  // --- possession and control ---
  host::Ref<host::GameObject> owner;
  host::Ref<host::GameObject> lastBallOwner;
  host::Ref<host::GameObject> inputPlayer;
  host::Ref<host::GameObject> lastInputPlayer;
  host::Ref<host::GameObject> controlPlayer;
  host::Ref<host::GameObject> lastCandidatePlayer;
  float timeToSelectAgain = 0;

  // --- input ---
  float fHorizontal = 0, fVertical = 0;
  bool bPassButton = false, bShootButton = false;
  bool pressiPhonePassButton = false, pressiPhoneShootButton = false;
  bool pressiPhoneShootButtonEnded = false;
  float timeShootButtonPressed = 0;
  bool triggerShoot = false;
  host::Ref<host::GameObject> powerButton;

  // --- actions in flight ---
  bool hasShoot = false;
  bool hasThrown = false;
  bool isPassing = false;
  host::Ref<host::Transform> passingDest;
  bool isRunning = false;
  bool isGoalKeeperHoldingBall = false;
  bool FollowAnimationBall = false;
  host::Ref<host::Transform> followObjectTransform;

  // --- searches ---
  host::Ref<host::GameObject> nearestMyTeamPlayer;
  host::Ref<host::GameObject> nearestOpponent;
  float distance = 200, newdistance = 0;
  float timeInAir = 0;

  // --- scene ---
  host::Ref<host::Transform> shadowBall;
  host::Ref<host::Transform> blobPlayerSelected;
  host::Ref<host::Transform> currentPlayerBlob;
  host::Ref<host::Text3D> playerName;
  host::MaterialRef ballMaterial;
  host::Ref<host::Transform> ballT;
  host::Ref<host::Rigidbody> BallRigidbody;
  host::Ref<CoreGame> coreGame;

  Ball();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const host::Collision& c) override;

  host::GameObject* getPlayerPressing() const { return playerPressing_.get(); }
  void setPlayerPressing(host::GameObject* p) { playerPressing_ = p; }

  void ActivateNearestPlayer();
  void ActivateNearestOponent();
  void ActivateNearest2ndOponent(host::GameObject* candidate1);
  void SearchNearestMyTeamPlayer();
  void SearchNearestOponent();
  host::Routine enablePlayerCollider(host::Ref<Player> player);

  // A position's distance from the ball, measured in the ball's own frame.
  float localDistance(host::Vector3 worldPoint) const;
  // The holder's footballer component (none while the ball is free or a keeper holds it).
  Player* holderFootballer() const;
  // Ends a trick shot's follow: colliders back on, the followed object's last velocity.
  void endFollow();

 private:
  void followStep();
  void rollBy(const Player& holder);
  void stopRolling();
  bool ownSideHolds() const;
  host::Ref<host::GameObject> playerPressing_;
  host::Ref<host::AudioSource> audio_;
  host::Ref<host::GameObject> ring_;
  float followTime_ = 0;
  host::Vector3 followLast_{};
  host::Vector3 followVelocity_{};
};
