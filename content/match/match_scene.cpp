/*
 * Registers the match scene's builder and supplies the menu factory with its position-set
 * templates. The builder works in three stages: it creates the camera with its controller, the
 * ball, both teams, the pitch, the triggers and the markers; it stores pointers to them in
 * CoreGame, the ball and the players; then it passes them to the rules, HUD and presentation code.
 * Those later stages read the wiring, so the order matters. The own side defends the +z goal and
 * the opponents the -z one.
 */
#include "content/match/match_scene.h"

#include <string>

#include "content/animation/animation_library.h"
#include "content/animation/humanoid_rig.h"
#include "content/match/match_rules.h"
#include "content/match/match_hud.h"
#include "content/match/match_presentation.h"
#include "content/match/match_tables.h"
#include "content/match/pitch.h"
#include "host/animation/animator.h"
#include "host/animation/bones.h"
#include "host/audio.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/BallTrigger.h"
#include "match/CoreGame.h"
#include "match/FloorCollider.h"
#include "match/FootballerSMBs.h"
#include "match/Player.h"
#include "match/RotateSelector.h"
#include "presentation/Camera_Script.h"
#include "presentation/InGameCameraScript.h"
#include "presentation/StreetSoccerCamera.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

using host::GameObject;
using host::Quaternion;
using host::Transform;
using host::Vector3;
using match::Box;
using match::Spot;

// Body of a footballer. Broad enough that a slide, which starts 0.8 from the ball, and a defender in
// a runner's path meet the ball he dribbles (body and ball touch at 0.56).
constexpr float kBodyRadius = 0.45f, kBodyHeight = 1.8f;
// A keeper's body stays thinner, so that a shot he does not dive for can pass him.
constexpr float kKeeperBodyRadius = 0.25f;
// The body stands this far above the ground, so that it is not in contact with it every step.
constexpr float kGroundClearance = 0.03f;
// The footballer's ball node: where the ball sits at its feet.
constexpr Vector3 kBallNode{0, kBallRadius, 0.55f};
// Radius of the ball's capture volume.
constexpr float kCaptureRadius = 0.5f;
// The opponents' run speed under the player's control of a trick shot (their template's value).
constexpr float kOpponentAttackSpeed = 3.9f;

GameObject& make(const std::string& name, Transform* parent = nullptr) { return *GameObject::Create(name, parent); }

// Only the yaw is applied, so a spot's object stays upright.
GameObject& spotObject(const Spot& s, Transform* parent = nullptr) {
  GameObject& g = make(s.name, parent);
  g.transform().SetPositionAndRotation(s.position, Quaternion::Euler(0, s.yaw, 0));
  return g;
}

// Each call adds another collider, so one object can carry several boxes, as a goal frame does.
// Centre and size are local to the object.
host::BoxCollider& addBox(GameObject& g, const Box& b, bool trigger) {
  auto& c = g.AddComponent<host::BoxCollider>();
  c.setCenter(b.center);
  c.setSize(b.size);
  c.setIsTrigger(trigger);
  return c;
}

host::MaterialRef material(const char* name) { return host::makeMaterial(name, host::Shader::Find("Standard")); }

// One set of materials is shared by the ten footballers of a side, so a change to a shared
// material shows on all of them.
struct Kit {
  host::MaterialRef shirt, shorts, shoes, skin;
};

// --- builders ---

// The main camera of the match: the controller, the main camera's controller and the play mover.
struct CameraRig {
  GameObject* camera;
  CoreGame* core;
  InGameCameraScript* mover;
};
// CoreGame and both camera controllers go on the same object, which lets the presentation code
// find Camera_Script through CoreGame. There must be at least one camera spot, since spot 0 is
// read unchecked as the opening view.
CameraRig buildCameraRig() {
  const auto& spots = match::cameraSpots();
  GameObject& cam = make("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().SetPositionAndRotation(spots[0].position,
                                         Quaternion::LookRotation(spots[0].lookAt - spots[0].position));
  cam.AddComponent<host::Camera>().fieldOfView = 60;
  cam.AddComponent<host::AudioListener>();
  CoreGame& core = cam.AddComponent<CoreGame>();
  cam.AddComponent<Camera_Script>();
  InGameCameraScript& mover = cam.AddComponent<InGameCameraScript>();
  mover.core = &core;
  mover.myTransform = &cam.transform();
  // The positions hang under a root of their own and not under the camera; as its children they
  // would move along with it.
  GameObject& spotRoot = make("CameraPositions");
  for (size_t i = 0; i < spots.size(); ++i) {
    GameObject& s = make("CameraPosition_" + std::to_string(i), &spotRoot.transform());
    s.transform().SetPositionAndRotation(spots[i].position, Quaternion::LookRotation(spots[i].lookAt - spots[i].position));
    // Appended in table order, so index i in the mover is spot i of the table.
    mover.camPositions.emplace_back(&s.transform());
  }
  return {&cam, &core, &mover};
}

// The ball has two spheres: a solid one for physics and, on a child object that follows it, a
// wider trigger that notices nearby bodies without blocking them.
Ball& buildBall(Vector3 at) {
  GameObject& g = make("Ball");
  g.setTag("Ball");
  g.transform().setPosition(at);
  auto& sphere = g.AddComponent<host::SphereCollider>();
  sphere.setRadius(kBallRadius);
  host::PhysicMaterial m;
  m.bounciness = kBallBounciness;
  m.friction = kBallFriction;
  m.rollingResistance = kBallRollingResistance;
  sphere.setMaterial(m);
  auto& body = g.AddComponent<host::Rigidbody>();
  body.setMass(kBallMass);
  body.setAngularDrag(kBallAngularDrag);
  body.setMaxAngularVelocity(kBallMaxAngularVelocity);
  auto& audio = g.AddComponent<host::AudioSource>();
  audio.clip = host::makeAudioClip("BallHit", 0.3f);
  host::MaterialRef look = material("BallMaterial");
  g.AddComponent<host::MeshRenderer>().setSharedMaterial(look);
  // The trail exists from the start but draws nothing until emitting is turned on.
  g.AddComponent<host::TrailRenderer>().emitting = false;
  Ball& ball = g.AddComponent<Ball>();
  // The same material reference goes to the renderer and to Ball, so both refer to one look.
  ball.ballMaterial = look;
  GameObject& capture = make("BallTrigger", &g.transform());
  auto& volume = capture.AddComponent<host::SphereCollider>();
  volume.setRadius(kCaptureRadius);
  volume.setIsTrigger(true);
  capture.AddComponent<BallTrigger>();
  return ball;
}

// The centre is at 1.8 / 2 + 0.03 = 0.93, so the capsule spans heights 0.03 to 1.83. The bones
// attached here are the ones the keeper's hand pose looks up later, so this must run before the
// rules are added.
void addBody(GameObject& g, float radius) {
  auto& capsule = g.AddComponent<host::CapsuleCollider>();
  capsule.setRadius(radius);
  capsule.setHeight(kBodyHeight);
  capsule.setCenter({0, kBodyHeight / 2 + kGroundClearance, 0});
  host::attachBones(g, humanoidBones());
}

// Sets the facing but no position, so a new footballer stands at the origin until something places
// him. A yaw of 180 turns the own side towards -z, the goal it attacks; the opponents face +z.
Player& buildFootballer(const std::string& name, bool own, int index, const Kit& kit) {
  GameObject& g = make(name);
  g.setTag(own ? "PlayerTeam1" : "OponentTeam");
  g.transform().setRotation(Quaternion::Euler(0, own ? 180.f : 0.f, 0));
  (void)index;
  addBody(g, kBodyRadius);
  auto& anim = g.AddComponent<host::Animator>(animatorController(kFootballerController));
  // With root motion off, the animation clips do not move the footballer's object.
  anim.setApplyRootMotion(false);
  g.AddComponent<host::AudioSource>();
  GameObject& node = make("BallNode", &g.transform());
  // The node is at the height of the ball's radius, so a ball centred on it just rests on the
  // ground, 0.55 ahead of the player.
  node.transform().setLocalPosition(kBallNode);
  node.AddComponent<host::Animator>();
  GameObject& body = make("Body", &g.transform());
  // The order of the list is the order of the body's material slots: shirt, shorts, shoes, skin.
  body.AddComponent<host::SkinnedMeshRenderer>().setSharedMaterials({kit.shirt, kit.shorts, kit.shoes, kit.skin});
  Player& p = g.AddComponent<Player>();
  p.nodeBall = &node.transform();
  p.passSound = host::makeAudioClip("Pass", 0.3f);
  p.kickSound = host::makeAudioClip("Kick", 0.4f);
  // The own side keeps the default speed from Player.
  if (!own) p.playerAttackSpeed = kOpponentAttackSpeed;
  return p;
}

// The sign of z picks the facing: a keeper at +z is turned by 180 and one at -z is not, so both
// look at the pitch.
GameObject& buildKeeperBody(const char* name, const char* tag, float z) {
  GameObject& g = make(name);
  g.setTag(tag);
  g.transform().SetPositionAndRotation({0, 0, z}, Quaternion::Euler(0, z > 0 ? 180.f : 0.f, 0));
  addBody(g, kKeeperBodyRadius);
  // Left without a controller here; the rules code assigns the keeper's one.
  g.AddComponent<host::Animator>();
  g.AddComponent<host::AudioSource>();
  return g;
}

// A goal on the line z = sign x 50, facing the pitch: posts, bar and net solid, the mouth and the
// back of the net as triggers.
struct GoalParts {
  GameObject* root;
  GameObject* mouth;
  GameObject* frame;
};
// Everything is laid out in local space, with the pitch towards +z and the net towards -z. The
// turn by 180 for a positive sign makes the same numbers fit both ends: the back of the net at
// local -d lands at z = 50 + d for the own goal and -50 - d for the other.
GoalParts buildGoal(const char* name, const char* mouthTag, float sign) {
  GameObject& g = make(name);
  g.transform().SetPositionAndRotation({0, 0, sign * pitch::kHalfLength}, Quaternion::Euler(0, sign > 0 ? 180.f : 0.f, 0));
  const float w = pitch::kGoalHalfWidth, h = pitch::kGoalHeight, d = pitch::kGoalDepth, post = pitch::kGoalFrame;
  const float net = pitch::kNetThickness;
  GameObject& frame = make("GoalFrame", &g.transform());
  // Each post is shifted outwards by half its thickness, so its inner face is exactly at w and the
  // opening stays 2w wide. The bar is raised in the same way, leaving its underside at h, and is
  // long enough to cover both post tops.
  addBox(frame, {{-w - post / 2, h / 2, 0}, {post, h, post}}, false);
  addBox(frame, {{w + post / 2, h / 2, 0}, {post, h, post}}, false);
  addBox(frame, {{0, h + post / 2, 0}, {2 * w + 2 * post, post, post}}, false);
  GameObject& netWalls = make("GoalNetWalls", &g.transform());
  // The back wall's front face is at -d. The side walls begin beyond the posts and the roof on top
  // of the bar, so none of them narrows the opening.
  addBox(netWalls, {{0, h / 2, -d - net / 2}, {2 * w + 2 * post, h + post, net}}, false);
  addBox(netWalls, {{-w - post - net / 2, h / 2, -d / 2}, {net, h, d}}, false);
  addBox(netWalls, {{w + post + net / 2, h / 2, -d / 2}, {net, h, d}}, false);
  addBox(netWalls, {{0, h + post + net / 2, -d / 2}, {2 * w + 2 * post, net, d}}, false);
  GameObject& mouth = make(mouthTag, &g.transform());
  mouth.setTag(mouthTag);
  // The mouth trigger starts one ball diameter behind the line. A ball rolling straight in first
  // touches it when its centre is one radius past the line, which is when the whole ball is over.
  // With d = 2 and a diameter of 0.2, the box is 1.8 deep, centred at -1.1, and runs from -0.2 to
  // -2. The depth must be greater than the diameter.
  const float inside = 2 * kBallRadius;
  addBox(mouth, {{0, h / 2, -(inside + (d - inside) / 2)}, {2 * w, h, d - inside}}, true);
  // A slab 0.3 thick just in front of the back wall, from -d to -d + 0.3. The rules code finds it
  // by this name to attach the net's animation.
  GameObject& netTrigger = make("GoalNet", &g.transform());
  addBox(netTrigger, {{0, h / 2, -d + 0.15f}, {2 * w, h, 0.3f}}, true);
  return {&g, &mouth, &frame};
}

void buildPitch(GameObject*& ground) {
  GameObject& g = make("Ground");
  auto& plane = g.AddComponent<host::PlaneCollider>();
  host::PhysicMaterial m;
  m.bounciness = kGroundBounciness;
  m.friction = kGroundFriction;
  m.rollingResistance = kGroundRollingResistance;
  plane.setMaterial(m);
  g.AddComponent<FloorCollider>();
  ground = &g;
  for (const Box& wall : match::sceneryWalls()) {
    GameObject& w = make("Scenery");
    // The tag is spelled differently from the object's name, and tag comparisons must use this
    // spelling.
    w.setTag("Scenary");
    addBox(w, wall, false);
  }
}

// The lambda holds the slots by value and not the set itself, so it does not depend on the
// reference once this function has returned. Markers are numbered from 0 in slot order and lie at
// height 0.
host::PrefabRef positionSetTemplate(const match::PositionSet& set) {
  return host::makePrefab(set.field, [slots = set.slots](GameObject& root) {
    for (size_t i = 0; i < slots.size(); ++i) {
      GameObject& marker = make("Position_" + std::to_string(i), &root.transform());
      marker.transform().setPosition({slots[i].x, 0, slots[i].z});
    }
  });
}

// Runs as the scene's builder and owns none of what it creates: the local references and vectors
// only carry objects to the wiring and to the later stages.
void buildMatchScene() {
  // Done before any footballer is given the controller.
  registerFootballerBehaviours();
  const match::PitchSpots& spots = match::pitchSpots();

  // Creation order is the order of every physics step: controller, ball, footballers, keepers.
  CameraRig rig = buildCameraRig();
  CoreGame& core = *rig.core;
  // The ball starts 1.5 to the +x side of the centre spot, not on it.
  Ball& ball = buildBall(spots.centre.position + Vector3::right() * 1.5f);

  Kit own{material("PlayerShirt"), material("PlayerShorts"), material("PlayerShoes"), material("PlayerSkin")};
  Kit opponent{material("OpponentShirt"), material("OpponentShorts"), material("OpponentShoes"), material("OpponentSkin")};
  std::vector<Player*> ownSide, otherSide;
  for (int i = 0; i < 10; ++i) ownSide.push_back(&buildFootballer("Player_" + std::to_string(i + 1), true, i, own));
  for (int i = 0; i < 10; ++i)
    otherSide.push_back(&buildFootballer("Opponent_" + std::to_string(i + 1), false, i, opponent));
  // The own keeper stands at +z and the opponent's at -z, matching the signs passed to buildGoal
  // below.
  GameObject& keeperOwn = buildKeeperBody("GoalKeeper", "GoalKeeper", pitch::kKeeperZ);
  GameObject& keeperOpponent = buildKeeperBody("GoalKeeper_Opponent", "GoalKeeper_Opponent", -pitch::kKeeperZ);

  GameObject* ground = nullptr;
  buildPitch(ground);
  GoalParts goalOwn = buildGoal("Goal_Own", "Goal_Trigger_Own", 1);
  GoalParts goalOpponent = buildGoal("Goal_Opponent", "Goal_Trigger_Opponent", -1);
  std::vector<GameObject*> lines;
  // The table's order is kept in lines, and later code relies on it: the two end lines must come
  // first, then the side lines.
  for (const match::LineTrigger& line : match::lineTriggers()) {
    GameObject& l = make(line.name);
    // An empty tag leaves the object untagged; the pointer itself must not be null.
    if (*line.tag) l.setTag(line.tag);
    for (const Box& b : line.boxes) addBox(l, b, true);
    lines.push_back(&l);
  }
  // The penalty areas stand at their centres: they change places at half time.
  auto area = [](const char* name, const Box& box) -> GameObject& {
    GameObject& g = make(name);
    g.transform().setPosition(box.center);
    // The box has no offset of its own, so moving the object moves the whole area. With box.center
    // here as well, the offset would count twice.
    addBox(g, {{}, box.size}, true);
    return g;
  };
  GameObject& areaOwn = area("Area_Own", match::penaltyAreas()[0]);
  GameObject& areaOpponent = area("Area_Opponent", match::penaltyAreas()[1]);

  GameObject& spotRoot = make("PitchSpots");
  Transform* sr = &spotRoot.transform();
  GameObject& centre = spotObject(spots.centre, sr);
  // No pointers to the corners are kept; the rules code finds them by name under this root.
  for (const Spot& c : match::cornerSpots()) spotObject(c, sr);
  GameObject& goalKickOwn = spotObject(spots.goalKickOwn, sr);
  GameObject& goalKickOpponent = spotObject(spots.goalKickOpponent, sr);
  GameObject& freeKick1 = spotObject(spots.freeKickFirstHalf, sr);
  GameObject& freeKick2 = spotObject(spots.freeKickSecondHalf, sr);
  GameObject& aimOwn = spotObject(spots.goalAimOwn, sr);
  GameObject& aimOpponent = spotObject(spots.goalAimOpponent, sr);
  GameObject& celebrationOwn = spotObject(spots.playerCelebration, sr);
  GameObject& celebrationOpponent = spotObject(spots.opponentCelebration, sr);
  GameObject& gate = spotObject(spots.entryGate, sr);
  // This is the referee himself and not a marker, so he is created without the spots root as
  // parent.
  GameObject& referee = spotObject(spots.referee);
  referee.setTag("Referee");

  // Markers: the chosen receivers' spots with the launch targets under them, the ring, the
  // holder's marker and name, the ball's shadow.
  GameObject& mySpot = make("Spot");
  // Each target is a child of its spot, so moving the spot carries the target along.
  GameObject& myTarget = make("MyTarget", &mySpot.transform());
  GameObject& aiSpot = make("AiSpot");
  GameObject& aiTarget = make("AiTarget", &aiSpot.transform());
  GameObject& ring = make("PlayerSelected");
  ring.setTag("PlayerSelected");
  ring.AddComponent<RotateSelector>();
  GameObject& blob = make("CurrentPlayerBlob");
  GameObject& label = make("PlayerName");
  auto& name = label.AddComponent<host::Text3D>();
  label.SetActive(false);
  GameObject& shadow = make("ShadowBall");
  shadow.setTag("ShadowBall");

  const match::CameraSpot& street = match::streetCamera();
  GameObject& side = make("StreetSoccerCamera");
  side.transform().SetPositionAndRotation(street.position, Quaternion::LookRotation(street.lookAt - street.position));
  // Disabled so that the main camera provides the opening view.
  side.AddComponent<host::Camera>().setEnabled(false);
  side.AddComponent<StreetSoccerCamera>();

  // Wiring.
  core.goalKeeperOwn = &keeperOwn;
  core.goalKeeperOpponent = &keeperOpponent;
  // Starts with the own keeper, just as goal_kick below starts with the own goal-kick point.
  core.goalKeeper = &keeperOwn;
  core.Ball_ = core.sphere = &ball;
  core.center = &centre.transform();
  core.spot = &mySpot.transform();
  core.aiSpot = &aiSpot.transform();
  core.myTarget = &myTarget.transform();
  core.aiTarget = &aiTarget.transform();
  core.playerMat = own.shirt;
  core.playerShortsMat = own.shorts;
  core.playerShoeMat = own.shoes;
  core.playerSkinMat = own.skin;
  core.playerCelebrationPosition = &celebrationOwn.transform();
  core.opponentCelebrationPosition = &celebrationOpponent.transform();
  // Each goal-kick point is stored under two names. The rules code reads the saquePorteria pair,
  // so both names must be changed together.
  core.goal_kick_own = core.saquePorteria1 = &goalKickOwn.transform();
  core.goal_kick_opponent = core.saquePorteria2 = &goalKickOpponent.transform();
  core.goal_kick = core.goal_kick_own;
  core.freekickPosition1 = &freeKick1.transform();
  core.freekickPosition2 = &freeKick2.transform();
  core.goalPosition1 = &aimOwn.transform();
  core.goalPosition2 = &aimOpponent.transform();
  // Indexed without a check, so the line table must have at least two entries.
  core.cornerTrigger1 = lines[0];
  core.cornerTrigger2 = lines[1];
  core.goalTrigger1 = goalOwn.mouth;
  core.goalTrigger2 = goalOpponent.mouth;
  core.areaTrigger1 = &areaOwn;
  core.areaTrigger2 = &areaOpponent;
  ball.currentPlayerBlob = &blob.transform();
  ball.playerName = &name;
  for (Player* p : ownSide) {
    // A first value, the root of the goal to attack; addMatchRules replaces it with the aim point.
    p->goalPosition = &goalOpponent.root->transform();
    p->groundEntryGatePosition = &gate.transform();
  }
  for (Player* p : otherSide) {
    p->goalPosition = &goalOwn.root->transform();
    p->groundEntryGatePosition = &gate.transform();
  }
  (void)ground;
  // The fields are filled by position. The keepers and the goal roots are all GameObject pointers,
  // so swapping two of them would still compile and would give a side the wrong keeper or goal.
  addMatchRules({&core, &ball, &keeperOwn, &keeperOpponent, goalOwn.root, goalOpponent.root, lines, sr, ownSide,
                 otherSide});
  buildMatchHud(core, ball);
  addMatchPresentation({&core, &ball, &keeperOwn, &keeperOpponent, {goalOwn.frame, goalOpponent.frame}, &referee,
                        ownSide, otherSide});
}

}  // namespace

void registerMatchScene() { host::SceneManager::Register(kMatchScene, -1, buildMatchScene); }

// A set whose field the factory does not know is logged, and the loop goes on with the remaining
// sets.
void fillMatchTemplates(InstantiateMenuManager& factory) {
  for (const match::PositionSet& set : match::positionSets())
    if (!factory.setTemplate(set.field, positionSetTemplate(set)))
      host::Log::Error(host::str("The menu factory has no template field ", set.field));
}

}  // namespace content
