/*
 * Casts a ray from the ball towards the camera while m_on is set and m_time has reached
 * rotateTowardsTime, and gives the materials it hits a transparent shader and the alpha
 * alphaColor. The former shaders are recorded by object name in m_renderers. Once m_on is cleared,
 * a single pass works through the records, and m_cleared stops later frames from repeating it.
 */
#include "presentation/AimCamera.h"

#include "host/engine.h"
#include "host/physics/physics.h"
#include "match/Ball.h"

void AimCamera::Update() {
  if (!m_on) {
    if (m_cleared) return;
    for (auto it = m_renderers.begin(); it != m_renderers.end();) {
      if (m_renderers2.count(it->first)) {
        ++it;
        continue;
      }
      if (host::Renderer* r = it->second.renderer.get())
        if (host::MaterialRef m = r->material()) m->setShader(it->second.shader);
      it = m_renderers.erase(it);
    }
    m_cleared = true;
    return;
  }
  if (m_time < rotateTowardsTime) return;
  if (!ball_) ball_ = host::FindObjectOfType<Ball>();
  const host::Vector3 from = ball_ ? ball_->transform().position() : host::Vector3{};
  const host::Vector3 to = transform().position() - from;
  m_renderers2.clear();
  if (to.sqrMagnitude() < 1e-12f) return;
  static const host::ShaderRef transparent = host::Shader::Find("Transparent/Diffuse");
  for (const host::RaycastHit& hit : host::Physics::RaycastAll(from, to.normalized(), 2000)) {
    host::GameObject* g = hit.gameObject();
    // A name already recorded is skipped, since a second visit would save the transparent shader
    // as the one to go back to.
    if (!g || m_renderers.count(g->name())) continue;
    host::Renderer* r = g->GetComponent<host::Renderer>();
    host::MaterialRef m = r ? r->material() : nullptr;
    if (!m) continue;
    RendererEx entry{r, m->shader()};
    m_renderers[g->name()] = entry;
    m_renderers2[g->name()] = entry;
    m->setShader(transparent);
    host::Color c = m->color();
    c.a = alphaColor;
    m->setColor(c);
    m_cleared = false;
  }
}
