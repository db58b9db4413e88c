/*
 * Runs the goal banner and the kick-off arrow. GoalHud copies its static texts into the labels
 * each time it is enabled, fills the dial in Update and starts the celebration shortly after.
 * GoalIndicator waits half a second after being enabled while its trigger callbacks record whether
 * it touches the opponent's goal side, then shows or hides the arrow by that record.
 */
#include "presentation/GoalHud.h"

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/render.h"
#include "host/scene.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

namespace {
// Animator parameters by id, looked up once.
const int kGoalScoredParam = host::Animator::StringToHash("GoalScored");
}  // namespace

// Set in Start, so it stays empty until the banner has been active once.
host::Ref<GoalHud> GoalHud::share;
std::string GoalHud::teamName, GoalHud::flag, GoalHud::totalGoals;

void GoalHud::ResetStatics() {
  share = nullptr;
  teamName.clear();
  flag.clear();
  totalGoals.clear();
}

GoalHud::GoalHud() { exposeMethod("goalEffect", [this] { goalEffect(); }); }

void GoalHud::Start() { share = this; }

void GoalHud::OnEnable() {
  // Read once per showing: a change to the statics while the banner is up appears only at the next
  // one.
  if (countryNameLabel) countryNameLabel->setText(teamName);
  if (totalGoalsLabel) totalGoalsLabel->setText(totalGoals);
  if (countryFlag) countryFlag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + flag));
  ballDial = true;
  // Without a name on the ball's label the scorer text stays as it was.
  if (::Ball* b = ::Ball::share.get(); b && b->playerName && !b->playerName->text().empty() && scorerName)
    scorerName->setText(b->playerName->text());
  Invoke("goalEffect", 0.2f);
}

void GoalHud::Update() {
  if (!ball) return;
  // From 0 the dial is full after 1 / 1.5, about 0.67 s.
  if (ballDial) ball->setFillAmount(ball->fillAmount() + kDialRate * host::Time::deltaTime());
  else if (ball->fillAmount() != 0) ball->setFillAmount(0);
}

void GoalHud::OnDisable() {
  ballDial = false;
  if (ball) ball->setFillAmount(0);
  if (confetti && host::FindWithTag("UI")) confetti->SetActive(false);
}

void GoalHud::goalEffect() {
  if (Celebration) Celebration->SetTrigger(kGoalScoredParam);
}

GoalIndicator::GoalIndicator() {
  exposeMethod("Starter", [this] { Starter(); });
  exposeMethod("DisableMe", [this] { DisableMe(); });
}

void GoalIndicator::Awake() { core = CoreGame::inGame; }

void GoalIndicator::OnEnable() { Invoke("Starter", 0.5f); }

void GoalIndicator::OnTriggerEnter(host::Collider& other) {
  // The flag is only raised here and is lowered in DisableMe, so one touch before Starter runs is
  // enough.
  if (other.gameObject().CompareTag("Goal_Trigger_Opponent")) shouldShow = true;
}

// Also covers a contact that had already begun, for which no new enter call comes.
void GoalIndicator::OnTriggerStay(host::Collider& other) { OnTriggerEnter(other); }

void GoalIndicator::showArrow(bool on) {
  if (auto* r = child ? child->GetComponent<host::MeshRenderer>() : nullptr) r->setEnabled(on);
}

void GoalIndicator::Starter() {
  showArrow(shouldShow);
  // Scheduled even when the arrow stays hidden, since DisableMe also switches the indicators off
  // and resets the flag. Counted from enabling, that is 0.5 + 4 = 4.5 s.
  Invoke("DisableMe", 4);
}

void GoalIndicator::DisableMe() {
  host::Log::Debug("disable goal indicator ");
  showArrow(false);
  // Falls back to the current match when there was none yet at Awake.
  if (CoreGame* c = core ? core.get() : CoreGame::inGame.get())
    if (c->goalIndicators) c->goalIndicators->SetActive(false);
  shouldShow = false;
}
