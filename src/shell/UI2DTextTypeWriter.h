// A text that shows loading progress from a filler image, or types its own text one character at a time.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class UI2DTextTypeWriter : public host::Behaviour {
 public:
  static constexpr float kCharacterDelay = 0.125f;  // scaled seconds after each character

  host::Ref<host::Image> loadingFiller;
  host::Ref<host::Text> txt;
  std::string story;
  bool isDone = false;

  UI2DTextTypeWriter();
  void OnEnable() override;
  void Update() override;
  // Starts the typing routine "PlayText".
  void starter();

 private:
  host::Routine PlayText();
};
