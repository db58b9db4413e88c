// The sound service's authored clips, volumes and loops, and its object.
#pragma once

#include <string>
#include <vector>

#include "host/game_object.h"

namespace content {

// A source that plays its own clip.
struct SoundSourceData {
  std::string field;  // the service's source field
  std::string clip;
  float length;       // seconds
  float volume;
  bool loop;
};
// A clip played as a one-shot on the service's own source.
struct SoundClipData {
  std::string field;
  std::string clip;
  float length;
};

const std::vector<SoundSourceData>& soundSources();
const std::vector<SoundClipData>& soundOneShots();
// Volume of the service's own one-shot source.
float soundOneShotVolume();

// Adds the service to root (its own source, a child object per named source, every clip).
void buildSoundEffectManager(host::GameObject& root);
// A new object "SoundEffectManager" carrying the service, in the active scene.
host::GameObject* createSoundEffectManager();

}  // namespace content
