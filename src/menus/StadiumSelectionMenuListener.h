// The grass picker: stores a grass number under "Ground" and starts the match scene directly.
#pragma once

#include <memory>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/image.h"

class StadiumSelectionMenuListener : public host::Behaviour {
 public:
  host::Ref<host::Image> fieldTexture;
  std::shared_ptr<host::Material> randomFields;
  std::vector<host::Ref<host::GameObject>> selectedButtons;  // index = grass number - 1

  StadiumSelectionMenuListener();
  void Start() override { setSelection(); }

  void setSelection();
  // The grass whose number is the button object's name.
  void GroundTextureChange(host::GameObject* button);
  void NextButtonClicked();
  void BackButtonClicked();
};
