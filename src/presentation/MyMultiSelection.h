// A holder of scene objects for the editor; the game reads nothing from it.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

class MyMultiSelection : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> gos;
  int count = 0;
};
