/*
 * Opens the trophy room with chosen Prefs values and checks how it draws trophies, pays out claims
 * and moves its camera. The values are written before room() because opening the room reads them,
 * and it clears some of them too. After that, button presses and simulated time drive the claims,
 * the glide and the drag. Prefs, input, menu state and game mode are reached through static calls,
 * so a case sets the ones it depends on before it opens or uses the room.
 */
#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "flow/MenuManager.h"
#include "host/input.h"
#include "host/prefs.h"
#include "menus/ZelkTween.h"
#include "services/TrophyCamera.h"
#include "services/TrophyCollection.h"
#include "state/GameModeManager.h"

using host::GameObject;
using host::Prefs;

namespace {
struct TrophyTest : ExtrasFixture {
  GameObject& room() { return open(host::Resources::Load<host::Prefab>("Menus/TrophyRoom")); }
  TrophyCollection& collection(GameObject& r) { return *r.GetComponent<TrophyCollection>(); }
  // The material's name tells the look: "TrophyLocked" until the trophy is revealed, then the
  // trophy's own name.
  static std::string look(TrophyCollection& c, int i) {
    return c.trophies[i]->GetComponent<host::MeshRenderer>()->sharedMaterial()->name;
  }
  static bool turning(TrophyCollection& c, int i) { return c.trophies[i]->GetComponent<ZelkTween>()->enabled(); }
  static bool captionShown(TrophyCollection& c, int i, int child) {
    return c.trophyText[i]->transform().GetChild(child)->gameObject().activeSelf();
  }
  // Held input is not part of the room, so it is let go here; otherwise a pressed button could
  // reach the next case.
  ~TrophyTest() override { host::Input::releaseAll(); }
};
}  // namespace

TEST_F(TrophyTest, AnEmptyRoomShowsNothingToClaimAndClearsTheMarker) {
  Prefs::SetInt("NewTrophy", 1);
  GameObject& r = room();
  TrophyCollection& c = collection(r);
  for (int i = 0; i < TrophyCollection::kTrophies; ++i) {
    EXPECT_FALSE(c.claimButton[i]->activeSelf()) << i;
    EXPECT_EQ(look(c, i), "TrophyLocked");
    EXPECT_FALSE(turning(c, i));
  }
  EXPECT_EQ(Prefs::GetInt("NewTrophy"), 0);
  EXPECT_TRUE(c.backBtn->activeSelf());
  host::Vector3 start = child(r, "TrophyCamera")->transform().position();
  // Four seconds outlast the 3 s glide, so a camera that had set off would be found away from its
  // start.
  e.run(4);
  EXPECT_EQ(child(r, "TrophyCamera")->transform().position(), start) << "spot 0: no glide";
}

TEST_F(TrophyTest, AClaimRevealsTheTrophyAfterItsWait) {
  // GoldClaim is a win still waiting to be claimed, SilverTrophy one already claimed. Silver sits
  // at index 1 and gold at index 2.
  Prefs::SetInt("GoldClaim", 1);
  Prefs::SetInt("SilverTrophy", 1);
  GameObject& r = room();
  TrophyCollection& c = collection(r);
  EXPECT_EQ(look(c, 1), "SilverTrophy") << "won trophies are turned on at every opening";
  EXPECT_TRUE(captionShown(c, 1, 0));
  ASSERT_TRUE(press(r, "ClaimGold"));
  // The claim moves the win from one key to the other at the press, before the trophy itself
  // changes its look.
  EXPECT_EQ(Prefs::GetInt("GoldTrophy"), 1);
  EXPECT_EQ(Prefs::GetInt("GoldClaim"), 0);
  EXPECT_FALSE(c.claimButton[2]->activeSelf());
  EXPECT_FALSE(captionShown(c, 2, 1));
  host::Transform* fx = child(r, "Effects")->transform().GetChild(0);
  ASSERT_TRUE(fx) << "the claim effect";
  EXPECT_EQ(fx->position(), c.trophies[2]->transform().position());
  // The two runs bracket the wait: at 0.75 s the trophy still looks locked, at 0.85 s it is
  // revealed, turning and captioned.
  e.run(0.75);
  EXPECT_EQ(look(c, 2), "TrophyLocked");
  e.run(0.1);
  EXPECT_EQ(look(c, 2), "GoldTrophy");
  EXPECT_TRUE(turning(c, 2));
  EXPECT_TRUE(captionShown(c, 2, 0));
  // No expectation follows, so these calls pass by returning without a crash.
  c.OnClick_ClaimBtn(8);
  c.OnClick_ClaimBtn(-1);  // nothing
}

TEST_F(TrophyTest, FirstVisitKeepsTheBackButtonUntilBronzeIsClaimed) {
  Prefs::SetInt("TrophyFTF", 1);
  Prefs::SetInt("BronzeClaim", 1);
  Prefs::SetInt("GoldClaim", 1);
  // A known state is set first, so that a back press which changed the menu would show up below.
  MenuManager::state = MenuManager::MenuState::WELCOME;
  GameObject& r = room();
  TrophyCollection& c = collection(r);
  EXPECT_FALSE(c.backBtn->activeSelf());
  // Gold can be claimed on the first visit but does not bring the back button; the bronze claim
  // does.
  press(r, "ClaimGold");
  EXPECT_FALSE(c.backBtn->activeSelf());
  press(r, "ClaimBronze");
  EXPECT_TRUE(c.backBtn->activeSelf());
  // The Ref can still be asked after the room is destroyed, which the plain reference r cannot.
  host::Ref<GameObject> ref(&r);
  press(r, "TrophyBackButton");
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_EQ(Prefs::GetInt("TrophyFTF"), 0);
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::WELCOME) << "the first-time back only closes";

  // TrophyFTF is now 0, so the same button takes its ordinary way: to the selection menu, with the
  // mode reset to NONE.
  GameModeManager::mode = GameModeManager::GameMode::LEAGUE;
  GameObject& again = room();
  press(again, "TrophyBackButton");
  e.step(1.0 / 60);
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::SELECTION_MENU);
  EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::NONE);
}

TEST_F(TrophyTest, TheCameraGlidesToANewTrophysSpotForThreeSeconds) {
  struct Case {
    int point;
    bool glides;
  };
  for (Case c : {Case{1, false}, Case{4, true}, Case{9, true}}) {
    SCOPED_TRACE(c.point);
    Prefs::SetInt("CameraPoint", c.point);
    GameObject& r = room();
    host::Transform& cam = child(r, "TrophyCamera")->transform();
    host::Vector3 start = cam.position();
    e.run(1);
    EXPECT_EQ(cam.position() != start, c.glides);
    if (c.glides) {
      // At 3 units a second a sixtieth of a second moves the camera 0.05, so the tolerance allows
      // about two such frames.
      EXPECT_NEAR(host::Vector3::Distance(cam.position(), start), 3, 0.1) << "3 units a second";
    }
    // This brings the total to 3.5 s, past the end of the glide.
    e.run(2.5);
    EXPECT_EQ(Prefs::GetInt("CameraPoint"), 0);
    host::Vector3 stopped = cam.position();
    e.run(1);
    EXPECT_EQ(cam.position(), stopped) << "the glide ends after 3 s";
    // The room goes before the next pass opens its own, and the step lets the destruction take
    // effect.
    host::Destroy(&r);
    e.step(1.0 / 60);
  }
}

TEST_F(TrophyTest, DraggingPansBetweenTheLimits) {
  GameObject& r = room();
  host::Transform& cam = child(r, "TrophyCamera")->transform();
  // Just below the limit of 7, one frame at 2 units a second adds about 0.033 and ends near 7.023.
  // The limit stops the next move, not the one that crosses it, so the ten frames after it add
  // nothing.
  cam.setPosition({6.99f, 1.2f, -3});
  host::Input::pressMouseButton(0);
  host::Input::setAxis("Mouse X", -1);
  e.step(1.0 / 60);
  EXPECT_GT(cam.position().x, 7) << "the last step may pass the limit";
  float past = cam.position().x;
  e.runFrames(10);
  EXPECT_EQ(cam.position().x, past);
  // Being past the limit must not lock the camera: dragging the other way still moves it back.
  host::Input::setAxis("Mouse X", 1);
  e.run(1);
  EXPECT_NEAR(cam.position().x, past - 2, 0.05) << "2 units a second";
  // The axis stays at 1, so only the released button can be what stops the camera.
  host::Input::releaseMouseButton(0);
  e.run(1);
  EXPECT_NEAR(cam.position().x, past - 2, 0.05) << "no drag without a touch";
}
