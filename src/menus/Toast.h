// Small self-destroying objects: a toast (its animation calls destroyMe) and effects that go after 5 s.
#pragma once

#include "host/behaviour.h"

class Toast : public host::Behaviour {
 public:
  Toast();
  void destroyMe();
};

class DestroyEffects : public host::Behaviour {
 public:
  static constexpr float kLifetime = 5;
  DestroyEffects();
  void Start() override;
  void DestroyMe();
};
