// The entrance's dressing: both teams' kits on the walk-out figures, both flags, and the skip
// panel after 8 s (25 s the very first time).
#pragma once

#include "host/behaviour.h"
#include "host/object.h"
#include "host/render.h"

namespace host {
class Image;
}

class CutSceneListener : public host::Behaviour {
 public:
  static constexpr float kSkipAfter = 8;
  static constexpr float kFirstSkipAfter = 25;

  host::Ref<host::GameObject> SkipPanel;
  host::Ref<host::Image> team1Flag, team2Flag;
  host::MaterialRef playerMat, playerShortsMat, PlayerShoeMaterial, PlayerSkinMaterial;
  host::MaterialRef oponentMat, oponentShortsMat, oponentShoeMaterial;

  CutSceneListener();
  void Start() override;

  void enableSkipButton();
  void openGameplayScene();
};
