// Cycles an image through a list of sprites, one per period; the first sprite shows for two
// periods at each wrap.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/image.h"

class SpriteChanger : public host::Behaviour {
 public:
  std::vector<host::SpriteRef> shirtsList;
  host::Ref<host::Image> actualShirt;
  float CelebrationSpeed = 0.5f;
  int index = 0;
  host::RoutineId TexChange;

  void OnEnable() override;

 private:
  host::Routine cycle();
};
