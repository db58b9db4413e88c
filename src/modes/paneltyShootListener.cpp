/*
 * Runs a penalty shoot-out as a cycle of turns. FixedUpdate sees from the ball's owner and last
 * owner that a kick is over and books ChangeCameraAndBallPostion, which puts ball, kicker, keeper,
 * camera and panels in place for the next side. kickButtonPressed then frees the ball, on a timer
 * when the opponent kicks. While state names a celebration, FixedUpdate also runs the last kicker
 * to a corner. Penalty-only levels rewrite the last owner so that the player kicks each time, and
 * isend stops the cycle.
 */
#include "modes/paneltyShootListener.h"

#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "host/scene.h"
#include "menus/TexturesAssignScript.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/GoalKeeperJumperPanelty.h"
#include "modes/PaneltyGoal.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/PenaltyLevel.h"
#include "modes/TextLocalize.h"
#include "modes/uTutorialManager.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/ChallengeLadder.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "shell/Screens.h"

namespace {
// Animator parameters by id, looked up once.
const int kActionParam = host::Animator::StringToHash("Action");
const int kRunningParam = host::Animator::StringToHash("Running");
const int kCelebrationParam = host::Animator::StringToHash("Celebration");
const int kFictionParam = host::Animator::StringToHash("fiction");
const int kBlendValParam = host::Animator::StringToHash("BlendVal");
const int kBlendParam = host::Animator::StringToHash("Blend");
}  // namespace

using host::Log;
using host::str;
using host::Vector3;
using Mode = GameModeManager::GameMode;
using State = paneltyShootListener::penaltyCelebrationState;

host::Ref<paneltyShootListener> paneltyShootListener::share;

namespace {
// Added to the kick spot, which puts the kicker about 1.39 units from the ball (the root of 0.49 +
// 1.44). The opponent's offset is the same with both signs turned.
constexpr Vector3 kPlayerKickerOffset{0.7f, 0, 1.2f};
constexpr float kPlayerKickerYaw = 218.17f;
constexpr Vector3 kOpponentKickerOffset{-0.7f, 0, -1.2f};
constexpr float kOpponentKickerYaw = 30.11f;

SoundEffectManager* sound() { return SoundEffectManager::mInstance.get(); }
}  // namespace

// Several of these names are also passed to Invoke and IsInvoking as strings, so their spelling
// here has to match those calls exactly.
paneltyShootListener::paneltyShootListener() {
  exposeMethod("kickButtonPressed", [this] { kickButtonPressed(); });
  exposeMethod("ChangeCameraAndBallPostion", [this] { ChangeCameraAndBallPostion(); });
  exposeMethod("enableInputPanel", [this] { enableInputPanel(); });
  exposeMethod("disableTutorial", [this] { disableTutorial(); });
  exposeMethod("disbaleMidChallenge", [this] { disbaleMidChallenge(); });
  exposeMethod("playerCelebrationAniamation", [this] { playerCelebrationAniamation(); });
  exposeMethod("playWhistleSound", [this] { playWhistleSound(); });
  exposeMethod("pauseButtonClicked", [this] { pauseButtonClicked(); });
  exposeMethod("OnMouseDownForGoalkeeper", [this] { OnMouseDownForGoalkeeper(); });
  exposeMethod("OnMouseDragForGoalkeeper", [this] { OnMouseDragForGoalkeeper(); });
  exposeMethod("disableMe", [this] { disableMe(); });
}

// level_ is loaded in world map mode alone, so in the other modes this is false and the two sides
// take turns.
bool paneltyShootListener::isPenaltyOnlyChallenge() const { return level_ && level_->isOnlyPenaltyGoal; }

void paneltyShootListener::show(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void paneltyShootListener::placeForKick(host::GameObject* kicker, host::Transform* spot, Vector3 offset, float yaw) {
  BallInPaneltyScene* ball = sphere.get();
  // The owner is set even when the spot is missing, because FixedUpdate reads an empty owner as a
  // kick that is over.
  if (ball) ball->owner = kicker;
  if (!spot) return;
  if (kicker) kicker->transform().SetPositionAndRotation(spot->position() + offset, host::Quaternion::Euler(0, yaw, 0));
  if (ball) {
    // A kinematic body stays on the spot until kickButtonPressed releases it. enableInputPanel
    // reads the same flag to tell whether the ball is still waiting.
    if (ball->BallRigidbody) ball->BallRigidbody->setIsKinematic(true);
    ball->transform().setPosition(spot->position());
  }
}

void paneltyShootListener::Awake() {
  share = this;
  // Each shoot-out starts from nothing, whatever an earlier one left.
  PaneltyPlayerScript::ownGoal = PaneltyPlayerScript::OpponentGoal = 0;
  PaneltyPlayerScript::Count = PaneltyPlayerScript::CountOponent = 0;
  PaneltyPlayerScript::isSpawn = false;
  PaneltyGoal::OurGoal = PaneltyGoal::OponentGoal = false;
  TutorialManager = host::FindObjectOfType<uTutorialManager>();
  GameConstants::ComingFromFootballScene = false;
  show(GoalkeeperTutorial, false);
  playerKicker = host::FindWithTag("PlayerTeam1");
  opponentKicker = host::FindWithTag("OponentTeam");
  if (GameModeManager::mode == Mode::WORLDMAP)
    level_ = ChallengeLadder::currentAs<PenaltyLevel>(MayhemLevel::MayhemType::Penalty, "Penalty scene");
  placeForKick(playerKicker.get(), PaneltyKickPosition.get(), kPlayerKickerOffset, kPlayerKickerYaw);
  // This is the animator of the player's kicker for the whole scene; the opponent's is fetched
  // from the ball's owner when needed.
  if (playerKicker) animator = playerKicker->GetComponent<host::Animator>();

  int k = GameModeManager::mode == Mode::PENALTY ? GameConstants::GetOpponentRandomValue(1, 18)
                                                 : GameConstants::getUniformOpponent();
  TexturesAssignScript* textures = TexturesAssignScript::instance();
  if (opponentMat && textures) {
    // The number comes from outside this class, so it is checked before it indexes shirts; one out
    // of range leaves the material as it is.
    if (k >= 0 && k < static_cast<int>(textures->shirts.size())) opponentMat->setMainTexture(textures->shirts[k]);
    else Log::Warning(str("Opponent shirt ", k, " is not one of the ", textures->shirts.size(), " shirts"));
  }
  show(myTurn, true);
}

void paneltyShootListener::OnEnable() {
  if (SoundEffectManager* s = sound()) {
    s->stopMenuBackgroundSound();
    s->playMatchBackgroundSound();
  }
}

void paneltyShootListener::OnDisable() {
  if (SoundEffectManager* s = sound()) s->stopMatchBackgroundSound();
}

void paneltyShootListener::Start() {
  state = State::normalState;
  checkCelebrationAnimation = true;
  playWhistleSound();
  if (GameModeManager::mode == Mode::WORLDMAP) {
    show(ChallengeInstructionDialog, true);
    if (instruction) {
      // Without a level the label keeps the text it already has, and that text is still passed on
      // to UpdateTextLocalize.
      if (level_) instruction->setText(level_->statement);
      UpdateTextLocalize(*instruction);
    }
    if (SoundEffectManager* s = sound()) s->playTypeWriterSound();
  } else {
    show(ChallengeInstructionDialog, false);
    if (instruction) instruction->gameObject().SetActive(false);
  }
  // The controls hints of the first shoot-outs.
  int played = GameConstants::GettotalNumberOfPaneltyPlayed();
  using Hint = uTutorialManager::TutorialStates;
  // A count of 0 or 1 shows the swipe right hint, 2 shows swipe left, and from 3 on the tutorial
  // scene is hidden. The hint is stored in state first because ChangeState takes no argument.
  if (played <= 1) {
    if (TutorialManager) {
      TutorialManager->state = Hint::swipeRight;
      TutorialManager->ChangeState();
    }
    GameConstants::setPaneltyPlay();
  } else if (played == 2) {
    GameConstants::setPaneltyPlay();
    if (TutorialManager) {
      TutorialManager->state = Hint::swipeLeft;
      TutorialManager->ChangeState();
    }
  } else {
    show(tutorialScene, false);
  }
  // The flag is looked up by team name, so each sprite under Flags has to carry exactly the name
  // held in ControllerScript.
  host::SpriteRef team2 = host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team2Name);
  host::SpriteRef team1 = host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name);
  if (team2flag) team2flag->setSprite(team2);
  if (team1flag) team1flag->setSprite(team1);
  if (myFlag) myFlag->setSprite(team1);
  if (aiFlag) aiFlag->setSprite(team2);
  PaneltyButton = true;
  share = this;
  show(HideCanvas, true);
}

void paneltyShootListener::Update() {
  // isend makes FixedUpdate, kickButtonPressed and ChangeCameraAndBallPostion return at their
  // first check, which also covers calls already booked by Invoke.
  if (host::Input::GetKeyDown(host::KeyCode::J)) isend = true;
}

void paneltyShootListener::FixedUpdate() {
  BallInPaneltyScene* ball = sphere.get();
  if (isend || !ball) return;
  // Turn detector: the kick has been booked and the ball is free.
  if (ball->lastBallOwner && !ball->owner && !(animator && animator->GetBool(kActionParam))) {
    // In a normal shoot-out, giving the ball an owner makes the detector's condition false, so it
    // fires once for each kick. A penalty-only level leaves the owner empty and marks the
    // opponent's kicker as the last one instead.
    if (isPenaltyOnlyChallenge()) {
      ball->lastBallOwner = opponentKicker;
    } else {
      ball->owner = playerKicker;
      Log::Debug("Turn over: the ball goes back to the player's kicker");
    }
    // One turn change at a time: a penalty-only level's detector fires until it has run.
    if (!IsInvoking("ChangeCameraAndBallPostion")) Invoke("ChangeCameraAndBallPostion", 5);
  }
  // The scorer runs to a corner.
  if (state == State::playerCelebrationState) {
    // Has to come after the detector, which may just have named the opponent's kicker: celebrate
    // moves whoever is the last owner, and here that must be the player.
    if (isPenaltyOnlyChallenge()) ball->lastBallOwner = playerKicker;
    // Odd goals use the first corner and even goals the second, so goals 1, 2 and 3 go to the
    // first, second and first.
    celebrate(PaneltyPlayerScript::ownGoal % 2 == 1 ? playerCelebrationCorner.get() : playerCelebrationCorner2.get(), 2);
  } else if (state == State::oponentCelebrationState) {
    bool odd = PaneltyPlayerScript::OpponentGoal % 2 == 1;
    celebrate(odd ? oponentCelebrationCorner.get() : oponentCelebrationCorner2.get(), odd ? 2.5f : 2);
  }
}

// Called on each physics step while the celebration state lasts, each call moving the scorer a
// little further at 5 units per second. Without a scorer or a corner nothing moves and no end is
// booked.
void paneltyShootListener::celebrate(host::Transform* corner, float endDelay) {
  BallInPaneltyScene* ball = sphere.get();
  host::GameObject* scorer = ball ? ball->lastBallOwner.get() : nullptr;
  if (!scorer || !corner) return;
  host::Transform& t = scorer->transform();
  Vector3 target = corner->position();
  // Keeping the scorer's own height makes the run level, whatever height the corner marker has.
  target.y = t.position().y;
  // Close to the corner there is no direction left to face, so the last heading is kept.
  if ((target - t.position()).sqrMagnitude() > 1e-6f) t.LookAt(target);
  if (auto* a = scorer->GetComponent<host::Animator>()) a->SetBool(kRunningParam, true);
  t.setPosition(Vector3::MoveTowards(t.position(), target, 5 * host::Time::deltaTime()));
  // The check keeps a single timer pending; without it each step would book another call.
  if (!IsInvoking("playerCelebrationAniamation")) Invoke("playerCelebrationAniamation", endDelay);
}

void paneltyShootListener::playerCelebrationAniamation() {
  BallInPaneltyScene* ball = sphere.get();
  host::GameObject* scorer = ball ? ball->lastBallOwner.get() : nullptr;
  if (scorer)
    if (auto* a = scorer->GetComponent<host::Animator>()) {
      a->SetBool(kRunningParam, false);
      // The end timer can come round again while the state lasts. This flag lets the celebration
      // trigger fire once, until the next turn sets it again.
      if (checkCelebrationAnimation) {
        a->SetTrigger(kCelebrationParam);
        checkCelebrationAnimation = false;
      }
    }
  // Undoes the switch FixedUpdate made for the run, leaving the opponent's kicker as the last one,
  // as the turn detector does on these levels.
  if (isPenaltyOnlyChallenge() && ball) ball->lastBallOwner = opponentKicker;
}

void paneltyShootListener::OnPointerDown(const host::PointerEventData& e) { lastMousePosition = Vector3(e.position); }

void paneltyShootListener::OnDrag(const host::PointerEventData& e) {
  // Measured from the point of the press and not from the previous drag event, so the value is the
  // whole swipe: 90 units across gives 30.
  distance = (Vector3(e.position) - lastMousePosition) / 3;
}

void paneltyShootListener::OnMouseDownForGoalkeeper() {
  lastMousePositionForGoalkeeper = host::Input::mousePosition();
  show(GoalkeeperTutorial, false);
}

void paneltyShootListener::OnMouseDragForGoalkeeper() {
  // The same scale as OnDrag, from the press stored by OnMouseDownForGoalkeeper.
  GoalkeeperDive = (host::Input::mousePosition() - lastMousePositionForGoalkeeper) / 3;
}

// Serves both sides: the opponent's turn calls it through Invoke, and the ball's owner decides
// which kicker is animated.
void paneltyShootListener::kickButtonPressed() {
  BallInPaneltyScene* ball = sphere.get();
  if (isend || !ball) return;
  show(InputPanel, false);
  randomGoalkeeperJump = host::Random::Range(-0.4f, 0.5f);
  // The body has to leave the kinematic state placeForKick gave it, or physics forces would not
  // move the ball.
  if (ball->BallRigidbody) ball->BallRigidbody->setIsKinematic(false);
  ball->bShootButton = true;
  playAnimation("action", 0, 0);
  if (ball->owner)
    if (auto* a = ball->owner->GetComponent<host::Animator>()) a->SetTrigger(kFictionParam);
  // The opponent's turn clears this flag and its kick sets it again here. In between, a turn
  // change that still finds the player's kicker as the last one does not start the opponent's turn
  // a second time.
  paneltyCheck = true;
}

void paneltyShootListener::resetDives() {
  for (const auto& keeper : {GoalKeeperOwn, GoalKeeperOpponent})
    if (keeper)
      if (auto* jumper = keeper->GetComponentInChildren<GoalKeeperJumperPanelty>()) jumper->ResetDive();
}

// The tag of the last kicker picks the next turn: after PlayerTeam1 the opponent kicks, after
// OponentTeam the player does. If neither branch applies, no kicker is placed, but the dives, goal
// flags and drag are still reset.
void paneltyShootListener::ChangeCameraAndBallPostion() {
  BallInPaneltyScene* ball = sphere.get();
  if (isend || !ball) return;
  state = State::normalState;
  resetDives();
  host::GameObject* last = ball->lastBallOwner.get();
  host::Transform* cam = PenaltyCamera ? &PenaltyCamera->transform() : nullptr;
  // A penalty-only level has the player kick every time, whichever kicker the steps left as the last.
  bool playersTurn = isPenaltyOnlyChallenge() || (last && last->CompareTag("OponentTeam"));
  if (!isPenaltyOnlyChallenge() && last && last->CompareTag("PlayerTeam1") && paneltyCheck) {
    // The opponent's turn.
    checkCelebrationAnimation = true;
    show(ReadyFx, false);
    if (GoalFx.size() > 1) show(GoalFx[1], false);
    if (LossFx.size() > 1) show(LossFx[1], false);
    show(myTurn, false);
    show(aiTurn, true);
    // The goalkeeper hint is for a newcomer's first opponent kick and goes away after 2 seconds,
    // or sooner when the player presses to dive.
    if (PaneltyPlayerScript::CountOponent <= 0 && GameConstants::GettotalNumberOfPaneltyPlayed() <= 1) {
      show(GoalkeeperTutorial, true);
      Invoke("disableTutorial", 2);
    }
    show(InputPanel, false);
    show(GoalkeeperInputPanel, true);
    // Clears the swipe of an earlier turn, so that the keeper does not start this one with an old
    // dive.
    GoalkeeperDive = {};
    placeForKick(opponentKicker.get(), PaneltyKickPositionOpponent.get(), kOpponentKickerOffset, kOpponentKickerYaw);
    if (GoalKeeperOwn && OwnGolkeeperpos)
      GoalKeeperOwn->transform().SetPositionAndRotation(OwnGolkeeperpos->position(), OwnGolkeeperpos->rotation());
    if (cam && OpponentCamPos) cam->SetPositionAndRotation(OpponentCamPos->position(), OpponentCamPos->rotation());
    playWhistleSound();
    // The opponent has no button, so a timer kicks. The 7 seconds are the time the player has to
    // swipe on the goalkeeper panel.
    Invoke("kickButtonPressed", 7);
    paneltyCheck = false;
  } else if (playersTurn) {
    // The player's turn.
    checkCelebrationAnimation = true;
    show(GoalkeeperInputPanel, false);
    if (GameModeManager::mode == Mode::WORLDMAP) {
      if (level_ && midChallengeInstructionsText) {
        // With a target of 3, own 2 shows the one goal away text, own 3 shows the one more goal
        // text, and other scores open no panel.
        int target = level_->matchGoal, own = PaneltyPlayerScript::ownGoal;
        std::string hint;
        if (own == target) hint = "Come on You can Do One more Goal ";
        else if (target - own == 1) hint = str("You are Only ", 1, "  Goals Away to Win this Training Level");
        if (!hint.empty()) {
          show(midChallengeInstructions, true);
          midChallengeInstructionsText->setText(hint);
          UpdateTextLocalize(*midChallengeInstructionsText);
        }
      }
      Invoke("disbaleMidChallenge", 5);
    }
    show(ReadyFx, true);
    if (GoalFx.size() > 1) show(GoalFx[1], false);
    if (LossFx.size() > 1) show(LossFx[1], false);
    show(GoalkeeperTutorial, false);
    show(aiTurn, false);
    show(myTurn, true);
    placeForKick(playerKicker.get(), PaneltyKickPosition.get(), kPlayerKickerOffset, kPlayerKickerYaw);
    if (GoalKeeperOpponent && OpponentGolkeeperpos)
      GoalKeeperOpponent->transform().SetPositionAndRotation(OpponentGolkeeperpos->position(),
                                                             OpponentGolkeeperpos->rotation());
    if (cam && OwnCamPos) cam->SetPositionAndRotation(OwnCamPos->position(), OwnCamPos->rotation());
    // The panel hidden by the last kick comes back after 5 seconds, once enableInputPanel has
    // checked that the ball is still waiting.
    Invoke("enableInputPanel", 5);
    paneltyCheck = true;
  }
  // Both flags describe the kick just finished and must be down before the next one is judged.
  PaneltyGoal::OurGoal = PaneltyGoal::OponentGoal = false;
  // Drag left on the body would slow the next kick.
  if (ball->BallRigidbody) ball->BallRigidbody->setDrag(0);
}

void paneltyShootListener::enableInputPanel() {
  BallInPaneltyScene* ball = sphere.get();
  // A ball already released, or one without a body, hides the panel instead, so a late timer
  // cannot offer a second kick.
  show(InputPanel, ball && ball->BallRigidbody && ball->BallRigidbody->isKinematic());
}

void paneltyShootListener::disableTutorial() { show(GoalkeeperTutorial, false); }
void paneltyShootListener::disbaleMidChallenge() { show(midChallengeInstructions, false); }

void paneltyShootListener::playWhistleSound() {
  if (SoundEffectManager* s = sound()) s->playWhislteSound();
}

void paneltyShootListener::pauseButtonClicked() {
  // Time already stands still when a pause is on, so another press opens no second menu.
  if (host::Time::timeScale() <= 0) return;
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (factory && factory->pauseMenu) screens::open(factory->pauseMenu);
  else Log::Error("No pause menu template");
  if (host::FindWithTag("UI")) {
    AdConstants::currentState = AdConstants::States::OnPause;
    if (AdController* ads = AdController::instance.get()) ads->ChangeState();
  }
}

void paneltyShootListener::playAnimation(const std::string& animName, float blendValue, int) {
  if (TutorialManager) TutorialManager->disablePanel();
  if (!animator) return;
  // A name other than "Action" is set as a bool parameter of that same name, and the comparison is
  // case-sensitive. "Action" also raises the bool that FixedUpdate waits to see cleared before it
  // ends the turn.
  if (animName != "Action") {
    animator->SetFloat(kBlendValParam, blendValue);
    animator->SetBool(animName, true);
  } else {
    animator->SetFloat(kBlendParam, blendValue);
    animator->SetTrigger(kFictionParam);
    animator->SetBool(kActionParam, true);
  }
}

void paneltyShootListener::disableMe() {
  // In world map mode the first call, with count at 0, leaves the dialog open and the second
  // closes it. In other modes the first call already closes it.
  if (!(count == 0 && GameModeManager::mode == Mode::WORLDMAP)) show(ChallengeInstructionDialog, false);
  ++count;
}
