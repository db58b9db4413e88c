// The screens' custom-event hooks (they send nothing), the device's time zone and language, and
// the first-match flags.
#pragma once

#include <string>

#include "host/behaviour.h"

class GameAnalyticsManager : public host::Behaviour {
 public:
  static std::string deviceTimeZone;
  static std::string deviceLanaguage;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  static void SendCustomEvent(const std::string&) {}
  static void SendCustomEvent(const std::string&, const std::string&) {}
  static bool isUserPlayingFirstTime();
  static void userPlayingFirstTime();
  static bool isUserCompleteingMatchFirstTime();
  static void userCompleteingMatchFirstTime();
  static void resetUserPlayingFirstTime();
};
