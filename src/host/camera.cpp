/*
 * Projects points between world and screen with a pinhole model and looks up cameras among the
 * engine's objects. Both directions use one focal length in pixels, so a screen point keeps enough
 * in its z to be turned back into the world point. The viewport methods scale by the pixel size
 * and go through the screen methods.
 */
#include "host/camera.h"

#include <cmath>

#include "host/engine.h"

namespace host {

float Camera::aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.f; }

float Camera::focal() const {
  // The clamp keeps the tangent positive and finite. A height of 1080 at 60 degrees gives 540 /
  // tan(30) = about 935 pixels.
  float fov = mathf::Clamp(fieldOfView, 1e-3f, 179.f);
  return (static_cast<float>(pixelHeight) * 0.5f) / std::tan(fov * kDeg2Rad * 0.5f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  float z = local.z;
  // A point on the camera's plane has no projection; keep it finite.
  float d = std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
  float f = focal();
  return {pixelWidth * 0.5f + local.x / d * f, pixelHeight * 0.5f + local.y / d * f, z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform& t = transform();
  float f = focal();
  Vector3 local{(screen.x - pixelWidth * 0.5f) / f * screen.z, (screen.y - pixelHeight * 0.5f) / f * screen.z, screen.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  return {pixelWidth > 0 ? s.x / pixelWidth : 0, pixelHeight > 0 ? s.y / pixelHeight : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  return ScreenToWorldPoint({v.x * pixelWidth, v.y * pixelHeight, v.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 unit = ScreenToWorldPoint({screen.x, screen.y, 1});
  Ray r(transform().position(), unit - transform().position());
  // The near distance is measured along the forward axis, so a slanted ray must go further to
  // reach that plane: at 60 degrees off axis, 0.3 becomes 0.6.
  return Ray(r.GetPoint(nearClipPlane / Vector3::Dot(r.direction, transform().forward())), r.direction);
}

Ray Camera::ViewportPointToRay(Vector3 v) const { return ScreenPointToRay({v.x * pixelWidth, v.y * pixelHeight, 0}); }

Camera* Camera::main() {
  Camera* found = nullptr;
  for (GameObject* g : Engine::current().tagged("MainCamera")) {
    if (!g->alive() || !g->activeInHierarchy()) continue;
    // Only a strictly higher merge rank replaces the camera found, so equal ranks keep the earlier
    // one.
    if (found && g->mergeRank() <= found->gameObject().mergeRank()) continue;
    for (auto& c : g->components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->alive() && cam->enabled()) {
        found = cam;
        break;
      }
  }
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  return out;
}

}  // namespace host
