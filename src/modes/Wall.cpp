/*
 * Lines the wall's members up square to the line from the ball to the nearer post, while DemoShoot
 * shows or hides the wall and has it placed again from the ball's current position.
 */
#include "modes/Wall.h"

#include "modes/Shoot.h"

using host::Vector3;

host::Ref<Wall> Wall::share;
host::Ref<DemoShoot> DemoShoot::share;

void Wall::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

void Wall::setWall(Vector3 ball) {
  const float postX = (ball.x >= 0 ? 1.f : -1.f) * (3.66f - postInset);
  Vector3 toPost{postX - ball.x, 0, -ball.z};
  // A ball almost on the covered point gives no usable direction, so the wall stays where it was.
  if (toPost.sqrMagnitude() < 1e-4f) return;
  toPost = toPost.normalized();
  const Vector3 centre = Vector3{ball.x, 0, ball.z} + toPost * distance;
  const Vector3 across{toPost.z, 0, -toPost.x};
  // Centres the row: four members give 1.5, so at 0.6 spacing they stand at -0.9, -0.3, 0.3 and
  // 0.9.
  const float middle = (static_cast<float>(members.size()) - 1) / 2;
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i])
      members[i]->SetPositionAndRotation(centre + across * ((static_cast<float>(i) - middle) * spacing),
                                         host::Quaternion::LookRotation(-toPost));
}

void DemoShoot::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

host::Routine DemoShoot::firstFrame() { co_await host::EndOfFrame(); }

void DemoShoot::setIsWallKick(bool value) {
  isWallKick_ = value;
  Wall* wall = Wall::share.get();
  if (!wall) return;
  wall->gameObject().SetActive(value);
  if (value) refresh();
}

void DemoShoot::refresh() {
  Wall* wall = Wall::share.get();
  const Shoot* ball = Shoot::share.get();
  if (isWallKick_ && wall && ball) wall->setWall(ball->transform().position());
}
