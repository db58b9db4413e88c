// The real match scene held still for one action at a time: the controller in a state that runs
// nothing, the play camera stopped, every footballer far away and resting until a test places one.
#pragma once

#include "match_fixture.h"

#include "content/reward_services.h"
#include "host/random.h"
#include "host/services/ad_mediation.h"
#include "services/AdController.h"
#include "presentation/HudButtonListener.h"
#include "presentation/InGameCameraScript.h"

struct PlayFixture : MatchFixture {
  ~PlayFixture() override {
    host::Random::clearScript();
    host::setAdStandInMode(host::AdStandInMode::None);
  }

  // The plugin scene's ad and reward services over the ad stand-in in that mode.
  void withAds(host::AdStandInMode mode) {
    host::setAdStandInMode(mode);
    host::GameObject* services = host::GameObject::Create("RewardServices");
    content::addRewardAndAnalyticsServices(&services->transform());
    host::DontDestroyOnLoad(*services);
    // Made outside a scene load, the service woke before its settings were given.
    AdController::instance = host::FindObjectOfType<AdController>();
    e.run(1);  // the units load
  }

  void quiet() {
    loadMatch();
    frames(2);
    game->state = CoreGame::GAME_OVER;
    if (auto* mover = game->GetComponent<InGameCameraScript>()) mover->setEnabled(false);
    ball->owner = nullptr;
    ball->inputPlayer = nullptr;
    ball->transform().setPosition({0, 0.11f, 0});
    ball->BallRigidbody->setVelocity({});
    for (size_t i = 0; i < 10; ++i) {
      own(i).transform().setPosition({-20, 0, 200.f + 10 * i});
      opp(i).transform().setPosition({20, 0, 200.f + 10 * i});
      own(i).state = opp(i).state = Player::RESTING;
    }
  }
  // Stands p at `at` facing yaw degrees (0: +z).
  static void place(Player& p, host::Vector3 at, float yaw = 0) {
    p.transform().SetPositionAndRotation(at, host::Quaternion::Euler(0, yaw, 0));
  }
  // p holds the ball at his feet.
  void give(Player& p) {
    ball->transform().setPosition(p.nodeBall->position());
    ball->BallRigidbody->setVelocity({});
    ball->owner = &p.gameObject();
  }
  HudButtonListener& hud() { return *HudButtonListener::share; }
  static float horizontal(host::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};
