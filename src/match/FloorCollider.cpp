/*
 * Clears the pending-header flag when an object tagged Ball hits the ground.
 */
#include "match/FloorCollider.h"

#include "host/physics/collider.h"
#include "state/GameConstants.h"

void FloorCollider::OnCollisionEnter(const host::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag("Ball")) GameConstants::headerPlayerCheck = false;
}
