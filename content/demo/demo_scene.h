// A small built-in scene that shows the main loop working: a menu with a title, a Play button,
// two cards and a locked button; Play opens a short-lived popup, changes the title and counts
// the plays in the preference store; a coin toss from the random source.
#pragma once

namespace content {

inline constexpr const char* kDemoScene = "DemoScene";
void registerDemoScene();

}  // namespace content
