// The offer data of one unlock-all category: the name its watched-ad count is kept under
// ("WatchedAd_" + ItemName), its picture and the ads it needs.
#pragma once

#include <string>

#include "host/event.h"
#include "host/texture.h"

class InAppDataCollection {
 public:
  std::string ItemName;
  host::SpriteRef InAppImage;
  int InAppTotalRequiredAds = 3;

  // Raised on every count change, before the count is stored.
  static host::Event<> itemAdCountInc;

  void SetAdCount(int i);
};
