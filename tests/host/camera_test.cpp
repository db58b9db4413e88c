/*
 * Checks the camera's conversions between world, screen and viewport space, and how the main
 * camera is chosen. Points are projected and taken back under several poses, then compared with
 * hand-computed pinhole values. Cameras live on game objects, so each test creates an engine
 * before any camera.
 */
#include <gtest/gtest.h>

#include "host/camera.h"
#include "host/engine.h"

using namespace host;

namespace {
void expectNear(Vector3 a, Vector3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Camera, ProjectionRoundTrip) {
  struct Case {
    const char* what;
    Vector3 camPos, camEuler;
    float fov;
    Vector3 world;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 10}},
      {"off axis", {0, 2, -10}, {0, 0, 0}, 60, {3, 1, 5}},
      {"turned and tilted", {5, 8, -20}, {20, 35, 0}, 40, {1, 0, 3}},
      {"wide lens, rolled", {-3, 1, 2}, {-10, 200, 15}, 90, {-8, 4, -12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    auto& cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam.transform().setPosition(c.camPos);
    cam.transform().setEulerAngles(c.camEuler);
    cam.fieldOfView = c.fov;
    Vector3 s = cam.WorldToScreenPoint(c.world);
    // Depth has to be positive, as the way back relies on a point in front of the camera.
    ASSERT_GT(s.z, 0);
    expectNear(cam.ScreenToWorldPoint(s), c.world, 1e-3f);
    Ray r = cam.ScreenPointToRay(s);
    // Measured from the ray's own origin, which lies on the near plane and not at the camera
    // position.
    Vector3 toPoint = (c.world - r.origin).normalized();
    expectNear(r.direction, toPoint, 1e-4f);
    expectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(c.world)), c.world, 1e-3f);
  }
}

TEST(Camera, PinholeValues) {
  Engine e;
  auto& cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam.pixelWidth = 1000;
  cam.pixelHeight = 500;
  cam.fieldOfView = 90;  // focal length = 250 px
  expectNear(cam.WorldToScreenPoint({0, 0, 5}), {500, 250, 5}, 1e-3f);
  // An offset of 1 at depth 2 gives 250 * 1 / 2 = 125 px, added to the centre (500, 250). The
  // depth is passed through as z.
  expectNear(cam.WorldToScreenPoint({1, 1, 2}), {625, 375, 2}, 1e-3f);
  expectNear(cam.WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5}, 1e-5f);
  Ray r = cam.ScreenPointToRay({500, 250, 0});
  expectNear(r.origin, {0, 0, cam.nearClipPlane}, 1e-5f);
  expectNear(r.direction, {0, 0, 1}, 1e-5f);
  cam.fieldOfView = 40;
  EXPECT_GT(cam.WorldToScreenPoint({1, 1, 2}).x, 625) << "a narrower view magnifies";
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* other = GameObject::Create("Replay");
  // Created first but left untagged, so picking simply the oldest camera would fail the test.
  other->AddComponent<Camera>();
  GameObject* a = GameObject::Create("A");
  a->setTag("MainCamera");
  auto& ca = a->AddComponent<Camera>();
  GameObject* b = GameObject::Create("B");
  b->setTag("MainCamera");
  auto& cb = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &ca);
  ca.setEnabled(false);
  EXPECT_EQ(Camera::main(), &cb);
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Only the untagged camera remains: a disabled component and an inactive object both drop out of
  // the list.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}
