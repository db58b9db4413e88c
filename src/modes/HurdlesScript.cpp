/*
 * Wraps the hurdle by testing world x and resetting the local position.
 */
#include "modes/HurdlesScript.h"

void HurdlesScript::Update() {
  if (transform().position().x <= maxPos) transform().setLocalPosition(initialPos);
}
