/*
 * Finds a penalty keeper's components and shifts its start along z by defence skill, in opposite
 * directions for the two sides.
 */
#include "modes/GoalKeeperPanelty.h"

#include "host/log.h"
#include "state/GameConstants.h"

void GoalKeeperPanelty::Awake() {
  animator = GetComponent<host::Animator>();
  capsuleCollider = GetComponent<host::CapsuleCollider>();
  setKeeperPositions();
}

void GoalKeeperPanelty::setKeeperPositions() {
  host::Vector3 p = transform().position();
  // A defence of 50 gives no shift. The shift adds to the current position, so a second call moves
  // the keeper again.
  if (CompareTag("GoalKeeper")) p.z += (50 - GameConstants::PLAYER_DEFENCE_VALUE) / 100;
  else p.z += (50 - GameConstants::ENEMY_DEFENCE_VALUE) / -100;
  transform().setPosition(p);
}

void GoalKeeperPanelty::OnCollisionEnter(const host::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag("Ball")) host::Log::Debug(host::str("Penalty ball touched by ", name()));
}
