// The goal line is z = 0 with the posts at x = -3.66 and +3.66; free kicks are taken from 18 to
// 25 units out, toward +z. The front camera looks at the goal from behind the ball, the back
// camera at the ball from behind the goal.
#include "content/modes/free_kick_scene.h"

#include "content/animation/animation_library.h"
#include "content/modes/practice_scenes.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "match/CoreLevels.h"
#include "modes/FadeInOut.h"
#include "modes/FlickControls.h"
#include "modes/FreeKickManager.h"
#include "modes/FreeKickSMB.h"
#include "modes/GoalDetermine.h"
#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/GoalKeeperLevel.h"
#include "modes/Shoot.h"
#include "modes/SwitchCamera.h"
#include "modes/Wall.h"

namespace content {

namespace {

using host::Vector3;

// The half width runs to the inner faces of the posts and the height to the underside of the
// crossbar. The frame, nets, trigger and pole markers in goal() are all placed from these three
// values, so changing one moves them together.
constexpr float kGoalHalfWidth = 3.66f, kGoalHeight = 2.44f, kNetDepth = 1.6f;

// The point goes to setPosition, not setLocalPosition, so it is a place in the scene even though
// the object has a parent. With the default it lands on the scene origin, wherever the parent
// stands.
host::GameObject& child(host::GameObject& parent, const char* name, Vector3 at = {}) {
  host::GameObject* g = host::GameObject::Create(name, &parent.transform());
  g->transform().setPosition(at);
  return *g;
}

// Adds one box of the goal as its own child object, centred on the given point. Posts and crossbar
// leave net at false and keep the collider's default material, so only the net parts deaden the
// ball.
void solid(host::GameObject& goal, const char* name, Vector3 centre, Vector3 size, bool net = false) {
  auto& box = child(goal, name, centre).AddComponent<host::BoxCollider>();
  box.setSize(size);
  // The net takes the ball's pace.
  if (net) box.setMaterial({0, 1, 0, host::PhysicMaterial::Combine::Minimum, host::PhysicMaterial::Combine::Maximum});
}

// Builds the frame, then the net behind it, then the trigger that GoalDetermine sits on. The frame
// is 0.12 thick and centred 0.06 outside the opening, which puts the inner faces of the posts
// exactly at x = -3.66 and +3.66.
GoalDetermine& goal(host::GameObject& core) {
  host::GameObject& g = child(core, "Goal");
  solid(g, "LeftPost", {-kGoalHalfWidth - 0.06f, kGoalHeight / 2, 0}, {0.12f, kGoalHeight, 0.12f});
  solid(g, "RightPost", {kGoalHalfWidth + 0.06f, kGoalHeight / 2, 0}, {0.12f, kGoalHeight, 0.12f});
  // The extra 0.24 carries the bar over both posts: 7.32 + 0.24 = 7.56 long, ending at x = -3.78
  // and +3.78, the outer faces of the posts.
  solid(g, "Crossbar", {0, kGoalHeight + 0.06f, 0}, {2 * kGoalHalfWidth + 0.24f, 0.12f, 0.12f});
  // The extra 0.4 closes the corners of the net. The back panel is 7.72 wide, so its ends at x =
  // -3.86 and +3.86 meet the side nets, and it reaches up to 2.64, where the roof lies.
  solid(g, "BackNet", {0, kGoalHeight / 2, kNetDepth}, {2 * kGoalHalfWidth + 0.4f, kGoalHeight + 0.4f, 0.1f}, true);
  solid(g, "LeftNet", {-kGoalHalfWidth - 0.2f, kGoalHeight / 2, kNetDepth / 2}, {0.1f, kGoalHeight, kNetDepth}, true);
  solid(g, "RightNet", {kGoalHalfWidth + 0.2f, kGoalHeight / 2, kNetDepth / 2}, {0.1f, kGoalHeight, kNetDepth}, true);
  solid(g, "Roof", {0, kGoalHeight + 0.2f, kNetDepth / 2}, {2 * kGoalHalfWidth + 0.4f, 0.1f, kNetDepth}, true);
  // The trigger is 1.4 deep around z = 0.75, so it spans z = 0.05 to 1.45. It starts just behind
  // the goal line and stops before the front face of the back net at 1.55, so a ball held out by
  // the frame or resting well in front of the line does not enter it.
  host::GameObject& mouth = child(g, "GoalMouth", {0, kGoalHeight / 2, 0.75f});
  auto& box = mouth.AddComponent<host::BoxCollider>();
  box.setSize({2 * kGoalHalfWidth, kGoalHeight, 1.4f});
  box.setIsTrigger(true);
  auto& judge = mouth.AddComponent<GoalDetermine>();
  // The markers stand on the ground at the inner faces of the posts. Together with crossbarHeight
  // they describe the same opening as the colliders, so the two have to be changed together.
  judge.poleLeft = &child(g, "PoleLeft", {-kGoalHalfWidth, 0, 0}).transform();
  judge.poleRight = &child(g, "PoleRight", {kGoalHalfWidth, 0, 0}).transform();
  judge.crossbarHeight = kGoalHeight;
  return judge;
}

// Each call makes a new material, even for a name used before. Objects that must share a look have
// to be given the same reference. The Diffuse shader has to be registered before the first call.
host::MaterialRef material(const char* name) {
  auto m = std::make_shared<host::Material>(host::Shader::Find("Diffuse"), name);
  return m;
}

// Builds the keeper half a unit in front of the goal line, turned 180 degrees to face the ball at
// -z. It also fills the material fields of SwitchCamera, so that component must exist first. The
// renderer and the camera switch hold the same three materials, and a change made to one of them
// shows on the keeper.
GoalKeeperInFlickSoccer& keeper(host::GameObject& core, SwitchCamera& cameras) {
  host::GameObject& g = child(core, "GoalKeeper", {0, 0, -0.5f});
  g.transform().setRotation(host::Quaternion::Euler(0, 180, 0));
  auto& capsule = g.AddComponent<host::CapsuleCollider>();
  capsule.setRadius(0.45f);
  capsule.setHeight(2.2f);
  capsule.setCenter({0, 1.1f, 0});
  // A kinematic body is moved by scripts and animation, so a hard shot cannot push the keeper
  // away.
  g.AddComponent<host::Rigidbody>().setIsKinematic(true);
  g.AddComponent<host::Animator>(animatorController("flick_keeper"));
  cameras._matGK1 = material("KeeperShorts");
  cameras._matGK2 = material("KeeperGloves");
  cameras._matGK3 = material("KeeperShirt");
  g.AddComponent<host::SkinnedMeshRenderer>().setSharedMaterials({cameras._matGK1, cameras._matGK2, cameras._matGK3});
  auto& k = g.AddComponent<GoalKeeperInFlickSoccer>();
  k._matGK = cameras._matGK3;
  // Hands reach most in the middle of the save clip, and while the ball is near.
  k.clipHitWeight = host::AnimationCurve({{0, 0, 0, 2.86f}, {0.35f, 1}, {0.7f, 1}, {1, 0, -3.33f, 0}});
  // Full weight up to a distance of 2, then falling to none at 8 and beyond. The second distance
  // curve starts as a copy of this one.
  k.distanceWeight = host::AnimationCurve({{0, 1}, {2, 1}, {8, 0}});
  k.distanceWeight1 = k.distanceWeight;
  g.AddComponent<GoalKeeperHorizontalFly>();
  // The point is the keeper's own place in the scene, not an offset from it, so the mirror starts
  // exactly on the keeper. It gets the same controller, which gives both the same set of states.
  host::GameObject& mirror = child(g, "KeeperMirror", {0, 0, -0.5f});
  mirror.AddComponent<host::Animator>(animatorController("flick_keeper"));
  mirror.AddComponent<GoalKeeperClone>();
  return k;
}

// The four players are all created at the scene origin; nothing here spreads them out, and they
// are handed to Wall through members. Each box is centred at half its height, 0.925 of 1.85, so
// the feet are at y = 0. All four share one material, so one change recolours the whole wall.
Wall& wall(host::GameObject& core, const host::MaterialRef& look) {
  host::GameObject& g = child(core, "Wall");
  auto& w = g.AddComponent<Wall>();
  for (int i = 0; i < 4; ++i) {
    host::GameObject& player = child(g, "WallPlayer");
    auto& box = player.AddComponent<host::BoxCollider>();
    box.setSize({0.5f, 1.85f, 0.4f});
    box.setCenter({0, 0.925f, 0});
    player.AddComponent<host::MeshRenderer>().setSharedMaterial(look);
    w.members.emplace_back(&player.transform());
  }
  return w;
}

// Both cameras carry the MainCamera tag, so only one should be active at a time; the caller
// chooses the first with on. Yaw 0 looks toward +z and 180 toward -z, each tilted 6 degrees down.
host::GameObject& camera(const char* name, Vector3 at, float yaw, bool on) {
  host::GameObject* g = host::GameObject::Create(name);
  g->setTag("MainCamera");
  g->AddComponent<host::Camera>();
  g->transform().SetPositionAndRotation(at, host::Quaternion::Euler(6, yaw, 0));
  g->SetActive(on);
  return *g;
}

// The fade sits on the text, while the returned object is its hidden parent. Activating the parent
// is what brings the text into view.
host::GameObject& effect(host::GameObject& parent, const char* name, const char* text) {
  host::GameObject& g = addChild(parent, name);
  host::Text& t = addText(g, "Text", text);
  auto& fade = t.gameObject().AddComponent<FadeInOut>();
  fade.faderType = FadeInOut::FaderType::FadeIn;
  fade.uIType = FadeInOut::UIType::Text;
  fade.fadeFactor = 0.1f;
  g.SetActive(false);
  return g;
}

// Builds a hidden full-size touch area that forwards press and release to the receiver. The
// handlers are bound by name as plain strings, so renaming one on the receiver means changing the
// string passed here too.
host::GameObject& panel(host::GameObject& canvas, const char* name, host::GameObject& receiver, const char* down,
                        const char* up) {
  host::GameObject& p = addChild(canvas, name);
  p.GetComponent<host::RectTransform>()->setSizeDelta({1920, 1080});
  auto& trigger = p.AddComponent<host::EventTrigger>();
  trigger.onPointerDown.AddBinding(&receiver, down);
  trigger.onPointerUp.AddBinding(&receiver, up);
  p.SetActive(false);
  return p;
}

}  // namespace

void buildFreeKickScene() {
  FreeKickSMB::Register();
  // material() looks this shader up by name, so it must be registered before any material is made.
  // The check avoids registering it twice when it is already there.
  if (!host::Shader::Find("Diffuse")) host::Shader::Register("Diffuse");
  host::GameObject::Create("CoreLevels")->AddComponent<CoreLevels>();

  host::GameObject& core = *host::GameObject::Create("FootballCore");
  makePracticeGround().transform().SetParent(&core.transform());
  goal(core);

  host::GameObject& ballObject = makePracticeBall("Ball");
  ballObject.transform().SetParent(&core.transform());
  auto& ball = ballObject.AddComponent<Shoot>();
  ball.ballRigidbody = ballObject.GetComponent<host::Rigidbody>();
  child(core, "BallTarget", {0, 1, 0}).AddComponent<BallTarget>();

  // The front camera is 9 units behind the farthest kick, taken from z = -25, and is the one that
  // starts active.
  host::GameObject& front = camera("FrontCamera", {0, 3, -34}, 0, true);
  host::GameObject& back = camera("BackCamera", {0, 2.4f, 6}, 180, false);
  host::GameObject& kit = child(core, "ShootingKit");
  auto& cameras = kit.AddComponent<SwitchCamera>();
  cameras.frontCamera = &front;
  cameras.backCamera = &back;
  cameras._matNetGoal = material("Net");
  kit.AddComponent<ShootAI>();
  kit.AddComponent<DemoShoot>();
  auto& levels = kit.AddComponent<GoalKeeperLevel>();
  // responsive, fly distance, move speed, from the easiest keeper up.
  levels._levels = {{0.6f, 0.25f, 0.6f}, {0.8f, 0.4f, 0.8f}, {1.0f, 0.5f, 1.0f}, {1.1f, 0.6f, 1.1f},
                    {1.3f, 0.7f, 1.3f},  {1.5f, 0.8f, 1.5f}, {1.8f, 1.0f, 1.8f}};
  // Both controller lists take their length from the level table, so a new row there needs no
  // second edit and each level index stays valid in all three.
  levels._animatorControllers.assign(levels._levels.size(), animatorController("flick_keeper"));
  levels._animatorControllerClones = levels._animatorControllers;

  GoalKeeperInFlickSoccer& goalKeeper = keeper(core, cameras);
  // The same reference goes to the wall here and to the manager below, so the manager can recolour
  // the players through it. The kicker's material is shared in the same way.
  host::MaterialRef wallLook = material("WallKit");
  wall(core, wallLook);

  host::GameObject& kicker = child(core, "Kicker");
  auto& kickerAnimator = kicker.AddComponent<host::Animator>(animatorController("freekick_kicker"));
  host::MaterialRef kickerLook = material("KickerKit");
  kicker.AddComponent<host::SkinnedMeshRenderer>().setSharedMaterial(kickerLook);
  ball.kicker = &kickerAnimator;

  // The challenge's canvas: the board, the clock, the result slots, the effects and the hints.
  host::GameObject& canvas = *host::GameObject::Create("FreeKickCanvas");
  // Order 1 puts this canvas over the input canvas, which has 0. Otherwise the full-size swipe
  // panels could cover the pause button.
  makeScreenRoot(canvas, 1);
  auto& manager = canvas.AddComponent<FreeKickManager>();
  manager.FootballCore = &core;
  manager.playerKick = &kicker;
  manager.playerMat = kickerLook;
  manager.wallMat = wallLook;
  host::GameObject& board = addChild(canvas, "ScoreBoard");
  manager.team1flag = &addChild(board, "Team1Flag").AddComponent<host::Image>();
  manager.team1Name = &addText(board, "Team1Name", "");
  manager.team1Score = &addText(board, "Team1Score", "0");
  manager.matchTime = &addText(board, "MatchTime", "00:00");
  manager.team2Score = &addText(board, "Team2Score", "0");
  manager.team2Name = &addText(board, "Team2Name", "");
  manager.team2flag = &addChild(board, "Team2Flag").AddComponent<host::Image>();
  manager.success = host::makeSprite("KickScored", {32, 32});
  manager.fail = host::makeSprite("KickMissed", {32, 32});
  for (int i = 0; i < 10; ++i) manager.ScorePlayer.emplace_back(&addChild(board, "PlayerShot").AddComponent<host::Image>());
  for (int i = 0; i < 10; ++i)
    manager.ScoreOponent.emplace_back(&addChild(board, "OpponentShot").AddComponent<host::Image>());
  manager.GoalFx = &effect(canvas, "GoalFx", "GOAL!");
  manager.TryAgain = &effect(canvas, "TryAgain", "TRY AGAIN");
  manager.LossFx = &effect(canvas, "LossFx", "THEY SCORED");
  manager.Excellent = &effect(canvas, "Excellent", "GREAT SAVE!");
  host::GameObject& midHint = addChild(canvas, "MidChallengeInstructions");
  manager.midChallengeInstructionsText = &addText(midHint, "Hint", "");
  midHint.SetActive(false);
  manager.midChallengeInstructions = &midHint;
  // The binding targets the canvas because that is the object holding FreeKickManager.
  addButton(canvas, "PauseButton", "PAUSE").onClick.AddBinding(&canvas, "pauseButtonClicked");

  // The swipe panels under the board, with their hints.
  host::GameObject& input = *host::GameObject::Create("FreeKickInput");
  makeScreenRoot(input, 0);
  auto& controls = input.AddComponent<FlickControls>();
  // Swipes for a shot go to the ball and swipes for a dive to the keeper, so both objects have to
  // exist before the panels are made.
  controls.shotPanel = &panel(input, "ShotPanel", ballObject, "swipeBegin", "swipeEnd");
  controls.keeperPanel = &panel(input, "KeeperPanel", goalKeeper.gameObject(), "diveBegin", "diveEnd");
  controls.shootHint = &addChild(input, "ShootHint");
  addText(*controls.shootHint, "Text", "Swipe up on the ball to shoot");
  controls.saveHint = &addChild(input, "SaveHint");
  addText(*controls.saveHint, "Text", "Swipe left or right to dive");
  controls.shotCue = &addText(input, "ShotCue", "");
  controls.shotInfo = &addText(input, "ShotInfo", "");
  // The two hints and the cue start hidden, as the panels do. ShotInfo stays active but has no
  // text yet.
  for (host::GameObject* g : {controls.shootHint.get(), controls.saveHint.get(), &controls.shotCue->gameObject()})
    g->SetActive(false);
}

}  // namespace content
