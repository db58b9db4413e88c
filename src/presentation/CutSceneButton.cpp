/*
 * Prepares the panel for the game mode and hides the controls, then hands the match over when the
 * start button is pressed. In world-map mode the first press only asks for the challenge
 * commentary, and a later one starts play. Starting shows the controls, releases the camera from
 * its animation, sets the match controller's kick-off flags, lets time run and hides the panel.
 */
#include "presentation/CutSceneButton.h"

#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/text.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "presentation/Commentary.h"
#include "presentation/ReplayInstanceManager.h"
#include "sound/SoundEffectManager.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"

using Mode = GameModeManager::GameMode;

namespace {

// The enum's value is the index, so the table must stay in the enum's order. Values outside it
// give "?".
const char* modeName(Mode m) {
  static const char* const names[] = {"NONE",         "QUICK_MATCH", "WORLDMAP", "TUTORIAL",    "DAILY_CHALLENGE",
                                      "TOURNAMENT",   "WORLDCUP",    "LEAGUE",   "SUDDEN_DEATH", "QUARTERFINAL",
                                      "WCKNOCKOUTS",  "TRAINING",    "KNOCKOUT", "MAP",          "PENALTY"};
  int i = static_cast<int>(m);
  return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

// Accepts an unset reference, so optional objects need no check at the call.
void show(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

CutSceneButton::CutSceneButton() {
  exposeMethod("disableMe", [this] { disableMe(); });
  exposeMethod("playSound", [this] { playSound(); });
}

void CutSceneButton::UpdateTextLocalize(host::TextBase& text) { CoreGame::UpdateTextLocalize(text); }

void CutSceneButton::playSound() {
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playTypeWriterSound();
}

void CutSceneButton::Start() {
  const Mode mode = GameModeManager::mode;
  host::Log::Debug("GameMode name:", modeName(mode));
  show(TrainingSprite, mode != Mode::WORLDMAP &&
                           (CoreGame::firstMatch() || GameConstants::TutorialOnHai));
  // disableMe stores the 1, so the button reads "CONTINUE" until a match has been started once and
  // "PLAY" from then on.
  if (StartDilogText) StartDilogText->setText(host::Prefs::GetInt(keys::Sawa, 0) == 1 ? "PLAY" : "CONTINUE");
  // The controls stay hidden until disableMe shows them.
  show(actionButtons, false);
  show(PauseButton, false);
  show(Joystick, false);
  if (mode == Mode::WORLDMAP) {
    show(ScoreCArd, true);
    show(ChallengeInstructionDialog, true);
    show(skillPanel, false);
    if (instruction) {
      CoreLevels* level = CoreLevels::instance.get();
      if (level && level->cur_LevelLoaded) instruction->setText(level->cur_LevelLoaded->statement);
      // Comes after setText so that it works on the level's statement; without a loaded level it
      // gets the text already there.
      UpdateTextLocalize(*instruction);
    }
    playSound();
  } else {
    show(ChallengeInstructionDialog, false);
    if (instruction) instruction->gameObject().SetActive(false);
  }
}

void CutSceneButton::disableMe() {
  // Only count tells the two presses apart. This branch leaves the panel, the controls and the
  // time scale alone, so the next press, with count at 1, takes the other branch.
  if (count == 0 && GameModeManager::mode == Mode::WORLDMAP) {
    Commentary::Say(Commentary::challenges);
  } else {
    host::Prefs::SetInt(keys::Sawa, 1);
    show(PauseButton, true);
    show(Joystick, true);
    show(ScoreCArd, true);
    if (host::Camera* cam = host::Camera::main()) {
      // Clears the turn of the camera's parent and stops the animator, which could otherwise keep
      // driving the camera during play.
      if (host::Transform* parent = cam->transform().parent()) parent->setRotation(host::Quaternion::identity());
      if (auto* animator = cam->GetComponent<host::Animator>()) animator->setEnabled(false);
    }
    if (CoreGame* game = CoreGame::inGame.get()) {
      game->isCutSceneEnd = true;
      game->shouldKickOffNow = true;
    }
    if (host::GameObject* cutScene = host::FindWithTag("CutScene")) cutScene->SetActive(false);
    host::Time::setTimeScale(1);
    show(actionButtons, true);
    gameObject().SetActive(false);
  }
  ++count;
  // Runs after either branch, even with the panel just hidden, so a challenge level asks for
  // recording at the first press and again at the start.
  if (ReplayInstanceManager* director = ReplayInstanceManager::Instance.get()) director->StartRecording();
  host::Prefs::SetInt(keys::Challenge, 1);
}
