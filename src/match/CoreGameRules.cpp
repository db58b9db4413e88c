// The match controller's rules: the set pieces, the goal states and the recording window, half
// time with the change of ends, full time and the result.
#include <algorithm>

#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/BallLauncher.h"
#include "match/Corner_Script.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/Goal.h"
#include "match/GoalKeeper.h"
#include "presentation/Camera_Script.h"
#include "presentation/HudButtonListener.h"
#include "presentation/MyGoalFX.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/PrefKeys.h"
#include "presentation/Commentary.h"
#include "presentation/ReplayInstanceManager.h"
#include "shell/Screens.h"

namespace {
// Animator parameters by id, looked up once.
const int kBlendValParam = host::Animator::StringToHash("BlendVal");
const int kActionParam = host::Animator::StringToHash("action");
}  // namespace

using host::GameObject;
using host::Transform;
using host::Vector3;
using Mode = GameModeManager::GameMode;

namespace {

// A null object counts as untagged, so the negated tests in ownSetPiece and stepThrowIn come out
// true when nobody has touched the ball, and the set piece then goes to the player's side.
bool tagged(const GameObject* g, const char* tag) { return g && g->CompareTag(tag); }
bool trainingMode() { return GameModeManager::mode == Mode::TRAINING; }
void whistle() {
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playWhislteSound();
}
// The target is taken at the transform's own height, so only the heading changes and a footballer
// never tips towards a ball on the ground. A target directly above, below or at the same spot
// gives no direction to face, so the heading is then left as it is.
void lookFlat(Transform& t, Vector3 p) {
  Vector3 at{p.x, t.position().y, p.z};
  if ((at - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(at);
}
void setKinematic(Ball* ball, bool on) {
  if (ball && ball->BallRigidbody) ball->BallRigidbody->setIsKinematic(on);
}
void setBallHeight(Ball* ball, float y) {
  if (!ball) return;
  Vector3 p = ball->transform().position();
  ball->transform().setPosition({p.x, y, p.z});
}
// Returns nothing for an empty list or an empty first slot. stepCorner uses it to get an object
// that carries the team's tag.
GameObject* first(const std::vector<host::Ref<Player>>& list) {
  return list.empty() || !list.front() ? nullptr : &list.front()->gameObject();
}

// Ball height while a corner or free kick is lined up.
constexpr float kSetPieceBallHeight = 0.18f;
// The kick animation's point at which the ball turns dynamic for the kick.
constexpr float kCornerBallFree = 0.425f;
// The camera's offset at full time.
constexpr Vector3 kFullTimeOffset{18, 3.12f, 0};

}  // namespace

// Gives null for an empty reference or an object without the component, so callers test the result
// before using it.
GoalKeeper* CoreGame::keeperOf(const host::Ref<GameObject>& k) const {
  return k ? k->GetComponent<GoalKeeper>() : nullptr;
}

// What cut-scenes, screens, delayed calls and scene bindings call by name.
void CoreGame::exposeRules() {
  // The strings are the binding: Invoke in stepGoal and deathGameOver passes "EnableScoreTimeHud"
  // and "displayMatchEndMenu" as text, so renaming a method here means changing those strings too.
  exposeMethod("gamefinished", [this] { gamefinished(); });
  exposeMethod("PlayHalfTimeAnimation", [this] { PlayHalfTimeAnimation(); });
  exposeMethod("SetupGameAfterHalf", [this] { SetupGameAfterHalf(); });
  exposeMethod("displayMatchEndMenu", [this] { displayMatchEndMenu(); });
  exposeMethod("EnableScoreTimeHud", [this] { EnableScoreTimeHud(); });
  exposeMethod("deathGameOver", [this] { deathGameOver(); });
  exposeMethod("SetStartPositions", [this] { SetStartPositions(); });
}

// Runs the step actions of the rules' states; false for the states the core runs.
bool CoreGame::stepRules(float dt) {
  // A handler moves the match on by assigning state, and the next state's handler runs on a later
  // call, not within the same one. States without a case, BREAK_TIME for instance, return false
  // and stay with the caller.
  switch (state) {
    case CORNER: stepCorner(); break;
    case CORNER_CHASING: stepCornerChasing(); break;
    case CORNER_DOING: stepCornerDoing(dt); break;
    case CORNER_DOING_2: stepCornerDoing2(dt); break;
    case CORNER_DONE: stepSetPieceDone(); break;
    case GOAL_KICK: stepGoalKick(); break;
    case GOAL_KICK_RUNNING: stepGoalKickRunning(); break;
    case GOAL_KICK_KICKING: stepGoalKickKicking(); break;
    case THROW_IN: stepThrowIn(); break;
    case THROW_IN_CHASING: stepThrowInChasing(dt); break;
    case THROW_IN_DOING: stepThrowInDoing(); break;
    case THROW_IN_DONE:
      if (HudButtonListener* hud = HudButtonListener::share.get(); hud && GameConstants::TutorialOnHai && hud->passCount > 3)
        hud->showPass(false);
      // Cleared here as well as in stepThrowInChasing, so a flag raised during the throw cannot
      // pick the throwing animation of the next one.
      sideTrigger = false;
      stepSetPieceDone();
      break;
    case FREE_KICK: stepFreeKick(); break;
    case PRE_GOAL: stepPreGoal(); break;
    case GOAL: stepGoal(dt); break;
    case GOAL_CELEBRATION_DELAY: stepGoalCelebrationDelay(dt); break;
    default: return false;
  }
  return true;
}

// --- set pieces ---

bool CoreGame::ownSetPiece() const { return !tagged(whoLastTouched.get(), "PlayerTeam1") && !trainingMode(); }

void CoreGame::setCaption(const char* caption) {
  host::Text* label = passButtonHUDLabel.get();
  // The set-piece steps call this on each pass, so a label that already shows the caption returns
  // early and is not localised again.
  if (!label || !actionButtons || label->text() == caption) return;
  label->setText(caption);
  UpdateTextLocalize(*label);
}

// Handles a ball that has crossed a goal line: it settles who touched it last, turns the case into
// a goal kick where that applies, and otherwise places the taker and the ball for
// stepCornerChasing. It runs for one step per corner, since each path out of it changes the state.
void CoreGame::stepCorner() {
  whoLastTouched = lastTouched;
  // The tests below know only the two team tags, so a keeper's touch is charged to the first
  // footballer of his side. With an empty list the toucher becomes null and neither team test
  // matches.
  if (tagged(whoLastTouched.get(), "GoalKeeper_Opponent") && !trainingMode()) whoLastTouched = first(opponents);
  else if (tagged(whoLastTouched.get(), "GoalKeeper")) whoLastTouched = first(players);
  GameObject* who = whoLastTouched.get();
  GameObject* line = cornerTrigger.get();
  // A side that puts the ball over the line carrying the other side's tag gives away a goal kick:
  // PlayerTeam1 over Corner_opponent, or OponentTeam over Corner_own. Because
  // setupTeamsAfterHalftimeGoalChange retags the lines, the same test holds after the ends change.
  // The tutorial turns every such ball into a goal kick.
  if (GameConstants::TutorialOnHai || (tagged(line, "Corner_opponent") && tagged(who, "PlayerTeam1")) ||
      (tagged(line, "Corner_own") && tagged(who, "OponentTeam"))) {
    host::Log::Debug(tagged(line, "Corner_opponent") ? "Goal kick for the opponents" : "Goal kick for the player's side");
    state = GOAL_KICK;
    return;
  }
  ::Ball* ball = sphere.get();
  SetPlayerState(Player::RESTING);
  // The owner is released before anyone is moved, so the ball is not still held by a footballer
  // who is about to be placed elsewhere.
  if (ball) ball->owner = nullptr;
  const bool opponentsTake = tagged(who, "PlayerTeam1") && !trainingMode();
  candidateToThrowIn = SearchPlayerNearBall(opponentsTake ? opponents : players);
  Player* taker = Player::of(candidateToThrowIn.get());
  if (!taker || !ball || !cornerSource) {
    host::Log::Error("No corner taker, ball or corner spot: play goes on without the corner");
    state = PLAYING;
    return;
  }
  // Must come after candidateToThrowIn is chosen, which tells it the attacking side, and before
  // the taker is placed, because it moves and restates the footballers of both lists, the taker
  // among them.
  SetCornerKickPositions();
  Transform& t = taker->transform();
  Vector3 c = cornerSource->position();
  t.setPosition({c.x, t.position().y, c.z});
  if (opponentsTake) {
    ball->SearchNearestOponent();
    if (GameObject* mate = ball->nearestOpponent.get()) lookFlat(t, mate->transform().position());
  } else if (center) {
    lookFlat(t, center->position());
  }
  // Turns the taker by 10 degrees per unit of fHorizontal on top of the heading just set; a value
  // of 0.5 gives 5 degrees.
  t.Rotate(Vector3::up(), 10 * ball->fHorizontal, Transform::Space::World);
  taker->SetState(Player::CORNER_KICK);
  setKinematic(ball, false);
  // The ball lies half a unit to one side of the corner spot along x, and the sign depends on the
  // spot's object name, so renaming Corner_1 would put the ball on the other side.
  float side = cornerSource->name() == "Corner_1" ? 0.5f : -0.5f;
  ball->transform().setPosition({c.x + side, c.y, c.z});
  // Taken after the turn, so the point one unit ahead of the taker includes it; stepCornerChasing
  // first faces him towards this point.
  target_throw_in = t.position() + t.forward();
  if (taker->animator) taker->animator->SetFloat(kBlendValParam, 2);
  // The taker cannot head his own corner, so another selection is asked for when he is also the
  // header candidate.
  if (headerPlayer.get() == candidateToThrowIn.get()) switchPlayer();
  taker->checkingBestCandidateForHeader();
  host::Log::Debug(opponentsTake ? "Corner kick for the opponents" : "Corner kick for the player's side");
  state = CORNER_CHASING;
}

// The side taking the set piece stands in the attacking set, the other side in the defending set;
// both sets are authored for the end at -z and turned half a turn for a set piece at the +z end.
void CoreGame::SetCornerKickPositions() {
  const bool opponentsTake = tagged(candidateToThrowIn.get(), "OponentTeam");
  // A free kick reuses these sets, measured from its own spot. FreeKickInfo therefore has to be
  // set before the call, as stepFreeKick does; otherwise the corner spot decides which end is
  // used.
  Transform* from = GameConstants::FreeKickInfo && freekickSource ? freekickSource.get() : cornerSource.get();
  const bool turned = from && from->position().z > 0;
  GameObject* attack = positionSet("CornerKickPositionPlayers", "CornerKickPositionPlayers");
  GameObject* defend = positionSet("CornerKickPositionOpponents", "CornerKickPositionOpponents");
  GameObject* ownSet = opponentsTake ? defend : attack;
  GameObject* otherSet = opponentsTake ? attack : defend;
  Vector3 b = sphere ? sphere->transform().position() : Vector3{};
  auto place = [&](const std::vector<host::Ref<Player>>& list, GameObject* set, size_t limit) {
    if (!set) return;
    Transform& st = set->transform();
    // Footballers beyond the limit or beyond the number of markers in the set keep their place and
    // state.
    for (size_t i = 0; i < list.size() && i < limit && static_cast<int>(i) < st.childCount(); ++i) {
      Player* p = list[i].get();
      if (!p) continue;
      Vector3 at = st.GetChild(static_cast<int>(i))->position();
      // Half a turn about the pitch centre negates both x and z: a marker at x 3, z -40 is used at
      // x -3, z 40. The height is not taken from the marker at all, since the footballer keeps his
      // own.
      if (turned) at = {-at.x, at.y, -at.z};
      Transform& t = p->transform();
      t.setPosition({at.x, t.position().y, at.z});
      lookFlat(t, b);
      p->SetState(Player::PREPARE_TO_KICK_OFF);
    }
  };
  // The limit is raised to at least 0 before the cast, because a negative int turned into size_t
  // becomes a huge number and would lift the limit altogether.
  place(players, ownSet, static_cast<size_t>(std::max(teamPlayersLimit, 0)));
  place(opponents, otherSet, opponents.size());
  pickKickOffPairs();
  // The sets serve only as a source of positions, so they go once both sides have been placed.
  if (attack) host::Destroy(attack);
  if (defend) host::Destroy(defend);
}

Player* CoreGame::takerWithBall(const char* taker) {
  Player* p = Player::of(candidateToThrowIn.get());
  if (p && sphere) return p;
  host::Log::Error("The ", taker, " is gone: play goes on");
  state = PLAYING;
  return nullptr;
}

// Holds the lined-up corner or free kick, repeating on each step until the kick is called for. The
// player's side waits for a pass or shoot button without a time limit; otherwise a 2.1 second
// countdown starts the kick.
void CoreGame::stepCornerChasing() {
  Player* taker = takerWithBall("set-piece taker");
  if (!taker) return;
  ::Ball* ball = sphere.get();
  if (joystick) joystick->SetActive(false);
  Transform& t = taker->transform();
  taker->stopAnimation("moving");
  lookFlat(t, target_throw_in);
  taker->SetState(Player::CORNER_KICK);
  if (GameConstants::FreeKickInfo) {
    if (goalPosition2) lookFlat(t, goalPosition2->position());
  } else {
    // Without a header candidate the taker faces the keeper of the side he is playing against. The
    // choice is stored in headerPlayer, so it stays for later steps.
    if (!headerPlayer) headerPlayer = taker->isOwn() ? goalKeeperOpponent : goalKeeperOwn;
    if (GameObject* h = headerPlayer.get()) lookFlat(t, h->transform().position());
  }
  // Repeated each step so that physics cannot roll the ball away and its height stays fixed while
  // the taker waits.
  setKinematic(ball, true);
  setBallHeight(ball, kSetPieceBallHeight);
  if (ownSetPiece()) {
    setCaption("CORNER");
    if (ball->bPassButton || ball->bShootButton) {
      state = CORNER_DOING;
      if (arrowMesh) arrowMesh->SetActive(false);
    }
  } else {
    timeToSaqueopponentCorner -= host::Time::deltaTime();
    if (timeToSaqueopponentCorner < 0) {
      // Refilled at once so that the next timed set piece waits its full time again.
      timeToSaqueopponentCorner = 2.1f;
      setKinematic(ball, false);
      state = CORNER_DOING;
    }
  }
}

void CoreGame::stepCornerDoing(float dt) {
  ::Ball* ball = sphere.get();
  // The flag is used up on the first step here, so the owner is set once although the state lasts
  // several steps, and a later corner is not taken for a free kick.
  if (GameConstants::FreeKickInfo) {
    GameConstants::FreeKickInfo = false;
    if (ball) ball->owner = ball->inputPlayer;
  }
  if (joystick) joystick->SetActive(true);
  timeToCornerKick -= dt;
  // The remaining 0.1 seconds let the pose settle over a few steps: at a step of 0.02 that is
  // about five before the kick animation starts. The timer is then refilled for the next kick.
  if (timeToCornerKick > 0) return;
  timeToCornerKick = 0.1f;
  if (Player* taker = Player::of(candidateToThrowIn.get())) taker->playAnimation("action", 5);
  // The watchdog in stepCornerDoing2 counts from the start of the animation, so a leftover time
  // from an earlier kick would release the ball too soon.
  timeInCornerKick = 0;
  state = CORNER_DOING_2;
}

// Waits for the kick animation to let the ball go. The state ends through releaseCornerKick, at
// the latest on the first step after three seconds, or at once when the taker or ball has gone.
void CoreGame::stepCornerDoing2(float dt) {
  Player* taker = takerWithBall("corner taker");
  if (!taker) return;
  ::Ball* ball = sphere.get();
  if (host::Animator* anim = taker->animator.get()) {
    host::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    // The taker holds the freed ball, so that the kick's clip event finds it at his foot, even when
    // something else (a keeper walking home) made the ball dynamic before.
    if (info.IsTag("Action") && info.normalizedTime >= kCornerBallFree && ball->BallRigidbody &&
        ball->owner.get() != &taker->gameObject()) {
      ball->BallRigidbody->setIsKinematic(false);
      ball->owner = &taker->gameObject();
    }
  }
  timeInCornerKick += dt;
  if (timeInCornerKick > kCornerKickWatchdog) {
    host::Log::Warning("The corner kick's clip event did not come within ", kCornerKickWatchdog,
                                 " s; the ball is released without it");
    releaseCornerKick();
  }
}

// Ends the kick whatever remains of it: each part is skipped when the ball, launcher or taker is
// missing, and the state still returns to PLAYING so the match cannot stay stuck in the corner.
void CoreGame::releaseCornerKick() {
  ::Ball* ball = sphere.get();
  Player* taker = Player::of(candidateToThrowIn.get());
  if (ball) {
    ball->owner = nullptr;
    // The body must be dynamic before Launch, because a kinematic body does not respond to
    // velocity or forces.
    setKinematic(ball, false);
    if (BallLauncher* launcher = ball->GetComponent<BallLauncher>()) launcher->Launch();
  }
  if (taker) {
    // Records the taker as last toucher, so if the kick goes straight out, the next set piece is
    // judged against his side.
    lastTouched = &taker->gameObject();
    taker->SetState(Player::MOVE_AUTOMATIC);
  }
  GameConstants::headerPlayerCheck = true;
  if (joystick) joystick->SetActive(true);
  state = PLAYING;
}

void CoreGame::stepSetPieceDone() {
  if (Player* taker = Player::of(candidateToThrowIn.get())) taker->SetState(Player::MOVE_AUTOMATIC);
  state = PLAYING;
}

void CoreGame::stepGoalKick() {
  ::Ball* ball = sphere.get();
  // When no keeper has been named, the one nearer the ball takes the kick; equal distances go to
  // the opponents' keeper because the comparison is strict.
  if (!goalKeeper && ball && goalKeeperOwn && goalKeeperOpponent) {
    Vector3 b = ball->transform().position();
    float own = Vector3::Distance(goalKeeperOwn->transform().position(), b);
    float other = Vector3::Distance(goalKeeperOpponent->transform().position(), b);
    goalKeeper = own < other ? goalKeeperOwn : goalKeeperOpponent;
  }
  GoalKeeper* k = keeperOf(goalKeeper);
  goal_kick = goalKeeper.get() == goalKeeperOwn.get() ? goal_kick_own : goal_kick_opponent;
  if (!k || !ball || !goal_kick) {
    host::Log::Error("No keeper, ball or goal-kick spot for the goal kick: play goes on");
    state = PLAYING;
    return;
  }
  Transform& spotT = *goal_kick;
  ball->transform().setPosition(spotT.position());
  setKinematic(ball, true);
  Transform& kt = k->transform();
  kt.setRotation(spotT.rotation());
  // The keeper's rotation is copied from the spot first, so his forward is the spot's forward
  // here. He keeps his own height, since the spot lies at ball level.
  Vector3 at = spotT.position() + kt.forward() * 0.1f;
  kt.setPosition({at.x, kt.position().y, at.z});
  k->SetState(GoalKeeper::GOAL_KICK);
  SetPlayerState(Player::GO_ORIGIN);
  ball->owner = &k->gameObject();
  k->startNewAnimation("walk", 0);
  RandomShoot = host::Random::Range(1, 3);
  Vector3 kp = kt.position();
  kt.setPosition({ball->transform().position().x, kp.y, kp.z});
  // The blend value is set before the animation starts, so the shot plays in the variant just
  // drawn rather than the previous one.
  k->setAnimFloat(GoalKeeper::idBlend, static_cast<float>(RandomShoot));
  k->playAnimation("shoot");
  state = GOAL_KICK_RUNNING;
}

// Lasts a single step. For a keeper facing along z who has not moved since stepGoalKick, 0.1 ahead
// less 1.5 back leaves him 1.4 units behind the ball; within 2 units the walk animation stops.
void CoreGame::stepGoalKickRunning() {
  GoalKeeper* k = keeperOf(goalKeeper);
  ::Ball* ball = sphere.get();
  if (k && ball) {
    Transform& kt = k->transform();
    kt.setPosition(kt.position() - kt.forward() * 1.5f);
    if (Vector3::Distance(kt.position(), ball->transform().position()) < 2) k->stopAnimation("walk");
  }
  state = GOAL_KICK_KICKING;
}

void CoreGame::stepGoalKickKicking() {
  setKinematic(sphere.get(), false);
  GoalKeeper* k = keeperOf(goalKeeper);
  // The animator's shoot flag marks the end of the kick: play resumes on the first step that finds
  // it cleared, or straight away when there is no keeper.
  if (k && k->animBool(GoalKeeper::idShoot)) return;
  state = PLAYING;
}

void CoreGame::stepThrowIn() {
  const bool tutorial = GameConstants::TutorialOnHai;
  if (tutorial) {
    // Charging the touch to an opponent gives the throw to the player's side, which the tutorial
    // needs so that the learner gets to take it.
    whoLastTouched = passed_opponent ? &passed_opponent->gameObject() : nullptr;
    host::Log::Debug("tutorial on hai lkn pass button is not active");
    if (HudButtonListener* hud = HudButtonListener::share.get(); hud && hud->passCount > 4) hud->showPass(true);
  } else {
    whoLastTouched = lastTouched;
  }
  ::Ball* ball = sphere.get();
  SetPlayerState(Player::RESTING);
  if (ball) ball->owner = nullptr;
  GameObject* who = whoLastTouched.get();
  // A throw goes to the player's side unless one of its footballers or its keeper touched the ball
  // last; no known toucher also counts as own. Tutorial and training always give the throw to the
  // player's side.
  const bool own = (!tagged(who, "PlayerTeam1") && !tagged(who, "GoalKeeper")) || tutorial || trainingMode();
  candidateToThrowIn = SearchPlayerNearBall(own ? players : opponents);
  if (own) switchPlayer();
  else switchAiPlayer();
  Player* taker = Player::of(candidateToThrowIn.get());
  if (!taker || !ball) {
    host::Log::Error("No thrower or ball for the throw-in: play goes on");
    state = PLAYING;
    return;
  }
  Transform& t = taker->transform();
  t.setPosition({positionSide.x, t.position().y, positionSide.z});
  taker->ballInHand = true;
  GameObject* mate = nullptr;
  if (own) {
    ball->SearchNearestMyTeamPlayer();
    mate = ball->nearestMyTeamPlayer.get();
  } else {
    ball->SearchNearestOponent();
    mate = ball->nearestOpponent.get();
  }
  if (mate) lookFlat(t, mate->transform().position());
  t.Rotate(Vector3::up(), 10 * ball->fHorizontal, Transform::Space::World);
  taker->SetState(Player::THROW_IN);
  setKinematic(ball, true);
  // The ball is held at the taker's x and z but at the centre spot's height, or at its present
  // height when there is no centre.
  ball->transform().setPosition({t.position().x, center ? center->position().y : ball->transform().position().y,
                                 t.position().z});
  target_throw_in = t.position() + t.forward();
  if (taker->animator) taker->animator->SetFloat(kBlendValParam, 2);
  // Remembers the middle of the aiming range, from which stepThrowInChasing measures its limits
  // while target_throw_in itself moves.
  target_throw_in_z_value = target_throw_in.z;
  host::Log::Debug(own ? "Throw-in for the player's side" : "Throw-in for the opponents");
  state = THROW_IN_CHASING;
}

// Repeats until the throw is made, pinning the taker to the touchline point each time. The
// player's side aims and throws with the pass button; the opponents, and training mode, throw
// after two seconds.
void CoreGame::stepThrowInChasing(float dt) {
  Player* taker = takerWithBall("thrower");
  if (!taker) return;
  ::Ball* ball = sphere.get();
  Transform& t = taker->transform();
  if (taker->capsuleCollider) taker->capsuleCollider->setEnabled(false);
  t.setPosition({positionSide.x, t.position().y, positionSide.z});
  const bool own = !tagged(whoLastTouched.get(), "PlayerTeam1") && !tagged(whoLastTouched.get(), "GoalKeeper") &&
                   !trainingMode();
  GameObject* mate = own ? ball->nearestMyTeamPlayer.get() : ball->nearestOpponent.get();
  if (mate) lookFlat(t, mate->transform().position());
  taker->SetState(Player::THROW_IN);
  setKinematic(ball, true);
  // Brings one footballer of the kick-off pair to the centre: the first, or the second when the
  // first is the thrower himself, who must stay on the line.
  auto toCentre = [this, taker](host::Ref<Player>& p, host::Ref<Player>& q) {
    Player* standIn = p.get() == taker ? q.get() : p.get();
    if (standIn && center) standIn->transform().setPosition(center->position());
  };
  if (own) {
    setCaption("THROW");
    float right = 0;
    if (host::Camera* cam = host::Camera::main()) right = cam->transform().right().z;
    // Aim moves along z, signed by the camera's right so that left and right match the screen.
    // With both factors at 1 it gains 0.1 a step: from a start of 12 it reaches the limit of 14
    // after 20 steps. Without a main camera it stays put.
    target_throw_in.z = std::clamp(target_throw_in.z + right * ball->fHorizontal / 10, target_throw_in_z_value - 2,
                                   target_throw_in_z_value + 2);
    toCentre(passer, passed);
    if (ball->bPassButton) {
      taker->playAnimation("action", sideTrigger ? 2.f : 1.f);
      sideTrigger = false;
      state = THROW_IN_DOING;
    }
  } else {
    toCentre(passer_opponent, passed_opponent);
    timeToSaqueopponent -= dt;
    taker->stopAnimation("moving");
    if (timeToSaqueopponent < 0) {
      timeToSaqueopponent = 2;
      setKinematic(ball, true);
      taker->playAnimation("action", sideTrigger ? 2.f : 0.f);
      sideTrigger = false;
      state = THROW_IN_DOING;
    }
  }
}

void CoreGame::stepThrowInDoing() {
  setKinematic(sphere.get(), false);
  Player* taker = Player::of(candidateToThrowIn.get());
  // The animator's "action" flag falling marks the throw as finished. A missing taker or animator
  // also counts as finished, so the state cannot wait for ever.
  if (!taker || !taker->animator || !taker->animator->GetBool(kActionParam)) state = THROW_IN_DONE;
}

void CoreGame::stepFreeKick() {
  // Set before anything else because SetCornerKickPositions and the corner states read it to tell
  // a free kick from a corner. The failure path below clears it again.
  GameConstants::FreeKickInfo = true;
  freekickSource = isHalfTime ? freekickPosition2 : freekickPosition1;
  whistle();
  // Charging the foul to the opponents' receiver, or to nobody, makes ownSetPiece true outside
  // training, so the kick waits for the player's button.
  whoLastTouched = passed_opponent ? &passed_opponent->gameObject() : nullptr;
  ::Ball* ball = sphere.get();
  SetPlayerState(Player::RESTING);
  if (ball) ball->owner = nullptr;
  candidateToThrowIn = SearchPlayerNearBall(players);
  Player* taker = Player::of(candidateToThrowIn.get());
  if (!taker || !ball || !freekickSource) {
    host::Log::Error("No free-kick taker, ball or spot: play goes on");
    GameConstants::FreeKickInfo = false;
    state = PLAYING;
    return;
  }
  SetCornerKickPositions();
  Transform& t = taker->transform();
  t.setPosition(freekickSource->position());
  if (center) lookFlat(t, center->position());
  taker->SetState(Player::FREE_KICK_PLAYER);
  setKinematic(ball, true);
  ball->transform().setPosition(freekickSource->position());
  target_throw_in = t.position() + t.forward();
  if (taker->animator) taker->animator->SetFloat(kBlendValParam, 2);
  host::Log::Debug("Free kick for the player's side");
  // From here the free kick runs through the corner states, so a change to those affects both.
  state = CORNER_CHASING;
}

// --- goals ---

void CoreGame::stepPreGoal() {
  if (MyGoalFX* fx = MyGoalFX::share.get()) fx->PlayEffects();
  // Steps through 1, 2, 3 and back to 1: from 3, the remainder is 0 and the result 1. The clamp
  // below guards the array index when the stored value was negative.
  GameConstants::randomCelebration = GameConstants::randomCelebration % 3 + 1;
  const int r = std::clamp(GameConstants::randomCelebration, 1, 3) - 1;
  static constexpr CutSceneStates kWin[] = {CutSceneStates::GoalWin1, CutSceneStates::GoalWin2, CutSceneStates::GoalWin3};
  static constexpr CutSceneStates kLose[] = {CutSceneStates::GoalLose1, CutSceneStates::GoalLose2,
                                             CutSceneStates::GoalLose3};
  // The visiting flag is tested first and wins if both are set; with neither set no cut-scene is
  // loaded.
  if (scoredbyvisiting) LoadCutScene(kLose[r]);
  else if (scoredbylocal) LoadCutScene(kWin[r]);
  auto setAll = [this](const std::vector<host::Ref<Player>>& side, Player::Player_State s) {
    for (const auto& g : side)
      if (Player* p = g.get()) p->SetState(s);
  };
  setAll(players, scoredbylocal ? Player::VICTORY_RUN : Player::SAD);
  if (scoredbylocal) {
    // The opponents celebrate only if one of them had the ball last, so after an own goal they
    // keep their present state.
    setAll(opponents, Player::SAD);
  } else if (::Ball* ball = sphere.get(); ball && tagged(ball->lastBallOwner.get(), "OponentTeam")) {
    setAll(opponents, Player::VICTORY_RUN);
  }
  state = GOAL;
}

void CoreGame::stepGoal(float dt) {
  if (GameConstants::TutorialOnHai) {
    if (HudButtonListener* hud = HudButtonListener::share.get()) hud->tutorialGoal();
    for (const auto& o : opponents)
      if (o) o->gameObject().SetActive(true);
    // The step repeats throughout the goal, so the check keeps a new call from being queued each
    // time. When the delayed call runs, it clears TutorialOnHai and this branch ends.
    if (!IsInvoking("EnableScoreTimeHud")) Invoke("EnableScoreTimeHud", 3);
  }
  restKeepers(false);
  // The clock runs at 0.6 of real speed: the initial value of 4 takes about 6.7 seconds to fall
  // below 0.
  timeToKickOff -= 0.6f * dt;
  if (timeToKickOff < 0) state = GOAL_CELEBRATION_DELAY;
}

void CoreGame::stepGoalCelebrationDelay(float dt) {
  timeToKickOff -= 0.6f * dt;
  // The same clock runs on below zero, so going from 0 to -5 adds about 8.3 seconds. Setting it
  // back to 14 also stops SetInitialPositions from being called again on the next step.
  if (timeToKickOff < -5) {
    timeToKickOff = 14;
    SetInitialPositions();
  }
}

// Keeps at most one replay recording open around play near a goal. A restart, a goal or a break
// closes it at once; otherwise the distance of the ball decides. CORNER and its follow-up states
// are not in the list, so a recording can run on through a corner.
void CoreGame::CheckForRecording() {
  switch (state) {
    case PREPARE_TO_KICK_OFF:
    case KICK_OFF:
    case PRE_GOAL:
    case GOAL:
    case GOAL_KICK:
    case BREAK_TIME:
    case THROW_IN:
    case THROW_IN_CHASING:
    case THROW_IN_DOING:
    case THROW_IN_DONE:
    case GOAL_CELEBRATION_DELAY:
      if (isRecordingStarted) host::ReplayRecorder::StopRecording();
      isRecordingStarted = false;
      return;
    default: break;
  }
  ::Ball* ball = Ball_ ? Ball_.get() : sphere.get();
  if (!ball || !goalTrigger1 || !goalTrigger2) return;
  Vector3 b = ball->ballT ? ball->ballT->position() : ball->transform().position();
  float a = Vector3::Distance(b, goalTrigger1->transform().position());
  float c = Vector3::Distance(b, goalTrigger2->transform().position());
  if ((a <= kRecordingDistance || c <= kRecordingDistance) && !isRecordingStarted) {
    isRecordingStarted = true;
    if (!host::ReplayRecorder::IsRecording()) host::ReplayRecorder::BeginRecording(ReplayInstanceManager::recordingCap());
  } else if (a > kRecordingDistance && c > kRecordingDistance && isRecordingStarted) {
    GoalKeeper* own = keeperOf(goalKeeperOwn);
    GoalKeeper* other = keeperOf(goalKeeperOpponent);
    if ((own && own->state == GoalKeeper::GET_BALL) || (other && other->state == GoalKeeper::GET_BALL)) {
      isRecordingStarted = false;
      host::ReplayRecorder::StopRecording();
    }
  }
}

void CoreGame::showKeepers(bool shown) {
  if (goalKeeperOwn) goalKeeperOwn->SetActive(shown);
  if (goalKeeperOpponent) goalKeeperOpponent->SetActive(shown);
}

void CoreGame::enablePlayer_BallAfterGoal() {
  for (const auto* side : {&players, &opponents})
    for (const auto& g : *side)
      if (Player* p = g.get()) p->celebCompleted = false;
  isGoalScored = false;
  showKeepers(true);
  if (trainingMode()) return;
  if (goalHud && goalHud->activeSelf()) goalHud->SetActive(false);
  // The play HUD stays hidden while a replay is on screen.
  if (gameplayHud) gameplayHud->SetActive(!host::ReplayRecorder::IsReplaying());
}

// --- half time ---

void CoreGame::PlayHalfTimeAnimation() {
  GameStatsScript::ownTeamGoals = score_local;
  GameStatsScript::otherTeamGoals = score_visiting;
  // The flag makes the screen open once: the first call clears it, and further calls only refresh
  // the goal statistics.
  if (!GameConstants::isHalfTimeAnimationRunning) return;
  AdConstants::currentState = AdConstants::States::OnHalfSummaryMenu;
  if (AdController* ads = AdController::instance.get()) ads->ChangeState();
  GameConstants::isHalfTimeAnimationRunning = false;
  showKeepers(false);
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (host::PrefabRef summary = factory ? factory->summaryMenu : nullptr) screens::open(summary);
  else host::Log::Error("The menu factory has no summary screen to open at half time");
}

void CoreGame::SetupGameAfterHalf() {
  showKeepers(true);
  scoredbylocal = true;
  scoredbyvisiting = false;
  isGoalScored = false;
  setupTeamsAfterHalftimeGoalChange();
  // Assigned after the change of ends, so it stands whatever state the positioning calls leave
  // behind.
  state = PREPARE_TO_KICK_OFF;
  if (cameraScript) cameraScript->targetOffsetPos = cameraScript->normalOffset;
}

void CoreGame::startInSecondHalf() {
  // The change of ends sets the same flag, so this does nothing once the sides have changed by
  // either route.
  if (secondHalfStarted_) return;
  secondHalfStarted_ = true;
  setupTeamsAfterHalftimeGoalChange();
}

// Swaps everything tied to an end: keepers, goal-kick spots, line and goal tags, goal positions
// and areas. Several parts exchange two values, so a second call would put those back;
// startInSecondHalf guards against that, this method does not.
void CoreGame::setupTeamsAfterHalftimeGoalChange() {
  secondHalfStarted_ = true;
  for (auto [keeper, z] : {std::pair{keeperOf(goalKeeperOwn), -48.f}, std::pair{keeperOf(goalKeeperOpponent), 48.f}}) {
    if (!keeper) continue;
    Transform& t = keeper->transform();
    t.Rotate(Vector3::up(), 180, Transform::Space::World);
    t.setPosition({keeper->initial_Position.x, keeper->initial_Position.y, -t.position().z});
    Vector3 p = t.position();
    // Both remembered positions move to the new end, own keeper to z -48 and the other to 48;
    // otherwise he would walk back to the goal he has just left.
    keeper->initial_Position = keeper->rest_Position = {p.x, p.y, z};
    t.setPosition(keeper->initial_Position);
  }
  if (saquePorteria1 && saquePorteria2) {
    Vector3 a = saquePorteria1->position();
    saquePorteria1->setPosition(saquePorteria2->position());
    saquePorteria2->setPosition(a);
    // Each spot now lies at the opposite end, so it needs half a turn to face the pitch again;
    // stepGoalKick copies this rotation to the keeper.
    saquePorteria1->Rotate(Vector3::up(), 180, Transform::Space::World);
    saquePorteria2->Rotate(Vector3::up(), 180, Transform::Space::World);
  }
  Corner_Script* line1 = cornerTrigger1 ? cornerTrigger1->GetComponent<Corner_Script>() : nullptr;
  Corner_Script* line2 = cornerTrigger2 ? cornerTrigger2->GetComponent<Corner_Script>() : nullptr;
  if (line1 && line2) {
    // Relies on the exchange above: saquePorteria2 now stands where saquePorteria1 was, so each
    // line keeps the spot at its own end while its keeper changes.
    line1->point_goalkick = saquePorteria2;
    line1->goalKeeper = goalKeeperOpponent;
    line2->point_goalkick = saquePorteria1;
    line2->goalKeeper = goalKeeperOwn;
    std::swap(line1->area, line2->area);
    cornerTrigger1->setTag("Corner_opponent");
    cornerTrigger2->setTag("Corner_own");
  }
  if (goalPosition1 && goalPosition2) {
    // Position and rotation are saved first because the next line overwrites them. They travel
    // together, so no extra half turn is needed here.
    Vector3 p = goalPosition1->position(), e = goalPosition1->eulerAngles();
    goalPosition1->SetPositionAndRotation(goalPosition2->position(), goalPosition2->rotation());
    goalPosition2->SetPositionAndRotation(p, host::Quaternion::Euler(e));
  }
  if (areaTrigger1 && areaTrigger2) {
    Vector3 p = areaTrigger1->transform().position();
    areaTrigger1->transform().setPosition(areaTrigger2->transform().position());
    areaTrigger2->transform().setPosition(p);
  }
  // The goal triggers stay where they are; only the keeper and the tag attached to each mouth
  // change.
  if (Goal* mouth = goalTrigger1 ? goalTrigger1->GetComponent<Goal>() : nullptr) mouth->goalKeeper = goalKeeperOpponent;
  if (Goal* mouth = goalTrigger2 ? goalTrigger2->GetComponent<Goal>() : nullptr) mouth->goalKeeper = goalKeeperOwn;
  if (goalTrigger1) goalTrigger1->setTag("Goal_Trigger_Opponent");
  if (goalTrigger2) goalTrigger2->setTag("Goal_Trigger_Own");
  SetInitialPositions();
  SetKickOffPositions();
  host::Log::Debug("The sides have changed ends");
}

// --- full time and the result ---

void CoreGame::fullTime() {
  shouldDisplaySummary = false;
  // The score is written and saved here only, so calling gamefinished directly does not store it.
  host::Prefs::SetInt(keys::ScoreLocal, score_local);
  host::Prefs::SetInt(keys::ScoreVisit, score_visiting);
  host::Prefs::Save();
  gamefinished();
}

void CoreGame::hideSide(const std::vector<host::Ref<Player>>& side) {
  for (size_t i = 0; i < side.size(); ++i) {
    if (Player* p = side[i].get()) p->gameObject().SetActive(false);
    else host::Log::Warning("Footballer ", i, " is missing and cannot leave the pitch");
  }
}

void CoreGame::recordWin() {
  LoadCutScene(CutSceneStates::MatchEndWin);
  GameConstants::winner = GameConstants::Winner::PLAYER;
  ControllerScript::recordAMatchWon();
  GameConstants::countWinTowardsPlayerLevel();
}

void CoreGame::gamefinished() {
  // Can be reached from fullTime and by name, so the flag keeps a win from being recorded twice.
  if (matchFinished) {
    host::Log::Debug("Full time was handled already; the result stands");
    return;
  }
  matchFinished = true;
  shouldDisplaySummary = false;
  host::Log::Debug("Full time: ", score_local, "-", score_visiting);
  // A simulated match takes its fixed result and leaves before the HUD, keeper and camera work.
  if (simulatedMatch) {
    updateStateForSummaryMenu();
    GameConstants::FillBarOppo = 1;
    return;
  }
  if (HudButtonListener* hud = HudButtonListener::share.get()) hud->sprintButtonReleased();
  if (GameObject* hud = host::FindWithTag("HUD")) host::Destroy(hud);
  // A challenge won by its goal ends before the kick-off that would take the goal banner down.
  if (goalHud && goalHud->activeSelf()) goalHud->SetActive(false);
  showHudMenu("Time End");
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->stopFinalTimeSound();
  showKeepers(false);
  // Outside WORLDMAP the score decides. A win or loss hides both sides, while a draw leaves them
  // on the pitch and leaves the ContinounsMatchedWon entry untouched.
  if (GameModeManager::mode != Mode::WORLDMAP) {
    if (score_local > score_visiting) {
      hideSide(players);
      hideSide(opponents);
      recordWin();
    } else if (score_local < score_visiting) {
      hideSide(players);
      hideSide(opponents);
      LoadCutScene(CutSceneStates::MatchEndLose);
      GameConstants::winner = GameConstants::Winner::AI;
      host::Prefs::SetInt(keys::ContinounsMatchedWon, 0);
    } else {
      LoadCutScene(CutSceneStates::MacthEndDraw);
      GameConstants::winner = GameConstants::Winner::DRAW;
    }
  } else {
    CoreLevels* level = CoreLevels::instance.get();
    const int target = level && level->cur_MatchLevel ? level->cur_MatchLevel->matchGoal : 0;
    // A WORLDMAP level is judged by its goal count and not by the score: with a target of 3, two
    // goals lose and three win, even if the opponents scored more.
    if ((level ? level->goals : 0) < target) {
      host::Log::Debug("Player Loss");
      LoadCutScene(CutSceneStates::MatchEndLose);
      GameConstants::winner = GameConstants::Winner::AI;
      host::Prefs::SetInt(keys::ContinounsMatchedWon, 0);
      GameConstants::matchWin = false;
    } else {
      GameConstants::matchWin = true;
      recordWin();
    }
    gameOver = true;
  }
  stopAtFullTime();
  GameConstants::FillBarOppo = 1;
}

void CoreGame::stopAtFullTime() {
  GameStatsScript::ownTeamGoals = score_local;
  GameStatsScript::otherTeamGoals = score_visiting;
  // BREAK_TIME has no handler in stepRules, and CheckForRecording closes an open recording in it.
  state = BREAK_TIME;
  if (::Ball* ball = sphere.get()) {
    ball->owner = nullptr;
    if (center) ball->transform().setPosition(center->position());
  }
  if (cameraScript) cameraScript->targetOffsetPos = kFullTimeOffset;
}

void CoreGame::updateStateForSummaryMenu() {
  // Only the statistics are filled in; score_local and score_visiting keep their values.
  GameStatsScript::ownTeamGoals = 9;
  GameStatsScript::otherTeamGoals = 5;
  GameStatsScript::ownTeamAttacks = 16;
  GameStatsScript::otherTeamAttacks = 9;
  GameStatsScript::ownTeamPasses = 25;
  GameStatsScript::otherTeamPasses = 17;
  LoadCutScene(CutSceneStates::MatchEndWin);
  GameConstants::winner = GameConstants::Winner::PLAYER;
  gameOver = true;
  ControllerScript::recordAMatchWon();
  host::Log::Debug("The simulated match is won 9 : 5");
}

void CoreGame::displayMatchEndMenu() {
  if (referee) referee->SetActive(false);
  if (HudButtonListener* hud = HudButtonListener::share.get()) hud->sprintButtonReleased();
  // Needed for the route from deathGameOver, which leaves the HUD in place; after gamefinished
  // there may be none left to destroy.
  if (GameObject* hud = host::FindWithTag("HUD")) host::Destroy(hud);
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (host::PrefabRef summary = factory ? factory->summaryMenu : nullptr) screens::open(summary);
  else host::Log::Error("The menu factory has no summary screen to open at full time");
  if (GameModeManager::mode == Mode::WORLDMAP) return;
  if (score_local > score_visiting) Commentary::Say(Commentary::win);
  else if (score_local < score_visiting) Commentary::Say(Commentary::loss);
}

void CoreGame::EnableScoreTimeHud() {
  if (HudButtonListener* hud = HudButtonListener::share.get()) hud->showScoreTime();
  // Ends the tutorial's special handling of set pieces and goals from here on.
  GameConstants::TutorialOnHai = false;
}

void CoreGame::deathGameOver() {
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->stopFinalTimeSound();
  showKeepers(false);
  const int own = GameStatsScript::totalOwnPlayerDeaths, other = GameStatsScript::totalOpponentDeaths;
  // Fewer deaths win: 3 against 5 is a win for the player's side and equal numbers are a draw. No
  // cut-scene is loaded, so the end menu is scheduled directly.
  if (own < other) {
    GameConstants::winner = GameConstants::Winner::PLAYER;
    ControllerScript::recordAMatchWon();
    GameConstants::countWinTowardsPlayerLevel();
  } else if (own > other) {
    GameConstants::winner = GameConstants::Winner::AI;
    host::Prefs::SetInt(keys::ContinounsMatchedWon, 0);
  } else {
    GameConstants::winner = GameConstants::Winner::DRAW;
  }
  stopAtFullTime();
  Invoke("displayMatchEndMenu", 2);
}

void CoreGame::SetStartPositions() {
  if (!center) return;
  Vector3 c = center->position();
  auto line = [&c](const std::vector<host::Ref<Player>>& side, float forward) {
    for (size_t i = 0; i < side.size(); ++i) {
      if (!side[i]) continue;
      Transform& t = side[i]->transform();
      // Footballers line up to the left of the centre, 10 units out and 2 apart: index 0 at 10,
      // index 3 at 16. An empty slot leaves its gap. The opponents' line is 2 units further
      // forward, and a yaw of 90 degrees turns everyone towards the centre.
      t.setPosition(c + Vector3::left() * (10 + 2 * static_cast<float>(i)) + Vector3::forward() * forward);
      t.setRotation(host::Quaternion::Euler(0, 90, 0));
    }
  };
  line(players, 0);
  line(opponents, 2);
}
