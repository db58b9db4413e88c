// The dressable 3D model of one squad player: its shirt, shorts and shoe materials and its hair
// styles. When created it wears the stored kit; a model named with its squad position m shows the
// hair style chosen for it once one has been bought for it.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/render.h"

class PlayerCustomizationProperities : public host::Behaviour {
 public:
  host::MaterialRef mat_shirt;
  host::MaterialRef mat_short;
  host::MaterialRef mat_Shoe;
  std::vector<host::Ref<host::GameObject>> hairstyles;

  void Awake() override;

  // Hides every hair style, then shows style index (nothing for an index outside the list).
  void showHair(int index);
};
