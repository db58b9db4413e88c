// Every drill of the ladder can be won: one successful attempt played through its controls.
#include <cmath>
#include <functional>

#include "drill_fixture.h"

#include "host/character/third_person_controller.h"
#include "host/ui/stick.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingLevelSettings.h"
#include "modes/TrainingLevels.h"
#include "shell/ChallengeLadder.h"

namespace {

struct DrillTemplates : DrillFixture {
  host::OnScreenStick* stick() {
    host::GameObject* g = find("Stick");
    return g ? g->GetComponent<host::OnScreenStick>() : nullptr;
  }
  host::Vector3 at() { return m->playerObject->transform().position(); }
  // Runs through the points with the stick (the camera looks along +z), jumping when asked.
  void runThrough(std::vector<host::Vector3> points, std::function<bool()> jumpNow = nullptr) {
    host::OnScreenStick* st = stick();
    ASSERT_NE(st, nullptr);
    for (host::Vector3 p : points) {
      // A point gets at most 900 frames, 15 seconds, and the run ends early once the drill is no
      // longer open.
      for (int n = 0; n < 900 && m->isOpen(); ++n) {
        host::Vector3 d = p - at();
        // Height is left out so that being in the air does not keep a point from counting as
        // reached. The 0.4 check below also keeps a zero vector from being normalized.
        d.y = 0;
        if (d.magnitude() < 0.4f) break;
        d = d.normalized();
        st->Hold({d.x, d.z});
        bool jump = jumpNow && jumpNow();
        // The key is down for a single frame, so the next jump is a new press.
        if (jump) host::Input::pressKey(host::KeyCode::Space);
        frames(1);
        if (jump) host::Input::releaseKey(host::KeyCode::Space);
      }
    }
    st->Release();
  }
  // Turns on the spot to face the point, then lets go of the stick.
  void aimAt(host::Vector3 p) {
    host::Vector3 d = (p - at()).normalized();
    host::OnScreenStick* st = stick();
    ASSERT_NE(st, nullptr);
    st->Hold({d.x, d.z});
    frames(90);
    st->Release();
    frames(2);
  }
  // The name must belong to an object in the scene, since its transform is taken at once.
  host::Transform& named(const char* name) { return find(name)->transform(); }
};

}  // namespace

TEST_F(DrillTemplates, EveryDrillFacesPlusZAndCanBeWon) {
  struct Case {
    int level;
    std::function<void(DrillTemplates&)> play;
  };
  // The number after a button name is how many frames it is held. Run points are world positions,
  // visited in order.
  const Case cases[] = {
      {0, [](DrillTemplates& t) { t.runThrough({{1.2f, 0, 3}, {1.2f, 0, 10}, {0, 0, 11.5f}, {0, 0, 15}, {1.3f, 0, 17}, {1.3f, 0, 26}}); }},
      {1, [](DrillTemplates& t) { t.kick("PassButton", 13); }},
      {4, [](DrillTemplates& t) { t.kick("ShootButton", 15); }},
      {6, [](DrillTemplates& t) { t.kick("PassButton", 18); }},
      {8, [](DrillTemplates& t) { t.kick("ShootButton", 16); }},
      {10,
       [](DrillTemplates& t) {
         host::Transform& hurdle = t.named("Hurdle");
         t.runThrough({{0, 0, 6}, {-4, 0, 12}, {4, 0, 18}, {0, 0, 26}}, [&] {
           host::Vector3 h = hurdle.position(), p = t.at();
           // The hurdle's position is read again at every check, and the grounded test keeps the
           // key from being pressed in mid-air.
           return std::fabs(h.z - p.z) < 1.2f && std::fabs(h.x - p.x) < 2.2f && t.m->playerControler->isGrounded();
         });
       }},
      {12,
       [](DrillTemplates& t) {
         host::Transform& defender = t.named("Defender");
         // The defender moves, so the pass waits until it is between x 1.5 and 2; after 900 frames
         // the wait gives up and fails.
         ASSERT_TRUE(t.framesUntil([&] { return defender.position().x > 1.5f && defender.position().x < 2; }, 900));
         t.kick("PassButton", 13);
       }},
      {15, [](DrillTemplates& t) { t.kick("ShootButton", 21); }},
      {18,
       [](DrillTemplates& t) {
         // A kick takes only a button and a hold time, so its direction has to come from turning
         // the player first.
         t.aimAt({-3, 0, 15});
         t.kick("ShootButton", 15);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level + 1);
    fresh();
    start(c.level);
    TrainingLevelSettings& s = *m->currentLevelSettings;
    EXPECT_FALSE(s.level_Name.empty());
    EXPECT_FALSE(s.level_Discription.empty());
    // The helpers give world x and z straight to the stick, so a start turned away from +z would
    // send the runs astray.
    for (auto& p : s.positions) EXPECT_NEAR(p.posTransform->forward().z, 1, 1e-5) << p.name;
    EXPECT_NEAR(m->playerObject->transform().forward().z, 1, 1e-3) << "the drill faces +z";
    c.play(*this);
    // A won attempt raises currentObjective and leaves currentAttempt at 0, so the pair proves a
    // win at the first try.
    EXPECT_EQ(m->currentObjective, 1) << s.level_Name;
    EXPECT_EQ(m->currentAttempt, 0) << s.level_Name;
  }
}

TEST_F(DrillTemplates, TheLadderHasATemplateForEachOfItsNineDrills) {
  ASSERT_TRUE(boot("MainMenuScene", "Header"));
  int drills = 0;
  // Entries of other kinds fail the cast and are passed over, so the loop counts drills only.
  for (int i = 0; i < 20; ++i)
    if (auto* d = dynamic_cast<const TrainingLevels*>(ChallengeLadder::at(i))) {
      ++drills;
      EXPECT_NE(d->level_SettingsObject, nullptr) << d->title;
    }
  EXPECT_EQ(drills, 9);
}
