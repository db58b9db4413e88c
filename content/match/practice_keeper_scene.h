// The practice goalkeeper scene, a development scene started with --scene.
#pragma once

namespace content {

inline constexpr const char* kPracticeKeeperScene = "GoalKeeperPractice";
inline constexpr const char* kPracticeKeeperController = "practice_keeper";

void registerPracticeKeeperScene();

}  // namespace content
