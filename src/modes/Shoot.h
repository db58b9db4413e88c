// The free-kick shooting kit's ball: the player's flick and the computer's shot become a ball
// flight to a point of the goal line (z = 0), curved sideways by a steady pull; BallTarget is
// kept on the point where the flight will cross the goal line.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/event.h"
#include "host/physics/rigidbody.h"

// The predicted crossing point of the ball's flight with the goal line.
class BallTarget : public host::Behaviour {
 public:
  static host::Ref<BallTarget> share;
  void Awake() override { share = this; }
  void OnDestroy() override;
};

class Shoot : public host::Behaviour {
 public:
  static host::Ref<Shoot> share;
  static host::Event<> EventShoot;  // a shot starts

  host::Ref<host::Rigidbody> ballRigidbody;
  host::Ref<host::Animator> kicker;  // the computer's kicker, held at the start of its run-up
  host::Vector3 spotMin{-7, 0, -25}, spotMax{7, 0, -18};  // where the free kicks are taken
  float resetDelay = 2;  // seconds from a shot's judgement to the next placement
  // The flick: an upward swipe of at least minSwipe pixels. Its height sets the crossing height,
  // its slant the side (DX / DY times the distance to the goal line) and its pace the ball's speed.
  float minSwipe = 100;
  float pixelsPerMetreHigh = 200;
  float pixelsPerSecondPerSpeed = 80;
  float minSpeed = 16, maxSpeed = 30;

  Shoot();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const host::Collision& c) override;

  bool isShooting() const { return inFlight_; }
  bool isComputerShot() const { return computer_; }
  // A flick now would be taken: the player's turn, the ball placed and still.
  bool acceptsFlick() const;
  // The player's swipe; false when refused.
  bool flick(host::Vector2 delta, float seconds);
  void swipeBegin();
  void swipeEnd();
  // Flies the ball to target at that horizontal speed, pulled sideways (x) by sideAcceleration.
  void launch(host::Vector3 target, float speed, float sideAcceleration, bool computer);
  // The judge has decided: the next placement follows resetDelay later.
  void judged();
  // A new spot: the ball, the kicker, the wall and the keeper placed for the next shot.
  void resetForNextShot();
  host::Vector3 spot() const { return spot_; }
  // Puts the next shot on a chosen spot (tests and scripted set-ups).
  void placeAt(host::Vector3 spot);

 private:
  void predictCrossing();
  bool inFlight_ = false;
  bool waiting_ = false;  // judged, not yet placed again
  bool computer_ = false;
  bool curving_ = false;
  float sideAcceleration_ = 0;
  host::Vector3 spot_{};
  host::Vector2 pressAt_{};
  double pressTime_ = 0;
};

class ShootAI : public host::Behaviour {
 public:
  enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Middle = 4, Both = 5 };
  static host::Ref<ShootAI> shareAI;
  float speed = 24;

  void Awake() override { shareAI = this; }
  void OnDestroy() override;
  // One computer shot: to the chosen side, bent by curveLevel, the harder difficulty the nearer the
  // posts. Nothing while the pitch is hidden or a shot is under way.
  void shoot(Direction direction, float curveLevel, float difficulty);
};
