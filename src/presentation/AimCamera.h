// See-through: scene objects between the ball and the camera are drawn transparent while it is on,
// and get their own shader back once it is off. Each renderer's own material is changed (never a
// shared one) and held weakly, so an object destroyed meanwhile is simply skipped.
#pragma once

#include <map>
#include <string>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/render.h"

class Ball;

// A renderer and the shader it had before it was made transparent.
struct RendererEx {
  host::Ref<host::Renderer> renderer;
  host::ShaderRef shader;
};

class AimCamera : public host::Behaviour {
 public:
  bool m_on = false;
  float rotateTowardsTime = 1;
  float alphaColor = 0.3f;
  float m_time = 0;
  bool m_cleared = false;
  std::map<std::string, RendererEx> m_renderers, m_renderers2;

  void Update() override;
  bool isNotAiming() const { return m_time >= rotateTowardsTime; }

 private:
  host::Ref<Ball> ball_;
};
