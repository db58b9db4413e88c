// Cameras: field of view, enabled flag and a pinhole projection between the world and the screen.
// Screen points are pixels from the bottom-left corner; their z is the distance in front of the
// camera along its forward axis. Viewport points are the same in fractions of the screen.
#pragma once

#include <vector>

#include "host/game_object.h"

namespace host {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int pixelWidth = 1920;
  int pixelHeight = 1080;
  float depth = 0;

  float aspect() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The ray from the near plane through a screen point (its z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // The first enabled camera on an active object tagged "MainCamera", in creation order; a camera
  // that came in with a merged scene goes before those of the scene it was merged into (the
  // latest merge first), so a content scene's own camera is the main camera.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

 private:
  float focal() const;  // pixels per unit at distance 1
};

}  // namespace host
