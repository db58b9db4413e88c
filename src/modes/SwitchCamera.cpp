/*
 * Shows one of two cameras and hides the other, then matches the keeper and net materials to the
 * view.
 */
#include "modes/SwitchCamera.h"

#include "host/log.h"
#include "modes/Wall.h"

host::Ref<SwitchCamera> SwitchCamera::share;

void SwitchCamera::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

void SwitchCamera::setIsFront(bool value) {
  isFront_ = value;
  if (frontCamera) frontCamera->SetActive(value);
  if (backCamera) backCamera->SetActive(!value);
  host::Log::Debug(host::str("front camera is ", value ? "True" : "False"));
  // The third material also changes shader; the loop below sets alpha on all four, 1 for front and
  // 0.4 for back.
  if (_matGK3) _matGK3->setShader(host::Shader::Find(value ? "Diffuse" : "Transparent/Diffuse"));
  for (const host::MaterialRef& m : {_matGK1, _matGK2, _matGK3, _matNetGoal})
    if (m) {
      host::Color c = m->color();
      c.a = value ? 1.f : 0.4f;
      m->setColor(c);
    }
  if (!Wall::share) host::Log::Warning("The free-kick cameras found no wall");
}
