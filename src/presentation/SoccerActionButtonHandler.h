// The staged reveal of the HUD's action buttons: quick after the first match, slow with the hint
// objects hidden one by one in the first.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

class SoccerActionButtonHandler : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> tutorials;  // the first match's hint objects
  int index = 0;                                       // the next hint to hide

  void OnEnable() override;

 private:
  host::Routine reveal();
};
