// A demonstration screen of locked and unlocked map regions, and a test body thrown at a target.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

// Holds the scene references that the press handlers switch. A region is the trio locked, unlocked
// and effect, and its handler expects the three to belong together.
class DemoSceneManager : public host::Behaviour {
 public:
  host::Ref<host::GameObject> MainMenuCanvas, WorldMapCanvas, SubWorldCanvas, DemoCanvas;
  host::Ref<host::GameObject> EuropeLocked, EuropeUnclocked, EuropeFx;
  host::Ref<host::GameObject> AsiaLocked, AsiaUnclocked, AsiaFx;
  host::Ref<host::GameObject> AustraliaLocked, AustraliaUnclocked, AustraliaFx;
  host::Ref<host::GameObject> SouthAmericaLocked, SouthAmericaUnclocked, SouthAmericaFx;

  DemoSceneManager();
  void Start() override;
  void MainMenuPressed();
  void WorldMenuPressed();
  void SubWorldMenuPressed();
  void DemoCanvasReturnPressed();
  void EuropePressed();
  void AsiaPressed();
  void AustraliaPressed();
  void SouthAmericaPressed();
};

// Needs a Rigidbody on its own object and a target; with either absent, Start applies no force.
class tester : public host::Behaviour {
 public:
  host::Ref<host::Transform> target;
  float initialAngle = 0;

  void Start() override;
  // Static and free of scene state, so it can be called without an instance.
  static float CalculateJumpSpeed(float jumpHeight, float gravity);
};
