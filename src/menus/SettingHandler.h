// The language settings screen: sound switch, the language list, and a counter of rewarded ads
// watched here that pays 1000 coins each time it reaches totalAds.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/text.h"

class SettingHandler : public host::Behaviour {
 public:
  static constexpr int kReward = 1000;

  host::Ref<host::GameObject> on, off;
  host::Ref<host::Transform> spawner;
  host::Ref<host::GameObject> SettingPenal, LanguagePenal;
  int currentAd = 0;
  int totalAds = 3;
  host::Ref<host::Text> currentadText;
  // Each named after its language; its visible label is the child after the marker's place.
  std::vector<host::Ref<host::GameObject>> Languages;
  std::string gotLeng;
  host::Ref<host::Text> CurrentName;
  host::Ref<host::Transform> SelectedLanguage;

  SettingHandler();
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void gameSoundOnOff();
  void WatchAdd();
  void Get1000Coin();
  void OnCancelReward();
  void OpenLanguagePenal();
  void CloseLanguagePenal();
  void SetLanguage(host::GameObject* button);
  void GettingLanguage();
  void BackButtonClicked();

  const std::string& currentLanguage() const { return currentLanguage_; }

 private:
  void placeMarker(host::GameObject& button);
  std::string currentLanguage_;
};
