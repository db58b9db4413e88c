// "Training": the drill player with its ball, the follow camera, the effects and the drill HUD.
// The drill itself (obstacles, zones, receivers) comes from the settings template of the level.
#include "content/animation/animation_library.h"
#include "content/modes/practice_scenes.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/character/follow_camera.h"
#include "host/character/third_person_controller.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/localization.h"
#include "host/physics/character_controller.h"
#include "host/render.h"
#include "host/ui/stick.h"
#include "host/ui/ui.h"
#include "modes/ShowPlayerShadow.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"
#include "modes/TrainingUiManager.h"

namespace content {

namespace {

// A HUD button that holds a key of the touch-input rig while pressed.
host::Button& keyButton(host::GameObject& parent, const char* name, const char* label, host::KeyCode key) {
  // Both listeners capture the key by value because they outlive this call. The key goes down in
  // the input rig on touch and stays down until the pointer comes up.
  host::Button& b = addButton(parent, name, label);
  b.onPointerDown.AddListener([key] { host::Input::pressKey(key); });
  b.onPointerUp.AddListener([key] { host::Input::releaseKey(key); });
  return b;
}

// An effect that neither starts by itself nor repeats: it stays idle until something plays it,
// then runs once for a duration of 1.
host::ParticleSystem& effect(const char* name) {
  auto& p = host::GameObject::Create(name)->AddComponent<host::ParticleSystem>();
  p.playOnAwake = false;
  p.loop = false;
  p.duration = 1;
  return p;
}

// Builds the HUD's widgets and stores them in the manager's fields as it goes. Buttons name their
// handler as a string on the hud object, which the compiler can't check, so a renamed handler has
// to be changed here too.
TrainingUiManager& buildHud() {
  host::GameObject& hud = *host::GameObject::Create("TrainingHUD");
  makeScreenRoot(hud, 1);
  auto& ui = hud.AddComponent<TrainingUiManager>();

  host::GameObject& header = addChild(hud, "GameHeader");
  ui.GameHeader = &header;
  addText(header, "LevelLabel", "LEVEL");
  ui.levelText = &addText(header, "Level", "");
  addText(header, "ObjectivesLabel", "GOALS");
  ui.objectiveText = &addText(header, "Objectives", "");
  addText(header, "AttemptsLabel", "MISSES");
  ui.attemptsText = &addText(header, "Attempts", "");
  ui.playerNameText = &addText(header, "PlayerName", "");
  ui.teamNameText = &addText(header, "TeamName", "");
  ui.teamFlagImg = &addChild(header, "TeamFlag").AddComponent<host::Image>();
  addButton(hud, "PauseButton", "PAUSE").onClick.AddBinding(&hud, "PauseGame");
  addButton(header, "InfoButton", "?").onClick.AddBinding(&hud, "OnDiscriptionBtn");

  host::GameObject& description = addChild(hud, "DescriptionPanel");
  ui.challengeDiscriptionDialog = &description;
  ui.discriptionText = &addText(description, "Description", "");
  ui.discriptionText->gameObject().AddComponent<host::Localize>();
  addButton(description, "DescriptionOkButton", "OK").onClick.AddBinding(&hud, "DisableMe");

  host::GameObject& controls = addChild(hud, "Controls");
  ui.challengeModeControls = &controls;
  host::GameObject& stick = addChild(controls, "Stick");
  stick.AddComponent<host::OnScreenStick>();
  ui.joystick = &stick;
  // Shoot and pass hold the same key, X, so the key alone doesn't tell which button was touched.
  ui.shootButton = &keyButton(controls, "ShootButton", "SHOOT", host::KeyCode::X).gameObject();
  ui.passButton = &keyButton(controls, "PassButton", "PASS", host::KeyCode::X).gameObject();
  ui.JumpButton = &keyButton(controls, "JumpButton", "JUMP", host::KeyCode::Space).gameObject();

  // The power bar: its fill, then the two band markers.
  host::GameObject& power = addChild(hud, "PowerBar");
  ui.powerUIObject = &power;
  auto& fill = addChild(power, "Fill").AddComponent<host::Image>();
  fill.setType(host::Image::Type::Filled);
  ui.powerImageFiller = &fill;
  // No field holds the two markers, so they can be reached only through the bar, by name or by
  // their order after the fill.
  addChild(power, "BandMarker");
  addChild(power, "BandMarker2");
  power.SetActive(false);

  host::GameObject& attempt = addChild(hud, "AttemptPanel");
  ui.AttemptDialog = &attempt;
  ui.attemptDialogBG = &attempt.AddComponent<host::Image>();
  ui.attemptDialogTitleText = &addText(attempt, "AttemptTitle", "");
  ui.attemptDialogTitleText->gameObject().AddComponent<host::Localize>();
  addButton(attempt, "ContinueButton", "CONTINUE").onClick.AddBinding(&hud, "OnContinueObjective");
  attempt.SetActive(false);
  return ui;
}

}  // namespace

// The order follows the links: each object is made before a field points to it, and the run
// manager comes last because it takes the HUD, player, ball and camera.
void buildTrainingScene() {
  makePracticeGround();
  // The HUD starts before the run controller builds the drill.
  TrainingUiManager& ui = buildHud();

  host::GameObject& playerObject = *host::GameObject::Create("TrainingPlayer");
  playerObject.setTag("Player");
  auto& body = playerObject.AddComponent<host::CharacterController>();
  body.setRadius(0.4f);
  body.setHeight(1.8f);
  // Half the height, so the capsule reaches from 0 to 1.8 and the object's origin lies at the
  // feet.
  body.setCenter({0, 0.9f, 0});
  playerObject.AddComponent<host::Animator>(animatorController("training_player"));
  playerObject.AddComponent<host::ThirdPersonController>();
  auto& player = playerObject.AddComponent<TrainingPlayer>();
  player.LineObj = &playerObject.AddComponent<host::LineRenderer>();
  host::GameObject& ballPoint = *host::GameObject::Create("BallPoint", &playerObject.transform());
  // The height equals the ball's radius, so a ball held here just touches flat ground. At 0.7
  // ahead it clears the body: 0.4 for the body and 0.11 for the ball leave a gap of 0.19.
  ballPoint.transform().setLocalPosition({0, 0.11f, 0.7f});
  host::GameObject& aim = *host::GameObject::Create("PlayerAim", &playerObject.transform());
  aim.SetActive(false);
  player.playerAim = &aim;
  host::GameObject& powerPoint = *host::GameObject::Create("PowerPoint", &playerObject.transform());
  // Beside the player and 0.4 above the top of the 1.8 body; as a child it moves with the player.
  powerPoint.transform().setLocalPosition({0.8f, 2.2f, 0});
  ui.powerUIPosition = &powerPoint.transform();
  // The shadow is an object of its own, not a child, so it knows the player only through owner.
  host::GameObject::Create("PlayerShadow")->AddComponent<ShowPlayerShadow>().owner = &playerObject.transform();

  host::GameObject& ballObject = makePracticeBall("Ball");
  ballObject.AddComponent<host::TrailRenderer>().emitting = false;
  auto& ball = ballObject.AddComponent<TrainingBall>();
  ball.ballMaterial = std::make_shared<host::Material>();
  // The same numbers as the ball point: the player is left at the origin, so the ball starts
  // exactly on it.
  ballObject.transform().setPosition({0, 0.11f, 0.7f});
  player.ball = &ball;

  host::GameObject& camera = *host::GameObject::Create("Main Camera");
  camera.setTag("MainCamera");
  camera.AddComponent<host::Camera>();
  auto& follow = camera.AddComponent<host::FollowCamera>();
  follow.offset = {0, 3.5f, -7};
  // The follow offset added to the ball's start on the ground: 0.7 - 7 gives z -6.3, and the
  // height is the offset's 3.5. Change the two together, or the camera starts away from its
  // offset.
  camera.transform().setPosition({0, 3.5f, -6.3f});

  host::GameObject& victory = *host::GameObject::Create("VictoryObjects");
  victory.SetActive(false);

  auto& run = host::GameObject::Create("TrainingManager")->AddComponent<TrainingManager>();
  run.uiManager = &ui;
  run.playerObject = &playerObject;
  run.playerCam = &follow;
  run.ball = &ball;
  run.ballPoint = &ballPoint.transform();
  run.VictoryObjects = &victory;
  run.objectiveSuccessParticle = &effect("ObjectiveSuccessParticle");
  run.coinEffectParticle = &effect("CoinEffectParticle");
}

}  // namespace content
