// The console's automatic player (a testing aid): it plays the player's side of a running match
// through the on-screen stick and the HUD's Pass and Kick buttons only, as a person would. It
// reads what it needs from the match but never calls game code; menus and dialogs stay the
// script's job. It draws no random numbers, so a seeded run is repeated exactly.
#pragma once

#include "host/math.h"
#include "host/object.h"

namespace host {
class Button;
class OnScreenStick;
}  // namespace host

class CoreGame;
class paneltyShootListener;

namespace app {

class AutoPlayer {
 public:
  // How near the goal a charged shot is released.
  static constexpr float kShootDistance = 16;
  // How near the goal the kick starts charging.
  static constexpr float kChargeDistance = 22;
  // An opponent this near the holder makes him pass, once he faces the goal within this angle.
  static constexpr float kPressedDistance = 2;
  static constexpr float kPassAngle = 60;
  // The opponents' ball this near the controlled footballer: a slide.
  static constexpr float kSlideDistance = 1.5f;

  // A shoot-out's aims (screen pixels of the swipe), taken in turn, and the keeper's dive swipe. An
  // aim of 300 sends the kick about 1.5 off centre, inside the post.
  static constexpr float kAimSwipe = 300;
  static constexpr float kDiveSwipe = 300;

  // Runs before every frame.
  void beforeFrame();
  // Lets go of everything it holds.
  void stop();

 private:
  enum class Hold { None, Pass, Kick };
  void find(CoreGame& game);
  void steer(host::Vector3 from, host::Vector3 to, const CoreGame& game);
  void centre();
  void press(Hold what, int frames);
  void releaseHeld();
  // A shoot-out: each of the player's kicks aimed by a swipe and kicked, each keeper turn a dive.
  void shootOut(paneltyShootListener& shootOut);

  host::Ref<CoreGame> game_;
  host::Ref<host::Button> pass_, kick_;
  host::Ref<host::OnScreenStick> stick_;
  Hold held_ = Hold::None;
  int holdFrames_ = 0;   // frames the held button stays down (Pass); -1 until told (Kick)
  int cooldown_ = 0;     // frames before the next tap
  host::Ref<paneltyShootListener> shootOut_;
  host::Ref<host::Button> kickButton_;
  int kicks_ = 0, dives_ = 0;
  bool aimed_ = false, dived_ = false;
};

}  // namespace app
