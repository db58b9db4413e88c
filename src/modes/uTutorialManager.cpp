/*
 * Steps a tutorial overlay through its states, showing for each a text line, a step count and, in
 * the five gesture states, one hint. ChangeState hides the hints and schedules StateChecker, which
 * fills in the current state after delayTime seconds. Start runs this once, and the T key moves
 * the state on and runs it again.
 */
#include "modes/uTutorialManager.h"

#include "host/input.h"
#include "host/log.h"
#include "host/prefs.h"
#include "state/PrefKeys.h"

host::Ref<uTutorialManager> uTutorialManager::instance;

namespace {
void show(host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

uTutorialManager::uTutorialManager() {
  // Invoke below asks for StateChecker and disableMe by these strings, so a renamed entry has to
  // be changed there too.
  exposeMethod("ChangeState", [this] { ChangeState(); });
  exposeMethod("StateChecker", [this] { StateChecker(); });
  exposeMethod("disableMe", [this] { disableMe(); });
  exposeMethod("disablePanel", [this] { disablePanel(); });
}

void uTutorialManager::Start() {
  instance = this;
  // The key has to go before shouldShowTutorial reads it; with it gone, the default 0 counts as
  // not yet shown.
  if (reset) host::Prefs::DeleteKey(keys::uTraining);
  gameObject().SetActive(shouldShowTutorial());
  ChangeState();
  TutorialShown();
}

void uTutorialManager::OnDestroy() {
  // Another overlay may have started since and taken instance over, so only the current holder
  // clears it.
  if (instance.get() == this) instance = nullptr;
}

bool uTutorialManager::shouldShowTutorial() { return host::Prefs::GetInt(keys::uTraining, 0) == 0; }

void uTutorialManager::TutorialShown() {
  host::Prefs::SetInt(keys::uTraining, 1);
  host::Prefs::Save();
}

void uTutorialManager::ChangeState() {
  show(panel, true);
  DisableWidgets();
  Invoke("StateChecker", delayTime);
}

void uTutorialManager::DisableWidgets() {
  for (auto* hint : {&tap, &swipeUp, &swipeRight, &swipeLeft, &joystick}) show(*hint, false);
}

void uTutorialManager::StateChecker() {
  const char* text = "";
  switch (state) {
    case TutorialStates::welcome: text = "welcome to the training"; break;
    case TutorialStates::tap: show(tap, true); text = "tap on the button"; break;
    case TutorialStates::joystick: show(joystick, true); text = "move the joystick"; break;
    case TutorialStates::swipeUp: show(swipeUp, true); text = "swipe up the finger"; break;
    case TutorialStates::swipeRight: show(swipeRight, true); text = "swipe right the finger"; break;
    case TutorialStates::swipeLeft: show(swipeLeft, true); text = "swipe left the finger"; break;
    case TutorialStates::complete:
      text = "congratulation, your training is completed.";
      Invoke("disableMe", 2);
      break;
  }
  if (message) message->setText(text);
  stepCount = stepCount < totalSteps ? stepCount + 1 : 0;
  if (tutorialSteps) tutorialSteps->setText(host::str(stepCount, " / ", totalSteps));
}

void uTutorialManager::Update() {
  if (!host::Input::GetKeyUp(host::KeyCode::T)) return;
  // The +1 relies on the states being numbered without gaps: swipeLeft (5) goes to complete (6),
  // which wraps to welcome (0).
  state = state == TutorialStates::complete ? TutorialStates::welcome
                                            : static_cast<TutorialStates>(static_cast<int>(state) + 1);
  ChangeState();
}

void uTutorialManager::disableMe() { gameObject().SetActive(false); }

void uTutorialManager::disablePanel() { show(panel, false); }
