// A small built-in scene that shows the main loop working: a menu with a title, a Play button,
// two cards and a locked button; Play opens a short-lived popup and changes the title.
#pragma once

namespace content {

inline constexpr const char* kDemoScene = "DemoScene";
void registerDemoScene();

}  // namespace content
