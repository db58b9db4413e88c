// The application and the device it runs on. Every value is configurable and starts from a
// phone-like default; the actions that would leave the game (opening a web address, quitting,
// screen sleep) are recorded for tests and the executable, not performed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, Editor };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct DeviceSettings {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string systemLanguage = "English";
  float batteryLevel = 1.0f;  // 0..1
  int systemMemoryMB = 4096;
  int graphicsMemoryMB = 1024;
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string deviceModel = "Generic Phone";
  std::string timeZone = "Coordinated Universal Time";  // the zone's standard name
  std::string productName = "Football";
  std::string version = "1.0";
  int screenWidth = 1920;
  int screenHeight = 1080;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  std::vector<std::string> qualityNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
};

class Application {
 public:
  // The device as configured; change fields freely (tests, the executable).
  static DeviceSettings& device();
  // Restores every default and forgets every recorded action.
  static void resetDefaults();

  static RuntimePlatform platform() { return device().platform; }
  static const std::string& systemLanguage() { return device().systemLanguage; }
  static float batteryLevel() { return device().batteryLevel; }
  static int systemMemorySize() { return device().systemMemoryMB; }
  static int graphicsMemorySize() { return device().graphicsMemoryMB; }
  static const std::string& operatingSystem() { return device().operatingSystem; }
  static const std::string& deviceModel() { return device().deviceModel; }
  static const std::string& timeZone() { return device().timeZone; }
  static const std::string& productName() { return device().productName; }
  static const std::string& version() { return device().version; }
  static int screenWidth() { return device().screenWidth; }
  static int screenHeight() { return device().screenHeight; }
  static ScreenOrientation orientation() { return device().orientation; }

  // Recorded actions.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedUrls();
  static void Quit();
  static int quitRequests();
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static void setSleepTimeout(int timeout);
  static int sleepTimeout();

  // The frame rate the game asks for (-1: the platform's default).
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  // Graphics quality: an index into device().qualityNames, clamped on set.
  static int qualityLevel();
  static void setQualityLevel(int level);
  static std::string qualityName();
};

}  // namespace host
