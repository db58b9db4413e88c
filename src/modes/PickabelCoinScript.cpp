/*
 * Counts the player's touch and hides the coin, provided a drill is running and its challenge has
 * not ended.
 */
#include "modes/PickabelCoinScript.h"

#include "host/physics/collider.h"
#include "modes/TrainingManager.h"

void PickabelCoinScript::OnTriggerEnter(host::Collider& other) {
  TrainingManager* run = TrainingManager::instance.get();
  if (!other.CompareTag("Player") || !run || run->isChallengeEnd) return;
  run->AddhittedObjects(&gameObject());
  coinEffect = run->coinEffectParticle;
  // Stopped before it is moved, as an earlier coin may still be playing this effect.
  if (host::ParticleSystem* fx = coinEffect.get()) {
    fx->Stop();
    fx->transform().setPosition(transform().position());
    fx->Play();
  }
  gameObject().SetActive(false);
}
