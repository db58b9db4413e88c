/*
 * Adds the viewing side of the match to a scene whose ball, players, keepers and goals already
 * exist. The entry point aims the main camera's controller at the ball, builds the goal-camera rig
 * and hands it to the replay director, together with two overlay buttons that come back through
 * reference parameters. The rig and the goal effect start inactive and stay hidden until they are
 * switched on. Goal frames, the optional referee and the stadium dressing follow.
 */
#include "content/match/match_presentation.h"

#include <string>

#include "content/animation/animation_library.h"
#include "content/match/stadium_dressing.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/audio.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/ui.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/PitchObjects.h"
#include "match/Player.h"
#include "match/RefereeManagement.h"
#include "presentation/Camera_Script.h"
#include "presentation/GoalCameras.h"
#include "presentation/ReplayInstanceManager.h"
#include "services/SimulateAndReviveHandler.h"

namespace content {

namespace {

using host::GameObject;
using host::Quaternion;
using host::Vector3;

// Seconds of play each recording keeps: the last approach to the goal that the replay shows.
constexpr float kReplayWindow = 5;

// The goal cameras by index: 1, 3 and 0 film the -z goal mouth, 2, 4 and 6 the +z one, 5 the pitch.
struct GoalCameraSpot {
  // The view direction is lookAt - position, so the two must differ. Camera 0, for example, looks
  // along (18, -8, -16).
  Vector3 position, lookAt;
};
// The length comes from GoalCameras, not from the rows, so a larger count there would give the
// extra cameras default spots without a compile error.
constexpr GoalCameraSpot kGoalCameraSpots[GoalCameras::kCameraCount] = {
    {{-18, 9, -34}, {0, 1, -50}}, {{0, 6, -63}, {0, 1, -46}}, {{0, 6, 63}, {0, 1, 46}},  {{20, 3, -42}, {0, 1, -50}},
    {{-20, 3, 42}, {0, 1, 50}},   {{0, 30, 0}, {0, 0, 0}},    {{18, 9, 34}, {0, 1, 50}},
};

// Where the referee walks to at the start of the match.
constexpr Vector3 kRefereePoint{18, 0, 8};

GameObject& make(const std::string& name, GameObject* parent = nullptr) {
  return *GameObject::Create(name, parent ? &parent->transform() : nullptr);
}

GoalCameras& buildGoalCameras(host::Button*& skip, host::Button*& revive) {
  GameObject& rig = make("GoalCameras");
  auto& cams = rig.AddComponent<GoalCameras>();
  for (int i = 0; i < GoalCameras::kCameraCount; ++i) {
    const GoalCameraSpot& s = kGoalCameraSpots[i];
    GameObject& c = make("GoalCamera_" + std::to_string(i), &rig);
    c.transform().SetPositionAndRotation(s.position, Quaternion::LookRotation(s.lookAt - s.position));
    // Appended in loop order, so that an index in goalCams is also the row in kGoalCameraSpots.
    cams.goalCams.emplace_back(&c.AddComponent<host::Camera>());
    c.SetActive(false);
  }
  GameObject& overlay = make("ReplayOverlay", &rig);
  makeScreenRoot(overlay, 6);
  addText(overlay, "ReplayLabel", "REPLAY");
  skip = &addButton(overlay, "SkipButton", "SKIP");
  skip->gameObject().SetActive(false);
  // The rewarded sprint refill, offered while the replay plays.
  revive = &addButton(overlay, "ReFillsprintBar", "REVIVE STAMINA");
  revive->gameObject().AddComponent<SimulateAndReviveHandler>();
  // The method is named as text, so the compiler does not notice if GetRewarded is renamed.
  revive->onClick.AddBinding(&revive->gameObject(), "GetRewarded");
  revive->gameObject().SetActive(false);
  rig.SetActive(false);
  return cams;
}

// The point and the referee are both triggers, so neither blocks the ball or a player. The point's
// box covers x 17.5 to 18.5 and z 7.5 to 8.5, up to height 2; his capsule spans heights 0 to 1.8.
// Being kinematic, he is not moved by gravity or collisions.
void buildReferee(GameObject& referee, Ball& ball) {
  GameObject& point = make("RefereePoint");
  point.transform().setPosition(kRefereePoint);
  auto& area = point.AddComponent<host::BoxCollider>();
  area.setSize({1, 2, 1});
  area.setCenter({0, 1, 0});
  area.setIsTrigger(true);
  auto& body = referee.AddComponent<host::CapsuleCollider>();
  body.setRadius(0.3f);
  body.setHeight(1.8f);
  body.setCenter({0, 0.9f, 0});
  body.setIsTrigger(true);
  referee.AddComponent<host::Rigidbody>().setIsKinematic(true);
  referee.AddComponent<host::Animator>(animatorController("Referee"));
  referee.AddComponent<Referee>().whistle = host::makeAudioClip("Whistle", 0.8f);
  auto& walk = referee.AddComponent<RefereeManagement>();
  walk.ball = &ball.gameObject();
  walk.target = &point;
}

}  // namespace

// The core, the ball, both keepers and the list entries are dereferenced unchecked and must not be
// null. The referee may be null and is then left out.
void addMatchPresentation(const MatchPresentationParts& parts) {
  CoreGame& core = *parts.core;
  // The controller is looked up on CoreGame's own object, the main camera; if it is absent, this
  // wiring is skipped.
  if (auto* cam = core.GetComponent<Camera_Script>()) {
    cam->sphere = cam->ball = parts.ball;
    cam->target = &parts.ball->transform();
  }

  // What the replay records: the ball, the footballers and the keepers.
  parts.ball->gameObject().AddComponent<host::ReplayTarget>();
  for (const auto* side : {&parts.ownSide, &parts.otherSide})
    for (Player* p : *side) p->gameObject().AddComponent<host::ReplayTarget>();
  for (GameObject* k : {parts.keeperOwn, parts.keeperOpponent}) k->AddComponent<host::ReplayTarget>();

  host::Button* skip = nullptr;
  host::Button* revive = nullptr;
  GoalCameras& cams = buildGoalCameras(skip, revive);
  GameObject& directorObject = make("ReplayDirector");
  auto& director = directorObject.AddComponent<ReplayInstanceManager>();
  director.coreGame = &core;
  director.G_Cam = &cams;
  director.skipButton = skip;
  director.ReviveStamina = revive;
  director.recordingWindow = kReplayWindow;
  GameObject& vfx = make("GoalVFX", &directorObject);
  vfx.AddComponent<host::ParticleSystem>();
  vfx.SetActive(false);
  director.GoalVFX = &vfx;

  // Both posts and the bar are colliders on one frame object, so each goal gets a single
  // component.
  for (GameObject* frame : parts.goalFrames) frame->AddComponent<MetalHitScript>();
  if (parts.referee) buildReferee(*parts.referee, *parts.ball);
  addStadiumDressing();
  addEnvironment();
}

}  // namespace content
