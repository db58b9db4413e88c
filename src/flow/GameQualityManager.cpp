/*
 * Picks a quality level from the state of the device and hands it to the host. Start stores the
 * result of Choose in the static currentGraphics and then lets SettingMenu apply it, or sets the
 * level itself when no SettingMenu is attached. The enum's numbers are passed on as the host's
 * level, so their order matters.
 */
#include "flow/GameQualityManager.h"

#include "host/application.h"
#include "host/log.h"

using G = SettingMenu::MyGraphics;

SettingMenu::MyGraphics SettingMenu::currentGraphics = G::VERYLOW;

SettingMenu::SettingMenu() { exposeMethod("SetQuality", [this] { SetQuality(); }); }

const char* SettingMenu::graphicsName(MyGraphics g) {
  switch (g) {
    case G::VERYLOW: return "VERYLOW";
    case G::LOW: return "LOW";
    case G::MEDIUM: return "MEDIUM";
  }
  return "VERYLOW";
}

void SettingMenu::SetQuality() { host::Application::setQualityLevel(static_cast<int>(currentGraphics)); }

namespace {
constexpr const char* kOldSystems[] = {"Android OS 5.0", "Android OS 5.1", "Android OS 6.0",
                                       "Android OS 7.0", "Android OS 8.0", "Android OS 8.1"};
// Matches part of the text, so "Android OS 5.0.2" counts through its "Android OS 5.0".
bool oldSystem(const std::string& os) {
  for (const char* v : kOldSystems)
    if (os.find(v) != std::string::npos) return true;
  return false;
}
}  // namespace

G GameQualityManager::Choose(float battery, const std::string& os, int graphicsMB, int systemMB) {
  // VERYLOW is never chosen. A negative battery reading counts as low too, and both memory limits
  // are inclusive: 2048 MB of system memory still gives LOW.
  if (battery < 0.2f || oldSystem(os)) return G::LOW;
  if (graphicsMB <= 512 || systemMB <= 2048) return G::LOW;
  return G::MEDIUM;
}

void GameQualityManager::Start() {
  const auto& d = host::Application::device();
  G choice = Choose(d.batteryLevel, d.operatingSystem, d.graphicsMemoryMB, d.systemMemoryMB);
  // Must come before SetQuality, which takes no argument and reads this static.
  SettingMenu::currentGraphics = choice;
  if (settingMenu) settingMenu->SetQuality();
  else host::Application::setQualityLevel(static_cast<int>(choice));
  const char* why = d.batteryLevel < 0.2f ? "////////// Battry Low //////////// "
                    : oldSystem(d.operatingSystem) ? "////////// Android 8 //////////// "
                                                   : nullptr;
  if (why)
    host::Log::Debug(host::str(why, d.batteryLevel, " : Quality level : ", SettingMenu::graphicsName(choice)));
}
