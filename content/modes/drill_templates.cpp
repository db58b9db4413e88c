/*
 * Builds the training drills as prefabs, looked up by title. A table pairs each title and
 * description with a function that places the targets, obstacles and computer players and fills in
 * TrainingLevelSettings. Results are carried by tags on colliders, so the small helpers above the
 * table fix the tag, the collider kind and the reset behaviour for each sort of object.
 * drillTemplate finds the table entry, has make turn it into a prefab and caches the result under
 * its title.
 */
#include "content/modes/drill_templates.h"

#include <functional>
#include <map>
#include <string>

#include "content/animation/animation_library.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/animation/parent_constraint.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/render.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "modes/HurdlesScript.h"
#include "modes/PickabelCoinScript.h"
#include "modes/ResetObject.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingLevelSettings.h"

namespace content {

namespace {

using host::Vector3;
using Stick = ControlsType::Joystick_Type;
using Buttons = ControlsType::ButtonType_Type;

host::GameObject& child(host::GameObject& parent, const std::string& name, Vector3 at) {
  host::GameObject& g = *host::GameObject::Create(name, &parent.transform());
  g.transform().setLocalPosition(at);
  return g;
}

// A trigger only reports what enters it; with trigger false the box is solid and stops the ball.
host::BoxCollider& box(host::GameObject& g, Vector3 size, bool trigger) {
  auto& b = g.AddComponent<host::BoxCollider>();
  b.setSize(size);
  b.setIsTrigger(trigger);
  return b;
}

// A zone the ball or the player enters: "ChallengeComplete" succeeds, "ChallengeEnd" fails.
host::GameObject& zone(host::GameObject& root, const std::string& name, const char* tag, Vector3 centre, Vector3 size) {
  host::GameObject& g = child(root, name, centre);
  g.setTag(tag);
  box(g, size, true);
  return g;
}

// The target's marker, coloured per attempt.
host::GameObject& markTarget(TrainingLevelSettings& s, host::GameObject& target) {
  target.AddComponent<host::Image>().setColor({1, 1, 1, 0.5f});
  // The settings keep the target itself, so a drill has one marked target at a time; a second call
  // would replace the first.
  s.challengeEndImage = &target;
  return target;
}

// A cone that fails the attempt when touched and stands again at the reset.
void cone(host::GameObject& root, Vector3 at) {
  // The given point is the cone's foot. Raising the centre by 0.4, half the height of 0.8, puts
  // the box exactly on the ground.
  host::GameObject& g = child(root, "Cone", at + Vector3{0, 0.4f, 0});
  g.setTag("ChallengeEnd");
  box(g, {0.5f, 0.8f, 0.5f}, true);
  g.AddComponent<ResetObject>();
}

// A block of a wall that stops the ball; the ball hitting it fails the attempt.
void block(host::GameObject& root, Vector3 centre, Vector3 size) {
  // Unlike for a cone, the position is the centre: a block 1.8 high needs y = 0.9 to stand on the
  // ground.
  host::GameObject& g = child(root, "WallBlock", centre);
  g.setTag("ChallengeEnd");
  box(g, size, false);
  g.AddComponent<ResetObject>();
}

void coin(host::GameObject& root, Vector3 at) {
  // The coin floats, its box reaching from 0.3 to 0.9 above the given point. It has no result tag,
  // so picking it up neither wins nor fails the drill.
  host::GameObject& g = child(root, "Coin", at + Vector3{0, 0.6f, 0});
  box(g, {0.6f, 0.6f, 0.3f}, true);
  g.AddComponent<PickabelCoinScript>();
  g.AddComponent<ResetObject>();
}

void startAt(TrainingLevelSettings& s, host::GameObject& root, const char* name, Vector3 at) {
  s.positions.push_back({name, &child(root, name, at).transform()});
}

// Creates either a receiver, who waits for the pass, or a defender, whose touch fails the attempt.
// Both share the body and the animator controller and differ in tag, collider kind and root
// motion.
TrainingAIPlayer& computerPlayer(host::GameObject& root, const std::string& name, Vector3 at, float yaw, bool receiver) {
  host::GameObject& g = child(root, name, at);
  g.transform().setRotation(host::Quaternion::Euler(0, yaw, 0));
  auto& capsule = g.AddComponent<host::CapsuleCollider>();
  capsule.setRadius(0.4f);
  capsule.setHeight(1.8f);
  // Half the height, so the capsule's lower end is at the object's origin, at the player's feet.
  capsule.setCenter({0, 0.9f, 0});
  auto& animator = g.AddComponent<host::Animator>(animatorController("training_ai"));
  // Defenders are carried along by their running animation; a receiver stays where it was placed.
  animator.setApplyRootMotion(!receiver);
  auto& ai = g.AddComponent<TrainingAIPlayer>();
  ai.isPassingPlayer = receiver;
  if (receiver) {
    capsule.setIsTrigger(true);
    // In front of the receiver in its own space. A receiver at z = 12 turned by 180 degrees has
    // this point at z = 11.4, on the side the pass comes from.
    ai.OwnerPoint = &child(g, "OwnerPoint", {0, 0.11f, 0.6f}).transform();
  } else {
    g.setTag("ChallengeEnd");
    g.AddComponent<ResetObject>();
  }
  return ai;
}

// The title is both the displayed name and the key for drillTemplate, so it must be unique; of two
// equal titles only the first would be found.
struct Drill {
  const char* title;
  const char* description;
  std::function<void(host::GameObject&, TrainingLevelSettings&)> build;
};

// The drills in ladder order.
const std::vector<Drill>& drills() {
  static const std::vector<Drill> table = {
      {"Dribbling", "Run with the ball past the cones to the finish without touching one.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.playerCanMove = true;
         s.controlsType = {Stick::Move, Buttons::None};
         // The middle pair leaves a gap of 3.5 between the boxes: centres at -2 and 2, less 0.25
         // on either side. The coins mark a line through the course, left of the first cone,
         // between the pair and right of the last.
         for (Vector3 at : {Vector3{0, 0, 7}, Vector3{-2, 0, 13}, Vector3{2, 0, 13}, Vector3{0, 0, 19}}) cone(root, at);
         for (Vector3 at : {Vector3{-1.5f, 0, 7}, Vector3{0, 0, 13}, Vector3{1.5f, 0, 19}}) coin(root, at);
         markTarget(s, zone(root, "Finish", "ChallengeComplete", {0, 1, 25}, {8, 2, 2}));
       }},
      {"Short Pass", "Pass the ball to your teammate: hold PASS to set the power, let go to pass.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.isPassingLevel = s.isLookAt = true;
         s.controlsType = {Stick::None, Buttons::PassOnly};
         s.ballForce = 1000;
         s.ballHeight = 2;
         s.hasPowerRanges = true;
         // Both entries are equal because the receiver does not move between attempts.
         s.ballRangesinObjective = {{0.35f, 0.6f}, {0.35f, 0.6f}};
         s.aiPlayersinLevel.emplace_back(&computerPlayer(root, "Receiver", {0, 0, 12}, 180, true));
       }},
      {"Finishing", "Turn to aim, hold SHOOT to set the power and shoot the ball into the target.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.controlsType = {Stick::HorizontalRotateJoystick, Buttons::ShootOnly};
         s.ballForce = 1500;
         s.ballHeight = 6;
         markTarget(s, zone(root, "Target", "ChallengeComplete", {0, 1.2f, 18}, {4, 2.4f, 1}));
         // A wide zone behind the target, from z = 20 to 22, so that a shot going past the target
         // at z = 18 still ends the attempt as a failure.
         zone(root, "Missed", "ChallengeEnd", {0, 3, 21}, {30, 6, 2});
       }},
      {"Long Pass", "Play a lofted pass to your teammate far up the pitch.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.isPassingLevel = s.isLookAt = true;
         s.controlsType = {Stick::None, Buttons::PassOnly};
         s.ballForce = 1500;
         s.ballHeight = 10;
         s.hasPowerRanges = true;
         s.ballRangesinObjective = {{0.5f, 0.75f}, {0.5f, 0.75f}};
         s.aiPlayersinLevel.emplace_back(&computerPlayer(root, "Receiver", {0, 0, 25}, 180, true));
       }},
      {"Power Shot", "Shoot with just the right power: the ball has to stop inside the marked zone.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.controlsType = {Stick::None, Buttons::ShootOnly};
         s.ballForce = 500;
         s.ballHeight = 1;
         s.CheckResultOnBallStop = true;
         s.hasPowerRanges = true;
         // The ranges line up with the two positions below: the zone at z = 11 takes 0.5 to 0.6
         // and the farther one at 14.5 takes 0.58 to 0.68. Moving a zone, or changing ballForce,
         // means tuning its range again.
         s.ballRangesinObjective = {{0.5f, 0.6f}, {0.58f, 0.68f}};
         markTarget(s, zone(root, "StopZone", "ChallengeComplete", {0, 0.5f, 11}, {4, 1, 4}));
         s.ObjectiveDifferentPositions = {&child(root, "StopZone0", {0, 0, 11}).transform(),
                                          &child(root, "StopZone1", {0, 0, 14.5f}).transform()};
         // Covers z = 17 to 31. The farther stop zone ends at 16.5, so the two never overlap and a
         // stopped ball cannot count for both.
         zone(root, "TooFar", "ChallengeEnd", {0, 1, 24}, {20, 2, 14});
       }},
      {"Sprint Run", "Run through every checkpoint to the finish and jump the hurdle.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.playerCanMove = true;
         s.isPointsLevel = true;
         s.controlsType = {Stick::Move, Buttons::JumpOnly};
         const Vector3 points[] = {{0, 0, 6}, {-4, 0, 12}, {4, 0, 18}, {0, 0, 26}};
         for (size_t i = 0; i < std::size(points); ++i) {
           // Only the last point completes the drill; the three before it carry the checkpoint
           // tag.
           bool finish = i + 1 == std::size(points);
           host::GameObject& point = zone(root, finish ? "Finish" : "Checkpoint" + std::to_string(i + 1),
                                          finish ? "ChallengeComplete" : "TrainingPoints", points[i] + Vector3{0, 1, 0},
                                          {3, 2, 1});
           host::GameObject& marker = child(root, "Marker", points[i] + Vector3{0, 2.5f, 0});
           marker.AddComponent<host::Text3D>();
           child(marker, "Number", {}).AddComponent<host::Text3D>();
           auto& follow = point.AddComponent<host::ParentConstraint>();
           follow.AddSource({&marker.transform(), 1});
           // Has to come after both objects are placed and the source is added, as it records
           // their current distance. The checkpoint then follows its marker while staying 1.5
           // below it (heights 1 and 2.5); without the stored offset it would jump onto the
           // marker.
           follow.ActivateWithCurrentOffsets();
           s.LevelPoints.emplace_back(&point);
         }
         host::GameObject& hurdle = child(root, "Hurdle", {6, 0.3f, 15});
         hurdle.setTag("ChallengeEnd");
         box(hurdle, {1.2f, 0.6f, 0.3f}, true);
         hurdle.AddComponent<host::Animator>(animatorController("drill_hurdle")).setApplyRootMotion(true);
         auto& wrap = hurdle.AddComponent<HurdlesScript>();
         // Repeats the position the hurdle was created at, with maxPos as its mirror image on the
         // x axis, so these values should be changed together.
         wrap.initialPos = {6, 0.3f, 15};
         wrap.maxPos = -6;
       }},
      {"Through Ball", "Pass between the running defenders to your teammate.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.isPassingLevel = s.isLookAt = true;
         s.controlsType = {Stick::None, Buttons::PassOnly};
         s.ballForce = 1200;
         s.ballHeight = 1;
         // The receiver is first in the list, as in the other passing drills, where it is the only
         // entry.
         s.aiPlayersinLevel.emplace_back(&computerPlayer(root, "Receiver", {0, 0, 16}, 180, true));
         s.aiPlayersinLevel.emplace_back(&computerPlayer(root, "Defender", {-7, 0, 8}, 90, false));
         s.aiPlayersinLevel.emplace_back(&computerPlayer(root, "Defender", {7, 0, 12}, -90, false));
         // The two reset zones lie beyond the defenders' starting points, at x = 9 and -9. They
         // span z = 7 to 13 and so cover both running lanes, z = 8 and z = 12.
         zone(root, "AIReset", "AIReset", {9, 1, 10}, {1, 2, 6});
         zone(root, "AIReset", "AIReset", {-9, 1, 10}, {1, 2, 6});
       }},
      {"Curve Shot", "Lift the ball over the wall into the top corner.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.controlsType = {Stick::HorizontalRotateJoystick, Buttons::ShootOnly};
         s.ballForce = 1500;
         s.ballHeight = 10;
         s.hasPowerRanges = true;
         s.ballRangesinObjective = {{0.65f, 0.72f}, {0.65f, 0.72f}};
         block(root, {0, 0.9f, 8}, {4, 1.8f, 0.4f});
         // The target spans heights 1.4 to 2.6 while the wall at z = 8 is 1.8 high, so a flat shot
         // low enough to hit the wall fails before it gets here.
         markTarget(s, zone(root, "TopCorner", "ChallengeComplete", {0, 2, 18}, {3, 1.2f, 1}));
         zone(root, "Missed", "ChallengeEnd", {0, 3, 22}, {30, 6, 2});
       }},
      {"Precision", "Hit the targets in order: turn to aim, then shoot.",
       [](host::GameObject& root, TrainingLevelSettings& s) {
         s.controlsType = {Stick::HorizontalRotateJoystick, Buttons::ShootOnly};
         s.ballForce = 1500;
         s.ballHeight = 5;
         s.IsEndImageDestroyable = true;
         markTarget(s, zone(root, "Target", "ChallengeComplete", {-3, 1, 15}, {2, 2, 1}));
         // The first position has the same x and z as the zone created above, so the drill opens
         // with the target on the left and the second one is on the right.
         s.ObjectiveDifferentPositions = {&child(root, "Target0", {-3, 0, 15}).transform(),
                                          &child(root, "Target1", {3, 0, 15}).transform()};
         zone(root, "Missed", "ChallengeEnd", {0, 3, 19}, {30, 6, 2});
       }},
  };
  return table;
}

host::PrefabRef make(const Drill& d) {
  // The builder keeps a reference to the table entry. That holds however late it runs, because the
  // table is static and is never changed after it is created.
  return host::makePrefab(std::string("Drill ") + d.title, [&d](host::GameObject& root) {
    auto& s = root.AddComponent<TrainingLevelSettings>();
    s.level_Name = d.title;
    s.level_Discription = d.description;
    s.hasTutorial = true;
    d.build(root, s);
    // Checked after build, so that a drill can place its own starts. The ones in the table add
    // none and get two starts at the root's origin.
    if (s.positions.empty()) {
      startAt(s, root, "Start0", {});
      startAt(s, root, "Start1", {});
    }
  });
}

}  // namespace

host::PrefabRef drillTemplate(std::string_view title) {
  // The transparent comparator lets find take the string_view directly, without building a string
  // for every lookup.
  static std::map<std::string, host::PrefabRef, std::less<>> built;
  if (auto it = built.find(title); it != built.end()) return it->second;
  for (const Drill& d : drills())
    if (d.title == title) return built.emplace(std::string(title), make(d)).first->second;
  // An unknown title gives null and is not cached, so the caller has to check the result. Titles
  // must match exactly, including case.
  return nullptr;
}

}  // namespace content
