/*
 * Holds the sound data as two tables and builds the sound service from them. A row names a service
 * field by string; sourceField and clipField turn that string into the address of the member, and
 * buildSoundEffectManager writes the new source or clip through it. A new sound therefore needs a
 * table row, a member in the service and a branch in the matching lookup.
 */
#include "content/shell/sound_effects.h"

#include "host/audio.h"
#include "sound/SoundEffectManager.h"

namespace content {

const std::vector<SoundSourceData>& soundSources() {
  static const std::vector<SoundSourceData> table = {
      {"menuSound", "MenuTheme", 96.0f, 0.6f, true},
      {"roundUpSound", "RoundUpFanfare", 4.5f, 0.9f, false},
      {"matchBgSound", "StadiumAmbience", 64.0f, 0.5f, true},
      {"goalCelebrationSound", "GoalCrowd", 6.0f, 1.0f, false},
      {"penaltyGoalSound", "PenaltyGoalCrowd", 3.5f, 1.0f, false},
      {"finalTimeSound", "FinalWhistleCrowd", 5.0f, 1.0f, false},
  };
  return table;
}

// The first string must match a name in clipField letter for letter, odd spellings such as
// "whislteSound" included.
const std::vector<SoundClipData>& soundOneShots() {
  static const std::vector<SoundClipData> table = {
      {"goodSave", "GoodSave", 1.2f},       {"whislteSound", "Whistle", 1.1f}, {"passSound", "Pass", 0.3f},
      {"typeWriterSound", "TypeWriter", 0.15f}, {"kickSound", "Kick", 0.4f},  {"kick2", "PowerKick", 0.6f},
      {"skitSound", "SlidingTackle", 0.8f}, {"metalSound", "PostHit", 0.7f},  {"deathSound", "Death", 1.5f},
      {"eventSound", "Event", 0.9f},
  };
  return table;
}

float soundOneShotVolume() { return 1.0f; }

namespace {

// Returns the address of the member so the caller can assign it. An unknown name gives nullptr,
// and the builder then skips the assignment without a message: the child object exists, but the
// service has no reference to it.
host::Ref<host::AudioSource>* sourceField(SoundEffectManager& m, const std::string& f) {
  if (f == "menuSound") return &m.menuSound;
  if (f == "roundUpSound") return &m.roundUpSound;
  if (f == "matchBgSound") return &m.matchBgSound;
  if (f == "goalCelebrationSound") return &m.goalCelebrationSound;
  if (f == "penaltyGoalSound") return &m.penaltyGoalSound;
  if (f == "finalTimeSound") return &m.finalTimeSound;
  return nullptr;
}

host::AudioClipRef* clipField(SoundEffectManager& m, const std::string& f) {
  if (f == "goodSave") return &m.goodSave;
  if (f == "whislteSound") return &m.whislteSound;
  if (f == "passSound") return &m.passSound;
  if (f == "typeWriterSound") return &m.typeWriterSound;
  if (f == "kickSound") return &m.kickSound;
  if (f == "kick2") return &m.kick2;
  if (f == "skitSound") return &m.skitSound;
  if (f == "metalSound") return &m.metalSound;
  if (f == "deathSound") return &m.deathSound;
  if (f == "eventSound") return &m.eventSound;
  return nullptr;
}

}  // namespace

void buildSoundEffectManager(host::GameObject& root) {
  auto& own = root.AddComponent<host::AudioSource>();
  own.volume = soundOneShotVolume();
  auto& m = root.AddComponent<SoundEffectManager>();
  for (const auto& s : soundSources()) {
    host::GameObject* g = host::GameObject::Create(s.field, &root.transform());
    auto& src = g->AddComponent<host::AudioSource>();
    src.clip = host::makeAudioClip(s.clip, s.length);
    src.volume = s.volume;
    src.loop = s.loop;
    if (auto* field = sourceField(m, s.field)) *field = &src;
  }
  // For example, the "metalSound" row makes the clip "PostHit" of 0.7 seconds and stores it in
  // m.metalSound. No child object is made here, unlike for the looping and long sounds above.
  for (const auto& c : soundOneShots())
    if (auto* field = clipField(m, c.field)) *field = host::makeAudioClip(c.clip, c.length);
}

host::GameObject* createSoundEffectManager() {
  host::GameObject* g = host::GameObject::Create("SoundEffectManager");
  buildSoundEffectManager(*g);
  return g;
}

}  // namespace content
