// "FreeKickScene": the free-kick challenge and flick duel, merged into the base scene like the
// other practice scenes.
#pragma once

namespace content {

inline constexpr const char* kFreeKickScene = "FreeKickScene";
void buildFreeKickScene();

}  // namespace content
