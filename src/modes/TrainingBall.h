// The drill ball: waits at its owner, flies when kicked and reports the attempt's result from
// the zones and obstacles it meets and from its speed.
#pragma once

#include "host/behaviour.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"

class TrainingBall : public host::Behaviour {
 public:
  host::Ref<host::Transform> owner;  // none while it flies
  bool isGrounded = false;
  std::shared_ptr<host::Material> ballMaterial;
  host::Ref<host::Rigidbody> body;
  host::Ref<host::TrailRenderer> trail;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(host::Collider& other) override;
  void OnTriggerStay(host::Collider& other) override;
  void OnCollisionEnter(const host::Collision& c) override;

  void Stop();

 private:
  void succeed();
  void fail(bool byCollision);
};
