// "PenaltyScene": two goals at the ends of a pitch, a kicker and a keeper per side, the ball, the
// shoot-out camera and the in-game canvas. The player kicks at the goal at -z from the spot 11
// units in front of it, the opponent at the goal at +z.
#include "content/animation/animation_library.h"
#include "content/modes/practice_scenes.h"
#include "content/modes/tutorial_overlay.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "match/CoreLevels.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/Corner_Panelty_Trigger2.h"
#include "modes/GoalKeeperJumperPanelty.h"
#include "modes/GoalKeeperPanelty.h"
#include "modes/PaneltyGoal.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/PaneltyShootSMB.h"
#include "modes/paneltyShootListener.h"
#include "modes/penaltyCameraScript.h"
#include "modes/uTutorialManager.h"

namespace content {

namespace {

using host::Vector3;

constexpr float kGoalLine = 20;     // the goals' lines at z = -20 and z = +20
constexpr float kSpotDistance = 11; // from the goal line to the penalty spot
// Measured to the inner faces of the posts and the underside of the crossbar, as the frame boxes
// in goal() are centred 0.06 further out.
constexpr float kGoalHalfWidth = 3.66f, kGoalHeight = 2.44f;

// Creates an empty marker object and returns its transform. Yaw comes before pitch here but after
// it in Euler, so a call ending in 180, 8 means turned round and tilted 8 degrees down.
host::Transform& spot(const char* name, Vector3 p, float yaw = 0, float pitch = 0) {
  host::GameObject* g = host::GameObject::Create(name);
  g->transform().SetPositionAndRotation(p, host::Quaternion::Euler(pitch, yaw, 0));
  return g->transform();
}

// The centre is local to the goal, so the same numbers serve the goals at both ends.
void solid(const char* name, host::Transform& parent, Vector3 centre, Vector3 size, bool net = false) {
  host::GameObject* g = host::GameObject::Create(name, &parent);
  g->transform().setLocalPosition(centre);
  auto& box = g->AddComponent<host::BoxCollider>();
  box.setSize(size);
  // The net takes the ball's pace.
  if (net) box.setMaterial({0, 1, 0, host::PhysicMaterial::Combine::Minimum, host::PhysicMaterial::Combine::Maximum});
}

// A goal whose mouth faces `facing` (+1: toward +z): frame, net and the goal-mouth trigger.
PaneltyGoal& goal(const char* name, float lineZ, float facing, BallInPaneltyScene& ball) {
  host::GameObject* g = host::GameObject::Create(name);
  g->transform().setPosition({0, 0, lineZ});
  host::Transform& t = g->transform();
  // The goal object is never rotated; the sign alone puts the net on the far side of the line.
  // Facing +1 at z = -20 gives -1.6 and a back net at -21.6, while facing -1 at z = +20 gives +1.6
  // and a net at 21.6.
  const float back = -facing * 1.6f;
  solid("LeftPost", t, {-kGoalHalfWidth - 0.06f, kGoalHeight / 2, 0}, {0.12f, kGoalHeight, 0.12f});
  solid("RightPost", t, {kGoalHalfWidth + 0.06f, kGoalHeight / 2, 0}, {0.12f, kGoalHeight, 0.12f});
  solid("Crossbar", t, {0, kGoalHeight + 0.06f, 0}, {2 * kGoalHalfWidth + 0.24f, 0.12f, 0.12f});
  solid("BackNet", t, {0, kGoalHeight / 2, back}, {2 * kGoalHalfWidth + 0.4f, kGoalHeight + 0.4f, 0.1f}, true);
  // The centre uses the signed depth, but the size uses a plain 1.6, because a box size must stay
  // positive for either goal.
  solid("LeftNet", t, {-kGoalHalfWidth - 0.2f, kGoalHeight / 2, back / 2}, {0.1f, kGoalHeight, 1.6f}, true);
  solid("RightNet", t, {kGoalHalfWidth + 0.2f, kGoalHeight / 2, back / 2}, {0.1f, kGoalHeight, 1.6f}, true);
  solid("Roof", t, {0, kGoalHeight + 0.2f, back / 2}, {2 * kGoalHalfWidth + 0.4f, 0.1f, 1.6f}, true);
  host::GameObject* mouth = host::GameObject::Create("GoalMouth", &t);
  // The trigger is centred 0.8 behind the line and 1.4 deep, so it covers 0.1 to 1.5 behind it. A
  // ball stopped on the line side of that gap does not count as inside, and the box ends before
  // the face of the back net at 1.55.
  mouth->transform().setLocalPosition({0, kGoalHeight / 2, back / 2});
  auto& box = mouth->AddComponent<host::BoxCollider>();
  box.setSize({2 * kGoalHalfWidth, kGoalHeight, 1.4f});
  box.setIsTrigger(true);
  // Only the ball is linked here. The goalKeeper field is filled in later by buildPenaltyScene,
  // since the keepers are created after the goals.
  auto& pg = mouth->AddComponent<PaneltyGoal>();
  pg.Ball = &ball;
  return pg;
}

// The kicker is left at the scene origin; a caller that wants it elsewhere has to move it.
host::GameObject& kicker(const char* name, const char* tag, BallInPaneltyScene& ball) {
  host::GameObject* g = host::GameObject::Create(name);
  g->setTag(tag);
  g->AddComponent<host::Animator>(animatorController("penalty_kicker"));
  auto& k = g->AddComponent<PaneltyPlayerScript>();
  k.Ball = &ball;
  return *g;
}

// The keeper copies position and facing from its spot, so the spot must be fully placed first. The
// tag may be null, which leaves the object untagged; that keeps the GoalKeeper tag to the player's
// own keeper.
host::GameObject& keeper(const char* name, const char* tag, host::Transform& onSpot) {
  host::GameObject* g = host::GameObject::Create(name);
  if (tag) g->setTag(tag);
  g->transform().SetPositionAndRotation(onSpot.position(), onSpot.rotation());
  auto& capsule = g->AddComponent<host::CapsuleCollider>();
  capsule.setRadius(0.5f);
  capsule.setHeight(1.9f);
  capsule.setCenter({0, 0.95f, 0});
  auto& animator = g->AddComponent<host::Animator>(animatorController("penalty_keeper"));
  // With root motion the clips move the object itself, so the capsule travels with a dive instead
  // of staying on the spot.
  animator.setApplyRootMotion(true);
  g->AddComponent<GoalKeeperPanelty>();
  host::GameObject::Create("DiveTrigger", &g->transform())->AddComponent<GoalKeeperJumperPanelty>();
  return *g;
}

// Localize sits on the same object as the text it belongs to.
host::Text& localizedText(host::GameObject& parent, const char* name, const char* text) {
  host::Text& t = addText(parent, name, text);
  t.gameObject().AddComponent<host::Localize>();
  return t;
}

// A null text gives an empty container, used where the caller adds its own content. The object is
// created active and switched to the wanted state last.
host::GameObject& shown(host::GameObject& parent, const char* name, const char* text, bool on) {
  host::GameObject& g = addChild(parent, name);
  if (text) addText(g, "Text", text);
  g.SetActive(on);
  return g;
}

}  // namespace

// Builds in order of need: the ball before the goals, corners and kickers that point to it, the
// spots before the keepers that stand on them, and the referee last, since it refers to nearly
// everything else.
void buildPenaltyScene() {
  PaneltyShootSMB::Register();
  host::GameObject::Create("CoreLevels")->AddComponent<CoreLevels>();

  // The camera's step runs before the referee's within a physics step.
  auto& cameraScript = host::GameObject::Create("PenaltyCameraScript")->AddComponent<penaltyCameraScript>();

  makePracticeGround();
  host::GameObject& ballObject = makePracticeBall("Ball");
  auto& ball = ballObject.AddComponent<BallInPaneltyScene>();

  // The spots come out at z = -20 + 11 = -9 for the player and 20 - 11 = +9 for the opponent.
  host::Transform& playerSpot = spot("PaneltyKickPosition", {0, 0.11f, -kGoalLine + kSpotDistance});
  host::Transform& opponentSpot = spot("PaneltyKickPositionOpponent", {0, 0.11f, kGoalLine - kSpotDistance});
  ballObject.transform().setPosition(playerSpot.position());
  // The ball is kinematic at first, so it stays on the spot and ignores forces until that is
  // switched off.
  ballObject.GetComponent<host::Rigidbody>()->setIsKinematic(true);
  // Each side's keeper guards the goal the other side shoots at: the player's own keeper stands at
  // z = 19.6 facing -z, the opponent's at z = -19.6 facing +z.
  host::Transform& ownKeeperSpot = spot("OwnGolkeeperpos", {0, 0, kGoalLine - 0.4f}, 180);
  host::Transform& opponentKeeperSpot = spot("OpponentGolkeeperpos", {0, 0, -kGoalLine + 0.4f}, 0);
  // The camera stands 4 units behind the ball as seen from the goal. For the player that is z =
  // -20 + 11 + 4 = -5, looking toward -z past the ball at -9; the opponent's view mirrors it from
  // z = +5.
  host::Transform& ownCam = spot("OwnCamPos", {0, 2.2f, -kGoalLine + kSpotDistance + 4}, 180, 8);
  host::Transform& opponentCam = spot("OpponentCamPos", {0, 2.2f, kGoalLine - kSpotDistance - 4}, 0, 8);
  // The corners lie 3 units inside each goal line, at z = -17 and +17, and 9 units to either side
  // of the middle.
  host::Transform& playerCorner = spot("PlayerCelebrationCorner", {-9, 0, -kGoalLine + 3});
  host::Transform& playerCorner2 = spot("PlayerCelebrationCorner2", {9, 0, -kGoalLine + 3});
  host::Transform& opponentCorner = spot("OpponentCelebrationCorner", {-9, 0, kGoalLine - 3});
  host::Transform& opponentCorner2 = spot("OpponentCelebrationCorner2", {9, 0, kGoalLine - 3});
  // All four corners watch the same ball component, which must already be on the ball.
  for (host::Transform* corner : {&playerCorner, &playerCorner2, &opponentCorner, &opponentCorner2})
    corner->gameObject().AddComponent<Corner_Panelty_Trigger2>().sphere = &ball;
  // The script receives these as a list, so their order matters. Entries 0 and 2 share the place
  // above the centre, entry 1 is near the -z goal at z = -14 and entry 3 near the +z goal at z =
  // 14.
  cameraScript.camPositions = {&spot("CamSpot0", {0, 6, 0}), &spot("CamSpot1", {0, 4, -kGoalLine + 6}),
                               &spot("CamSpot2", {0, 6, 0}), &spot("CamSpot3", {0, 4, kGoalLine - 6})};

  PaneltyGoal& southGoal = goal("OpponentGoal", -kGoalLine, 1, ball);
  PaneltyGoal& northGoal = goal("OwnGoal", kGoalLine, -1, ball);

  kicker("PlayerKicker", "PlayerTeam1", ball);
  host::GameObject& opponent = kicker("OpponentKicker", "OponentTeam", ball);
  // The run-up starts at x = -0.7 and z = 9 - 1.2 = 7.8. From there the ball lies at an angle of
  // atan(0.7 / 1.2), about 30 degrees, which the yaw matches.
  opponent.transform().SetPositionAndRotation(opponentSpot.position() + Vector3{-0.7f, 0, -1.2f},
                                              host::Quaternion::Euler(0, 30.11f, 0));
  // Only the opponent's kicker is given a goal to aim at here, the centre of the goal at +z.
  opponent.GetComponent<PaneltyPlayerScript>()->goalPosition = &spot("OwnGoalCentre", {0, 0, kGoalLine});
  host::GameObject& ownKeeper = keeper("OwnKeeper", "GoalKeeper", ownKeeperSpot);
  host::GameObject& opponentKeeper = keeper("OpponentKeeper", nullptr, opponentKeeperSpot);
  // This completes the goals: the opponent shoots at the north goal, so the player's keeper
  // belongs to it.
  northGoal.goalKeeper = &ownKeeper;
  southGoal.goalKeeper = &opponentKeeper;

  host::GameObject* camera = host::GameObject::Create("PenaltyCamera");
  camera->setTag("MainCamera");
  camera->AddComponent<host::Camera>();
  // The first view is the one for the player's kick, matching the ball, which starts on the
  // player's spot.
  camera->transform().SetPositionAndRotation(ownCam.position(), ownCam.rotation());

  // The in-game canvas: score board, turn banners, kick slots, panels, effects and hints.
  host::GameObject& canvas = *host::GameObject::Create("PenaltyCanvas");
  // This canvas is drawn over the input canvas, which has order 0, so its buttons stay in front of
  // the full-size shot panel.
  makeScreenRoot(canvas, 1);
  host::GameObject& board = addChild(canvas, "ScoreBoard");
  host::Image& team1flag = addChild(board, "Team1Flag").AddComponent<host::Image>();
  host::Text& team1Score = addText(board, "Team1Score", "0");
  host::Text& team2Score = addText(board, "Team2Score", "0");
  host::Image& team2flag = addChild(board, "Team2Flag").AddComponent<host::Image>();
  // The slots are kept in the order they are created, five a side. The objects on each side share
  // a name, so the list position is what tells them apart.
  std::vector<host::Ref<host::Image>> slots, opponentSlots;
  for (int i = 0; i < 5; ++i) slots.emplace_back(&addChild(board, "PlayerKick").AddComponent<host::Image>());
  for (int i = 0; i < 5; ++i) opponentSlots.emplace_back(&addChild(board, "OpponentKick").AddComponent<host::Image>());

  host::GameObject& myTurn = shown(canvas, "MyTurn", "YOUR KICK", false);
  // The flag is a child of the banner, so it appears and disappears with it.
  host::Image& myFlag = addChild(myTurn, "Flag").AddComponent<host::Image>();
  host::GameObject& aiTurn = shown(canvas, "AiTurn", "OPPONENT'S KICK", false);
  host::Image& aiFlag = addChild(aiTurn, "Flag").AddComponent<host::Image>();

  host::GameObject& inputPanel = addChild(canvas, "InputPanel");
  addText(inputPanel, "Aim", "Swipe to aim, then kick");
  host::Button& kick = addButton(inputPanel, "KickButton", "KICK");
  host::GameObject& keeperPanel = addChild(canvas, "KeeperPanel");
  // At full size and on the upper canvas, this panel lies over the shot panel while it is active,
  // so swipes then mean a dive and not a shot. It starts hidden.
  keeperPanel.GetComponent<host::RectTransform>()->setSizeDelta({1920, 1080});
  addText(keeperPanel, "Dive", "Swipe left or right to dive");
  keeperPanel.SetActive(false);
  host::Button& pause = addButton(canvas, "PauseButton", "PAUSE");

  // Ready is the only one of these effects that starts visible.
  host::GameObject& readyFx = shown(canvas, "ReadyFx", "READY", true);
  host::GameObject& goalFx = shown(canvas, "GoalFx", "GOAL!", false);
  host::GameObject& lossFx = shown(canvas, "LossFx", "MISSED!", false);
  host::GameObject& keeperHint = shown(canvas, "GoalkeeperTutorial", "Swipe to choose your keeper's dive", false);
  host::GameObject& tutorial = makeTutorialOverlay(canvas).gameObject();
  // Null is passed because the dialog gets a localized text below instead of the plain label.
  host::GameObject& instructionDialog = shown(canvas, "ChallengeInstructionDialog", nullptr, false);
  host::Text& instruction = localizedText(instructionDialog, "Instruction", "");
  host::Button& instructionOk = addButton(instructionDialog, "InstructionOkButton", "OK");
  host::GameObject& midHint = shown(canvas, "MidChallengeInstructions", nullptr, false);
  host::Text& midHintText = localizedText(midHint, "Hint", "");
  host::GameObject& faint = shown(canvas, "Fade", nullptr, false);

  // The shot panel: the referee takes its presses and drags.
  host::GameObject& input = *host::GameObject::Create("PenaltyInput");
  makeScreenRoot(input, 0);
  host::GameObject& shot = addChild(input, "ShotPanel");
  shot.GetComponent<host::RectTransform>()->setSizeDelta({1920, 1080});
  // The references are filled in after AddComponent returns, so the referee cannot count on them
  // while it is being constructed.
  auto& referee = shot.AddComponent<paneltyShootListener>();
  // The camera script had to be created first, so its link back to the referee can only be made
  // here.
  cameraScript.core = &referee;

  referee.sphere = &ball;
  referee.PaneltyKickPosition = &playerSpot;
  referee.PaneltyKickPositionOpponent = &opponentSpot;
  referee.OwnGolkeeperpos = &ownKeeperSpot;
  referee.OpponentGolkeeperpos = &opponentKeeperSpot;
  referee.OwnCamPos = &ownCam;
  referee.OpponentCamPos = &opponentCam;
  referee.success = host::makeSprite("KickScored", {32, 32});
  referee.fail = host::makeSprite("KickMissed", {32, 32});
  referee.Score = slots;
  referee.ScoreOponent = opponentSlots;
  referee.PenaltyCamera = camera;
  referee.myTurn = &myTurn;
  referee.aiTurn = &aiTurn;
  referee.myFlag = &myFlag;
  referee.aiFlag = &aiFlag;
  referee.InputPanel = &inputPanel;
  referee.GoalkeeperInputPanel = &keeperPanel;
  referee.Team1Score = &team1Score;
  referee.Team2Score = &team2Score;
  referee.GoalKeeperOwn = &ownKeeper;
  referee.GoalKeeperOpponent = &opponentKeeper;
  // This is the whole upper canvas. Hiding it takes the board, the buttons and the keeper panel
  // away together, while the shot panel on the other canvas stays.
  referee.HideCanvas = &canvas;
  referee.team1flag = &team1flag;
  referee.team2flag = &team2flag;
  referee.opponentMat = std::make_shared<host::Material>();
  referee.tutorialScene = &tutorial;
  referee.ReadyFx = &readyFx;
  // Entry 0 is null in both lists and the effect is entry 1, so code that reads them must use
  // index 1 or allow for the null.
  referee.GoalFx = {nullptr, &goalFx};
  referee.LossFx = {nullptr, &lossFx};
  referee.GoalkeeperTutorial = &keeperHint;
  referee.instruction = &instruction;
  referee.ChallengeInstructionDialog = &instructionDialog;
  referee.playerCelebrationCorner = &playerCorner;
  referee.playerCelebrationCorner2 = &playerCorner2;
  referee.oponentCelebrationCorner = &opponentCorner;
  referee.oponentCelebrationCorner2 = &opponentCorner2;
  referee.faintImage = &faint;
  referee.midChallengeInstructions = &midHint;
  referee.midChallengeInstructionsText = &midHintText;

  // The handlers are found by name on the shot panel, where the referee sits. The panels only pass
  // events on, so a renamed handler needs its string changed here as well.
  kick.onClick.AddBinding(&shot, "kickButtonPressed");
  pause.onClick.AddBinding(&shot, "pauseButtonClicked");
  instructionOk.onClick.AddBinding(&shot, "disableMe");
  auto& keeperTrigger = keeperPanel.AddComponent<host::EventTrigger>();
  keeperTrigger.onPointerDown.AddBinding(&shot, "OnMouseDownForGoalkeeper");
  keeperTrigger.onDrag.AddBinding(&shot, "OnMouseDragForGoalkeeper");
}

}  // namespace content
