/*
 * Turns the bare objects of a match scene into working rules. The entry point builds the clock,
 * goal banner and indicator, stores the last two in CoreGame, then equips the ball, keepers,
 * penalty areas, lines and goals, and finally gives the footballers their aim points. Much of this
 * copies pointers out of CoreGame at build time, so CoreGame must already be wired when it runs.
 * The dialog templates are separate: they are made on first request and handed to the menu
 * factory.
 */
#include "content/match/match_rules.h"

#include <string>

#include "content/animation/animation_library.h"
#include "content/match/pitch.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/animation/bones.h"
#include "host/audio.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/ui.h"
#include "match/Area.h"
#include "match/Ball.h"
#include "match/BallLauncher.h"
#include "match/Corner_Script.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/Goal.h"
#include "match/GoalKeeper.h"
#include "match/GoalKeeperBehaviours.h"
#include "match/GoalKeeperJumper.h"
#include "match/Player.h"
#include "presentation/ChallengeInstructionManager.h"
#include "presentation/FreeKickDialogListner.h"
#include "presentation/GoalHud.h"
#include "presentation/MyGoalFX.h"
#include "presentation/ScorerTimeHUD.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

using host::GameObject;
using host::Transform;
using host::Vector3;

// Where a keeper holds the ball: his right hand in front of his chest, clear of his body.
constexpr Vector3 kKeeperForeArm{-0.02f, -0.2f, 0.2f}, kKeeperHand{0, -0.13f, 0.25f};
// Arc of the corner and throw-in launcher.
constexpr float kLaunchHeight = 25, kLaunchGravity = -9.8f;
// The goal indicator's reach from the centre spot towards the -z goal, past its mouth.
constexpr float kIndicatorLength = pitch::kHalfLength + 1;

GameObject& make(const std::string& name, Transform* parent = nullptr) { return *GameObject::Create(name, parent); }

// A missing spot, or a null spots root, is logged and returned as null; the caller stores that
// null and the build goes on.
Transform* spot(const MatchRulesParts& p, const char* name) {
  Transform* t = p.spots ? p.spots->Find(name) : nullptr;
  if (!t) host::Log::Error(host::str("The match scene has no spot ", name));
  return t;
}

// Expects a keeper body that already has its animator and bones; if the animator or a bone is
// missing, that step is skipped and the rest still happens. The returned component is what the
// penalty areas are linked to, so both keepers are dressed before the areas.
GoalKeeper& dressKeeper(GameObject& g, const MatchRulesParts& p) {
  if (auto* anim = g.GetComponent<host::Animator>()) anim->setController(animatorController(kKeeperController));
  // These are local positions, so the forearm is placed relative to its parent bone and the hand
  // relative to its own parent. The bone names must match the rig's exactly.
  if (Transform* fore = host::findBone(g.transform(), "mixamorig:RightForeArm")) fore->setLocalPosition(kKeeperForeArm);
  if (Transform* hand = host::findBone(g.transform(), "mixamorig:RightHand")) hand->setLocalPosition(kKeeperHand);
  g.AddComponent<host::ReplayTarget>();
  GoalKeeper& k = g.AddComponent<GoalKeeper>();
  k.hitGround = host::makeAudioClip("KeeperLanding", 0.4f);
  k.kick = host::makeAudioClip("KeeperSave", 0.3f);
  k.coreGame = p.core;
  k.Ball = p.ball;
  // Copied once here, so the centre spot must be set in CoreGame beforehand.
  k.centro_campo = p.core->center;
  // A child of the keeper, so it moves and turns with him.
  GameObject& jumper = make("GoalKeeperJumper", &g.transform());
  GoalKeeperJumper& j = jumper.AddComponent<GoalKeeperJumper>();
  j.goalKeeper = &k;
  j.coreGame = p.core;
  j.ball = &p.ball->gameObject();
  j.sphere = p.ball;
  return k;
}

// Does nothing for a null line, which is how a short line list is tolerated. The two names are
// corner spots looked up under the pitch's spots.
void addEndLine(GameObject* line, const MatchRulesParts& p, const char* down, const char* up, Transform* goalKick,
                GameObject* keeper, GameObject* area) {
  if (!line) return;
  auto& c = line->AddComponent<Corner_Script>();
  c.downPosition = spot(p, down);
  c.upPosition = spot(p, up);
  c.point_goalkick = goalKick;
  c.goalKeeper = keeper;
  c.area = area;
}

// The mouth and the root are handled independently, so a goal may have either one without the
// other. The net is looked up by name among the root's children, so renaming GoalNet would
// silently drop its animation.
void addGoal(GameObject* mouth, GameObject* root, GameObject* keeper, const MatchRulesParts& p) {
  if (mouth) {
    Goal& g = mouth->AddComponent<Goal>();
    g.goalKeeper = keeper;
    g.ingame = p.core;
    g.gameplayHud = p.core->gameplayHud;
    g.goalHud = p.core->goalHud;
  }
  Transform* net = root ? root->transform().Find("GoalNet") : nullptr;
  if (!net) return;
  auto& anim = net->gameObject().AddComponent<host::Animator>(animatorController("GoalNet"));
  net->gameObject().AddComponent<GoalNet_Animate>().GoalNet = &anim;
}

// The score bar's clock, below everything else the match shows.
void buildClock() {
  GameObject& bar = make("ScorerBarAndTime");
  makeScreenRoot(bar, 1);
  host::Text& clock = addText(bar, "Time", "00:00");
  GameObject& fill = addChild(bar, "TimeBar");
  auto& slider = fill.AddComponent<host::Image>();
  slider.setFillAmount(0);
  // The clock component sits on the text object and reaches the bar's fill through a pointer; the
  // fill starts empty.
  auto& c = clock.gameObject().AddComponent<ScorerTimeHUD>();
  c.thisText = &clock;
  c.timeSlider = &slider;
}

// The name, total and scorer labels start blank and are reached through the GoalHud pointers set
// here, while the title is fixed.
GameObject& buildGoalBanner() {
  GameObject& banner = make("GoalHud");
  makeScreenRoot(banner, 2);
  // GoalHUD and GoalHud are two separate types that differ only in case; the banner carries both.
  banner.AddComponent<GoalHUD>();
  auto& anim = banner.AddComponent<host::Animator>(animatorController("GoalBanner"));
  auto& hud = banner.AddComponent<GoalHud>();
  addText(banner, "Title", "GOAL!");
  hud.countryNameLabel = &addText(banner, "CountryName", "");
  hud.totalGoalsLabel = &addText(banner, "TotalGoals", "");
  hud.scorerName = &addText(banner, "ScorerName", "");
  hud.countryFlag = &addChild(banner, "Flag").AddComponent<host::Image>();
  hud.ball = &addChild(banner, "BallDial").AddComponent<host::Image>();
  hud.ball->setFillAmount(0);
  hud.confetti = &addChild(banner, "Confetti");
  hud.Celebration = &anim;
  banner.SetActive(false);  // shown by a goal
  return banner;
}

// The box is offset by half its length, so it starts at the centre spot and runs towards -z. With
// a half length of 50 it is 51 long, centred at local z -25.5, and ends 1 past the goal line.
// Because the probe's origin stays on the centre spot, turning the probe swings the whole strip
// around that point.
GameObject& buildGoalIndicator(Vector3 centre) {
  GameObject& root = make("GoalIndicators");
  root.transform().setPosition(centre);
  GameObject& probe = make("GoalIndicator", &root.transform());
  auto& box = probe.AddComponent<host::BoxCollider>();
  box.setIsTrigger(true);
  box.setCenter({0, 1, -kIndicatorLength / 2});
  box.setSize({1, 2, kIndicatorLength});
  // A kinematic trigger detects overlaps without pushing players or being moved by them.
  probe.AddComponent<host::Rigidbody>().setIsKinematic(true);
  GameObject& arrow = make("Arrow", &root.transform());
  arrow.transform().setLocalPosition({0, 0.05f, -4});
  // The arrow has its own switch: activating the root does not draw it until this renderer is
  // enabled as well.
  arrow.AddComponent<host::MeshRenderer>().setEnabled(false);
  auto& indicator = probe.AddComponent<GoalIndicator>();
  indicator.child = &arrow;
  root.SetActive(false);
  return root;
}

void buildGoalEffects() {
  GameObject& fx = make("GoalEffects");
  auto& effects = fx.AddComponent<MyGoalFX>();
  for (const char* name : {"Confetti", "Fireworks", "Sparks"}) {
    auto& ps = make(name, &fx.transform()).AddComponent<host::ParticleSystem>();
    // With no play on awake and no loop, each effect waits to be started and then runs once.
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 3;
    effects.VFx.emplace_back(&ps);
  }
  fx.AddComponent<MyCameraShake>();
}

// The static local keeps one template, made on the first call and returned again by later ones.
host::PrefabRef freeKickDialog() {
  static host::PrefabRef p = host::makePrefab("FreeKickDialog", [](GameObject& root) {
    makeModalRoot(root, 5);
    root.AddComponent<FreeKickDialogListner>();
    addText(root, "Title", "FOUL!");
    addText(root, "Text", "Take a free kick, or send the fouling player off?");
    // Each row holds the object name, the caption and the method called on the root. The methods
    // are text, so a rename in the listener must be repeated here.
    for (auto [name, label, method] : {std::tuple{"FreeKickButton", "FREE KICK", "FreeKickButtonPressed"},
                                       std::tuple{"RedCardButton", "RED CARD", "RedCardButtonClicked"},
                                       std::tuple{"CloseButton", "CLOSE", "closeButtonClicked"}})
      addButton(root, name, label).onClick.AddBinding(&root, method);
  });
  return p;
}

host::PrefabRef challengeInstruction() {
  static host::PrefabRef p = host::makePrefab("ChallengeInstruction", [](GameObject& root) {
    makeModalRoot(root, 5);
    auto& manager = root.AddComponent<ChallengeInstructionManager>();
    addText(root, "Title", "CHALLENGE");
    // The manager gets the label itself, which starts empty; the title stays fixed.
    manager.Instuctions = &addText(root, "Instructions", "");
    addButton(root, "CloseButton", "OK").onClick.AddBinding(&root, "closeButtonClicked");
  });
  return p;
}

}  // namespace

// The core, the ball and both keepers must not be null. CoreGame's centre, launch target,
// triggers, goal-kick points and aim points must be set before the call, because they are read
// here and not looked up again.
void addMatchRules(const MatchRulesParts& p) {
  CoreGame& core = *p.core;
  registerGoalKeeperBehaviours();

  // HUD parts first, so that the goals find the banner; the clock starts after the controller.
  buildClock();
  core.goalHud = &buildGoalBanner();
  // Without a centre spot the indicator is placed at the origin.
  core.goalIndicators = &buildGoalIndicator(core.center ? core.center->position() : Vector3{});
  buildGoalEffects();
  core.gameObject().AddComponent<CameraShake>();
  make("CoreLevels").AddComponent<CoreLevels>();

  auto& launcher = p.ball->gameObject().AddComponent<BallLauncher>();
  launcher.height = kLaunchHeight;
  launcher.gravity = kLaunchGravity;
  launcher.target = core.myTarget;
  p.ball->gameObject().AddComponent<host::ReplayTarget>();

  GoalKeeper& own = dressKeeper(*p.keeperOwn, p);
  GoalKeeper& other = dressKeeper(*p.keeperOpponent, p);
  if (core.areaTrigger1) core.areaTrigger1->AddComponent<Area>().goalkeeper = &own;
  if (core.areaTrigger2) core.areaTrigger2->AddComponent<Area>().goalkeeper = &other;

  // The list's order carries the meaning: 0 is the own end, 1 the opponent's, and the rest are
  // side lines. With fewer than two entries the missing end becomes null and is skipped.
  GameObject* endOwn = p.lines.size() > 0 ? p.lines[0] : nullptr;
  GameObject* endOpponent = p.lines.size() > 1 ? p.lines[1] : nullptr;
  addEndLine(endOwn, p, "Corner_3", "Corner_4", core.saquePorteria1.get(), p.keeperOwn, core.areaTrigger1.get());
  addEndLine(endOpponent, p, "Corner_1", "Corner_2", core.saquePorteria2.get(), p.keeperOpponent,
             core.areaTrigger2.get());
  // Unlike the ends, the side lines are not checked for null.
  for (size_t i = 2; i < p.lines.size(); ++i) p.lines[i]->AddComponent<Side_Script>();

  addGoal(core.goalTrigger1.get(), p.goalOwn, p.keeperOwn, p);
  addGoal(core.goalTrigger2.get(), p.goalOpponent, p.keeperOpponent, p);

  // Footballers attack the aim points, which change ends with the goals at half time.
  for (Player* f : p.ownSide) {
    // Replaces the goal root that the scene builder stored here. The own side gets point 2, the
    // aim at the opponent's goal, and the other side gets point 1.
    f->goalPosition = core.goalPosition2;
    f->gameObject().AddComponent<host::ReplayTarget>();
  }
  for (Player* f : p.otherSide) {
    f->goalPosition = core.goalPosition1;
    f->gameObject().AddComponent<host::ReplayTarget>();
  }
}

void fillMatchDialogs(InstantiateMenuManager& factory) {
  factory.FreeKickDialog = freeKickDialog();
  factory.ChallengeInstruction = challengeInstruction();
}

}  // namespace content
