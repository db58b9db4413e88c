/*
 * Polls the ball and the keeper each frame and switches the panels, hints and texts to match, so
 * no other class has to notify it. The shot cue is written once per incoming shot, with cued_ as
 * the latch, and the free-kick text once per new ball position, with described_ as the memory.
 */
#include "modes/FlickControls.h"

#include <cmath>

#include "host/log.h"

#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/Shoot.h"
#include "modes/Wall.h"

void FlickControls::show(host::Ref<host::GameObject>& g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

void FlickControls::Update() {
  const Shoot* ball = Shoot::share.get();
  const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
  const bool shooting = ball && ball->acceptsFlick();
  const bool keeping = fly && fly->playerSteers();
  show(shotPanel, shooting);
  show(shootHint, shooting);
  show(keeperPanel, keeping);
  show(saveHint, keeping);
  const GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get();
  if (shotInfo && keeper && keeper->finalized() && shotInfo->gameObject().activeSelf()) shotInfo->gameObject().SetActive(false);
  describeSpot();
  // keeping is true only when fly is set, so the cue code below can use fly unchecked.
  const bool incoming = keeping && ball && ball->isShooting() && ball->isComputerShot();
  if (!shotCue) return;
  if (!incoming) {
    // Rearms the cue for the next shot.
    cued_ = false;
    if (shotCue->gameObject().activeSelf()) shotCue->gameObject().SetActive(false);
    return;
  }
  if (cued_) return;
  cued_ = true;
  // Seen from behind the goal, the keeper's left is the world's +x.
  const BallTarget* crossing = BallTarget::share.get();
  // With the crossing point at x 1.5 and the keeper at 0.2, dx is 1.3 and the cue says left.
  // Without a target dx is 0, which reads as a shot straight at the keeper.
  const float dx = crossing ? crossing->transform().position().x - fly->transform().position().x : 0.f;
  shotCue->setText(dx > 0.6f ? "The ball is flying to your left" : dx < -0.6f ? "The ball is flying to your right"
                                                                              : "The ball is flying at you");
  shotCue->gameObject().SetActive(true);
}

void FlickControls::describeSpot() {
  const Shoot* ball = Shoot::share.get();
  // The text is rebuilt only when the spot changes, so a wall that appears later does not alter
  // it.
  if (!shotInfo || !ball || ball->spot() == described_) return;
  described_ = ball->spot();
  // A ball at x -3.6, z -20.4 reads as 20 m out, 4 m left.
  const int out = static_cast<int>(std::lround(-described_.z));
  const int side = static_cast<int>(std::lround(std::fabs(described_.x)));
  std::string text = side == 0 ? host::str("Free kick ", out, " m out, in the middle")
                               : host::str("Free kick ", out, " m out, ", side, " m ",
                                           described_.x < 0 ? "left" : "right", " of the middle");
  const Wall* wall = Wall::share.get();
  if (wall && wall->gameObject().activeInHierarchy()) text += host::str(", a wall of ", wall->members.size(), " in front");
  shotInfo->setText(text);
}
