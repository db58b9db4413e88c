// Small companions of the mode select: the 300-coin world-cup unlock dialog, the panel of the
// current mode, and an automatic scroll of a scroll view.
#pragma once

#include "host/behaviour.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text.h"

class WorldCupUnlockDailog : public host::Behaviour {
 public:
  static constexpr int kPrice = 300;

  host::Ref<host::Text> Discription;
  host::Ref<host::Text> CoinsText;  // not written by the dialog
  int abc = 3;                      // matches to win

  WorldCupUnlockDailog();
  void Start() override;
  void CoinSpent();
  void Close();
};

class ModeSelection : public host::Behaviour {
 public:
  host::Ref<host::GameObject> quickMode;
  host::Ref<host::GameObject> tournamentMode;
  host::Ref<host::GameObject> worldCupMode;

  void Start() override;
};

class MapManger : public host::Behaviour {
 public:
  int number = 0;  // not read
  bool Scroll = true;
  host::Ref<host::ScrollView> scrolRect;
  float ScrolValue = 0;

  void Start() override;
  void FixedUpdate() override;

  // One step of a vertical scroll up to target (kept within [0, 1]): while the position is more
  // than 0.05 below it rises by 0.5 x dt + 0.01, never past the target. False once it is not below.
  static bool scrollTowards(host::ScrollView& view, float target, float dt);
};

// A ladder-level kind record; nothing creates or reads it.
class TrainingAndChallengesLevelsManager {
 public:
  enum class levelType { Challenge = 0, Training = 1 };
  levelType _levelType = levelType::Challenge;
};
