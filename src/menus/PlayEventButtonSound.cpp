/*
 * Asks the sound manager for the sound on enable; without a manager it stays silent.
 */
#include "menus/PlayEventButtonSound.h"

#include "sound/SoundEffectManager.h"

void PlayEventButtonSound::OnEnable() {
  if (auto* s = SoundEffectManager::mInstance.get()) s->playEventSound();
}
