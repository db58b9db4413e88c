// The stadium around the pitch: the stadium models, both flags, grass and ground, the crowd, the
// stands' hair, rotating props and the dancers; the stadium environments with the weather; and the
// textures and models they load by path.
#pragma once

namespace content {

inline constexpr int kStadiumModels = 5;

// Registers "Flags/" + team textures, "Grass/stadium" 1-3, "Textures/" and "Textures/g" 1-4 and
// the opponent models "Prefabs/Opponents/Opponent_" + index.
void registerStadiumResources();
// Builds the dressing in the scene being built.
void addStadiumDressing();
// The environment holder with one environment per stadium and the weather effects (in the match
// scene, so that the weather draw touches only the match).
void addEnvironment();

}  // namespace content
