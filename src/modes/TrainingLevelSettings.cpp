/*
 * Picks the power band for the running drill's objective and plays or stops the winning effects.
 * The band is looked up on each call from TrainingManager's current objective, so nothing here
 * needs updating when the objective advances.
 */
#include "modes/TrainingLevelSettings.h"

#include "host/character/third_person_controller.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingManager.h"

void TrainingLevelSettings::OnEnable() {
  host::ThirdPersonController::hasTutorialDone.add(this, &TrainingLevelSettings::onTutorialDone);
}

void TrainingLevelSettings::OnDisable() {
  host::ThirdPersonController::hasTutorialDone.remove(this, &TrainingLevelSettings::onTutorialDone);
}

// The controls hint was seen: the answer is only read, as the drill's own flag.
void TrainingLevelSettings::onTutorialDone() { (void)LevelhasTutorial(); }

// Null only when no bands are authored. With 3 bands, objective 2 takes the last and objective 3
// falls back to band 0, as does a negative objective or an absent manager.
const BallPowerRange* TrainingLevelSettings::band() const {
  if (ballRangesinObjective.empty()) return nullptr;
  TrainingManager* run = TrainingManager::instance.get();
  size_t objective = run ? static_cast<size_t>(std::max(0, run->currentObjective)) : 0;
  return &ballRangesinObjective[objective < ballRangesinObjective.size() ? objective : 0];
}

float TrainingLevelSettings::GetMinBallForce() const {
  const BallPowerRange* b = band();
  // Without bands the struct's own defaults apply, 0.5 here and 0.7 for the maximum.
  return b ? b->MinballForce : BallPowerRange{}.MinballForce;
}

float TrainingLevelSettings::GetMaxBallForce() const {
  const BallPowerRange* b = band();
  return b ? b->MaxballForce : BallPowerRange{}.MaxballForce;
}

// Rebuilds the list from the first child of each winning object, replacing whatever it held.
// Objects that are empty, childless or without a particle system there are skipped.
void TrainingLevelSettings::collectWinningParticles() {
  WinningParticles.clear();
  for (auto& obj : WinningObjects) {
    if (!obj || obj->transform().childCount() == 0) continue;
    if (auto* p = obj->transform().GetChild(0)->gameObject().GetComponent<host::ParticleSystem>())
      WinningParticles.emplace_back(p);
  }
}

void TrainingLevelSettings::PlayWinningParticles() {
  collectWinningParticles();
  for (auto& p : WinningParticles)
    if (p) p->Play();
}

// Collects again for itself, so it does not depend on an earlier PlayWinningParticles.
void TrainingLevelSettings::StopWinningParticles() {
  collectWinningParticles();
  for (auto& p : WinningParticles)
    if (p) p->Stop();
}
