// The entrance's manager: the opponent's walk-out kit, and the match load 30 s after it starts
// (or at once from the skip menu).
#pragma once

#include "host/behaviour.h"
#include "host/object.h"
#include "host/render.h"

class EntranceSceneManager : public host::Behaviour {
 public:
  static constexpr float kLoadAfter = 30;
  static int RandomOpponentShirt;

  host::MaterialRef opponentMat;
  host::Ref<host::GameObject> skipMenu;

  EntranceSceneManager();
  void Start() override;

  void continueToMatch();
  void VersusMenu();
};
