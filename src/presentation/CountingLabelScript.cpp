/*
 * Shows index and raises it by one each frame: an endingValue of 3 shows 0, 1, 2, 3 and then
 * rests.
 */
#include "presentation/CountingLabelScript.h"

#include <string>

#include "host/ui/text.h"

void CountingLabelScript::show(int value) {
  if (auto* text = GetComponent<host::Text>()) text->setText(std::to_string(value));
}

void CountingLabelScript::Start() { show(0); }

void CountingLabelScript::Update() {
  if (index < endingValue) {
    ++index;
    show(index);
  } else if (index == endingValue) {
    // Raising endingValue later does not resume the count from here unless index is set back.
    index = kStopped;
  }
}
