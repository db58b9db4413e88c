// The ad kit's native-style rating dialog: pauses the game, takes a star, and with three or more
// stars switches the rating prompt off for good.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class NativeAndroidRateDialogListener : public host::Behaviour {
 public:
  // The dialog on screen, if any.
  static host::Ref<NativeAndroidRateDialogListener> current;

  host::SpriteRef passiveStar, activeStar;
  host::Ref<host::Text> title;
  std::vector<host::Ref<host::Image>> stars;
  host::Ref<host::GameObject> finalPanel;
  host::Ref<host::Button> rateButton, exitButton;
  int index = -1;

  NativeAndroidRateDialogListener();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void starsClicked(host::GameObject* star);
  void rateInStoreClicked();
  void laterBtnClicked();

 private:
  bool closed_ = false;
};

// The ad kit's callbacks test component: answers the ad service's review event with the
// native-style rating dialog.
class PluginCallbacksTest : public host::Behaviour {
 public:
  static constexpr const char* kPortraitDialog = "PotraitNativeAndroidRateDialogMenu";
  static constexpr const char* kLandscapeDialog = "NativeAndroidRateDialogMenu";

  void OnEnable() override;
  void OnDisable() override;
  void RateEvent();
};
