// Stars appearing one after another, delay seconds apart, after each reset.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

class StarWonController : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> starFX;
  int starsToSpawn = 0;
  int currentStar = 0;
  float delay = 0.5f;
  float currentDelay = 0;
  bool isEnd = false;

  StarWonController();
  void Start() override;
  void Update() override;
  void _reset();
};
