// What the ad and analytics services read of the application and the device, in one place.
#pragma once

#include <string>

namespace PlatformInfo {

std::string version();
std::string deviceModel();
std::string timeZone();
std::string systemLanguage();
int screenWidth();
void keepScreenOn();
void setTargetFrameRate(int fps);
int targetFrameRate();

}  // namespace PlatformInfo
