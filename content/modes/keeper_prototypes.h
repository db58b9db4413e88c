// "KeeperPrototypes": a development scene with the two keeper prototypes and the tap-kicked ball,
// reached with --scene KeeperPrototypes.
#pragma once

namespace content {

inline constexpr const char* kKeeperPrototypesScene = "KeeperPrototypes";
void registerKeeperPrototypesScene();

}  // namespace content
