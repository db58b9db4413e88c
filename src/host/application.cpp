#include "host/application.h"

#include <algorithm>

namespace host {

namespace {
struct AppState {
  DeviceSettings device;
  std::vector<std::string> urls;
  int quits = 0;
  int sleepTimeout = Application::kSystemSetting;
  int targetFrameRate = -1;
  int quality = 2;
};
AppState& state() {
  static AppState s;
  return s;
}
}  // namespace

DeviceSettings& Application::device() { return state().device; }
void Application::resetDefaults() { state() = AppState{}; }

void Application::OpenURL(std::string_view url) {
  state().urls.emplace_back(url);
}
const std::vector<std::string>& Application::openedUrls() { return state().urls; }

void Application::Quit() { ++state().quits; }
int Application::quitRequests() { return state().quits; }

void Application::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }
int Application::sleepTimeout() { return state().sleepTimeout; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

int Application::qualityLevel() { return state().quality; }
void Application::setQualityLevel(int level) {
  int last = std::max(0, static_cast<int>(device().qualityNames.size()) - 1);
  state().quality = std::clamp(level, 0, last);
}
std::string Application::qualityName() {
  auto& names = device().qualityNames;
  int q = state().quality;
  return q >= 0 && q < static_cast<int>(names.size()) ? names[q] : std::string();
}

}  // namespace host
