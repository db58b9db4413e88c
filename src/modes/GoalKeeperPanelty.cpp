#include "modes/GoalKeeperPanelty.h"

#include "state/GameConstants.h"

void GoalKeeperPanelty::Awake() {
  animator = GetComponent<host::Animator>();
  capsuleCollider = GetComponent<host::CapsuleCollider>();
  setKeeperPositions();
}

void GoalKeeperPanelty::setKeeperPositions() {
  host::Vector3 p = transform().position();
  if (CompareTag("GoalKeeper")) p.z += (50 - GameConstants::PLAYER_DEFENCE_VALUE) / 100;
  else p.z += (50 - GameConstants::ENEMY_DEFENCE_VALUE) / -100;
  transform().setPosition(p);
}
