// The loading overlay: time scale 1 and a picture number from 1 to 4.
#pragma once

#include "host/behaviour.h"

class LoadingMenuManager : public host::Behaviour {
 public:
  int number = 0;
  void Start() override;
};
