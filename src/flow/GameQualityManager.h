// The graphics quality: chosen from the battery, the system and the memory when the scene starts.
#pragma once

#include <string>

#include "host/behaviour.h"

class SettingMenu : public host::Behaviour {
 public:
  enum class MyGraphics { VERYLOW = 0, LOW = 1, MEDIUM = 2 };
  static MyGraphics currentGraphics;

  SettingMenu();
  // Applies currentGraphics as the host's quality level.
  void SetQuality();
  static const char* graphicsName(MyGraphics g);
};

class GameQualityManager : public host::Behaviour {
 public:
  host::Ref<SettingMenu> settingMenu;

  void Start() override;
  // The level for a device: battery (0..1), operating-system text, graphics and system memory in MB.
  static SettingMenu::MyGraphics Choose(float battery, const std::string& os, int graphicsMB, int systemMB);
};
