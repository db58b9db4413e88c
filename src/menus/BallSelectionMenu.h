// The ball grid: the match balls, every ball but the first locked until bought with coins.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/ui/image.h"

class CoinCollectFx;

class BallSelectionMenu : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> highlight;  // ball n at entry n
  host::Ref<host::GameObject> selected;
  host::Ref<host::Image> ball;

  host::Ref<CoinCollectFx> ccf;  // optional coin effect

  BallSelectionMenu();
  void Start() override;

  // Makes ball n the match ball; a locked ball is refused.
  void setBall(int number);
  void NextbuttonClicked();
  void backuttonClicked();
  // Starts the screen's coin effect, when it has one.
  void playVfx();

 private:
  void mark(int n);
};
