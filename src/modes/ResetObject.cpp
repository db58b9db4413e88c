/*
 * Records the pose at wake-up, before the drill can disturb it.
 */
#include "modes/ResetObject.h"

void ResetObject::Awake() {
  initialTransform = transform().position();
  initialRotation = transform().rotation();
}
