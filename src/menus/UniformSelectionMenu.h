// The kit picker: the side's kit numbers 1..12, kits 2..12 locked until bought with coins.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/ui/image.h"

class CoinCollectFx;

class UniformSelectionMenu : public host::Behaviour {
 public:
  // The kit picker that started last; its locks look for it.
  static host::Ref<UniformSelectionMenu> instance;

  std::vector<host::Ref<host::GameObject>> highlight;  // kit k at entry k - 1
  host::Ref<host::GameObject> selected;
  host::Ref<host::GameObject> UnlockKitWithCoinsOrVideo;
  host::Ref<host::GameObject> NextButton;
  host::Ref<host::Image> SelectedTeamFlag;

  host::Ref<CoinCollectFx> ccf;  // optional coin effect

  UniformSelectionMenu();
  void Start() override;

  // Wears kit n; a locked kit is refused.
  void setShirt(int number);
  void NextbuttonClicked();
  void backuttonClicked();
  // Starts the screen's coin effect, when it has one.
  void playVfx();
  // Shows the coins-or-video panel over kit n.
  void offerKit(int n);

  static bool isOwned(int kit);
};
