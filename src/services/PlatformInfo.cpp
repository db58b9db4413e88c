#include "services/PlatformInfo.h"

// The host's application layer is not available yet: these are its defaults.
namespace PlatformInfo {

namespace {
int g_targetFrameRate = -1;
}

std::string version() { return "0.1.0"; }
std::string deviceModel() { return "Headless"; }
std::string timeZone() { return "UTC"; }
std::string systemLanguage() { return "English"; }
int screenWidth() { return 1920; }
void keepScreenOn() {}
void setTargetFrameRate(int fps) { g_targetFrameRate = fps; }
int targetFrameRate() { return g_targetFrameRate; }

}  // namespace PlatformInfo
