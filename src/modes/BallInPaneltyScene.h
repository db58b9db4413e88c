// The ball of the penalty scene: who holds it, who kicked it last, and its body.
#pragma once

#include "host/behaviour.h"
#include "host/physics/rigidbody.h"

class BallInPaneltyScene : public host::Behaviour {
 public:
  static host::Ref<BallInPaneltyScene> share;

  host::Ref<host::GameObject> owner;          // the kicker in possession
  host::Ref<host::GameObject> lastBallOwner;  // the kicker of the last kick: whose goal or miss it is
  bool bShootButton = false;
  host::Ref<host::Rigidbody> BallRigidbody;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
