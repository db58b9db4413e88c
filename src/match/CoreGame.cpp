/*
 * Drives the match as a state machine. Awake collects both sides, Start places them and chooses
 * the first state, and FixedUpdate then runs one step of the current state per physics step.
 * Kick-offs go through PREPARE_TO_KICK_OFF, which holds ball and sides in place, and KICK_OFF,
 * which releases them into PLAYING. Lists, flags and the ball reference are shared by these steps,
 * so a change of state often depends on flags that an earlier step has left. Position sets are
 * fetched, read and destroyed on each placement.
 */
#include "match/CoreGame.h"

#include <algorithm>

#include "host/engine.h"
#include "host/input.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "match/Ball.h"
#include "match/BallLauncher.h"
#include "match/GoalKeeper.h"
#include "menus/TexturesAssignScript.h"
#include "state/CustomizationItems.h"
#include "presentation/Camera_Script.h"
#include "presentation/EndGamePlsyCutScene.h"
#include "presentation/ScorerTimeHUD.h"
#include "presentation/HudButtonListener.h"
#include "services/PluginCallBacksManager.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"
#include "presentation/Commentary.h"

using host::GameObject;
using host::Transform;
using host::Vector3;
using Mode = GameModeManager::GameMode;

host::Ref<CoreGame> CoreGame::inGame;
int CoreGame::gameTime = 0;
CoreGame::ReplayInitCallBack CoreGame::replayinitCallBack;
// The event list is expanded here to define the static events and again in ResetStatics to clear
// them, so an event added to the list gets both.
#define CORE_GAME_DEFINE_EVENT(name) host::Event<> CoreGame::name;
CORE_GAME_STATE_EVENTS(CORE_GAME_DEFINE_EVENT)
#undef CORE_GAME_DEFINE_EVENT

namespace {
// stateName indexes this table with the state's number, so the order has to match the enum and a
// new state needs its name in the same place.
constexpr const char* kStateNames[CoreGame::kStateCount] = {
    "CAMERA_SHOW", "PLAYING", "WAIT_PLAYING", "TRAINING", "TRAINING_FINISH", "PREPARE_TO_KICK_OFF", "KICK_OFF",
    "PRE_GOAL", "GOAL", "CORNER", "CORNER_CHASING", "CORNER_DOING", "CORNER_DOING_2", "CORNER_DONE", "GOAL_KICK",
    "GOAL_KICK_RUNNING", "BREAK_TIME", "GOAL_KICK_KICKING", "THROW_IN", "THROW_IN_CHASING", "THROW_IN_DOING",
    "THROW_IN_DONE", "START_TIME", "GAME_OVER", "FREE_KICK", "PANELTY_KICK", "TRAINING_MODE", "TRAINING_MODE2",
    "GOAL_CELEBRATION_DELAY"};

// Kit texture at the worn index of a kind (the first entry for an index outside the table).
void applyTexture(const host::MaterialRef& m, const std::vector<host::TextureRef>& table, items::Kind kind) {
  if (!m) return;
  if (const host::TextureRef* t = items::wornEntry(table, kind)) m->setMainTexture(*t);
}

Transform* child(GameObject* set, size_t i) {
  // A missing set or too few children gives null, which the placing code takes as leave this
  // footballer where he is.
  if (!set || static_cast<int>(i) >= set->transform().childCount()) return nullptr;
  return set->transform().GetChild(static_cast<int>(i));
}
}  // namespace

// Prefers a set already in the scene and otherwise builds one from the menu manager's template.
// The caller gets null when neither exists and destroys the set after use.
GameObject* CoreGame::positionSet(const char* tag, const char* templateName) {
  if (GameObject* found = host::FindWithTag(tag)) return found;
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  host::PrefabRef prefab = factory ? factory->templateNamed(templateName) : nullptr;
  if (!prefab) {
    host::Log::Error("No position set ", tag, " and no template ", templateName);
    return nullptr;
  }
  return host::Instantiate(prefab);
}

const char* CoreGame::stateName(int s) { return s >= 0 && s < kStateCount ? kStateNames[s] : "?"; }

void CoreGame::ResetStatics() {
  inGame = nullptr;
  gameTime = 0;
  replayinitCallBack.clear();
#define CORE_GAME_CLEAR_EVENT(name) name.clear();
  CORE_GAME_STATE_EVENTS(CORE_GAME_CLEAR_EVENT)
#undef CORE_GAME_CLEAR_EVENT
}

CoreGame::CoreGame()
    : teamPlayersLimit(GameConstants::availablePlayersInLineUp),
      teamOpponentLimit(GameConstants::availableOpponentsInLineUp) {
  exposeRules();
}

void CoreGame::CheckNCallDelegate(const host::Event<>& action) {
  if (!action.empty()) action.raise();
}

// --- life cycle ---

bool CoreGame::firstMatch() {
  // During a match the count from before it is used, because Start adds the current match to the
  // total. That way the answer stays true throughout the first match.
  const CoreGame* game = inGame.get();
  return (game ? game->matchesPlayedBefore : GameConstants::totalNumberOfMatchesPlayed()) == 0;
}

void CoreGame::Awake() {
  inGame = this;
  matchesPlayedBefore = GameConstants::totalNumberOfMatchesPlayed();
  GameConstants::ComingFromFootballScene = true;
  if (TexturesAssignScript* store = TexturesAssignScript::instance()) {
    applyTexture(playerMat, store->shirts, items::Kind::Shirts);
    applyTexture(playerShortsMat, store->shorts, items::Kind::Shorts);
    applyTexture(playerShoeMat, store->shoes, items::Kind::Shoes);
  }
  if (InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get())
    applyTexture(playerSkinMat, factory->shirtsTextures, items::Kind::Skins);

  players.clear();
  opponents.clear();
  // The order in which the tag search returns the footballers becomes their index, and names,
  // positions and kick-off roles are handed out by that index.
  for (GameObject* g : host::FindGameObjectsWithTag("PlayerTeam1")) players.emplace_back(Player::of(g));
  for (GameObject* g : host::FindGameObjectsWithTag("OponentTeam")) opponents.emplace_back(Player::of(g));
  auto rename = [](std::vector<host::Ref<Player>>& list, const SquadFile::Names& names, bool opponent) {
    // Ten names are dealt to a side; a gap in the list is logged and passed over without shifting
    // the names after it.
    for (size_t i = 0; i < 10; ++i) {
      if (i >= list.size() || !list[i]) {
        host::Log::Warning(opponent ? "Opponent " : "Footballer ", i, " is missing from the match");
        continue;
      }
      list[i]->gameObject().setName(names[i]);
    }
  };
  rename(players, TeamFlagSelection::playerNames, false);
  rename(opponents, OpponentTeamNameList::opponentPlayerNames, true);

  auto at = [](const std::vector<host::Ref<Player>>& list, size_t i) -> Player* {
    return i < list.size() ? list[i].get() : nullptr;
  };
  // First choice by fixed index, null when the list is too short. SetKickOffPositions replaces it
  // with footballers who are active.
  passer = at(players, 1);
  passed = at(players, 3);
  passer_opponent = at(opponents, 0);
  passed_opponent = at(opponents, 1);
  timeToChangeTimeMatch = 1;

  switch (GameModeManager::mode) {
    case Mode::QUICK_MATCH: InstantiateMenuManager::ModeAnalytics("QuickMatches", "Started"); break;
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
      InstantiateMenuManager::SoccerCupAnalytics("Started", GameConstants::wcMatchNumber + GameConstants::wcknockoutMatch);
      break;
    case Mode::PENALTY: InstantiateMenuManager::ModeAnalytics("Penalties", "Started"); break;
    default: break;
  }

  // Celebration radii: own footballers i and i + 5 share one, both sides the same numbering.
  std::vector<int> points = GenerateRandomList(2, 7);
  auto deal = [&points](std::vector<host::Ref<Player>>& list) {
    // points holds 2 to 6 in random order, five values for ten footballers, so footballer 7 reads
    // entry 2, the same as footballer 2.
    for (size_t i = 0; i < std::min<size_t>(list.size(), 10); ++i)
      if (Player* p = list[i].get())
        p->randomCelebrationPoint = static_cast<float>(points[i < 5 ? i : i - 5]);
  };
  deal(players);
  if (!opponents.empty()) deal(opponents);
}

void CoreGame::OnEnable() {
  // The one reader of the simulate flag: the match is decided before it starts.
  if (GameConstants::isSimulate) {
    // Cleared at once so that it does not carry over to the next match; simulatedMatch takes the
    // fact on to Start.
    GameConstants::isSimulate = false;
    simulatedMatch = true;
    gamefinished();
  }
  referee = host::FindWithTag("Referee");
}

void CoreGame::Start() {
  replayinitCallBack.raise();
  isHalfTime = false;
  if (gameplayHud) gameplayHud->SetActive(false);
  GameConstants::headerPlayerCheck = false;
  cameraScript = GetComponent<Camera_Script>();
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) {
    s->stopMenuBackgroundSound();
    s->playMatchBackgroundSound();
    s->playWhislteSound();
  }
  gameTime = 0;
  const bool tutorial = GameConstants::TutorialOnHai;
  if (HudButtonListener* hud = HudButtonListener::share.get()) hud->matchStart(tutorial);
  if (tutorial) {
    if (joystick) joystick->SetActive(false);
    if (joystickAnimation) joystickAnimation->SetActive(true);
    host::Time::setTimeScale(0);
    state = TRAINING_MODE;
  } else {
    if (joystickAnimation) joystickAnimation->SetActive(false);
    if (joystick) joystick->SetActive(true);
    state = PREPARE_TO_KICK_OFF;
  }
  // The initial positions only fill the footballers' fields, while the kick-off positions really
  // move them and choose the kick-off pair.
  SetInitialPositions();
  SetKickOffPositions();
  GameConstants::recordAMatchPlay();
  goalKeeper = goalKeeperOwn;
  Commentary::Say(Commentary::start);
  // Called after the placement, since both calls choose by distance from the ball.
  switchPlayer();
  switchAiPlayer();
  // A simulated match is over before it starts: the sides walk off under the end cut-scene.
  if (simulatedMatch) state = BREAK_TIME;
}

// --- the physics step ---

void CoreGame::FixedUpdate() {
  if (isReplayPlaying) return;
  const float dt = host::Time::deltaTime();
  CheckForRecording();
  // The O key switches the whole opposing side off and on.
  if (host::Input::GetKeyDown(host::KeyCode::O) && !opponents.empty()) {
    isActive = !isActive;
    for (auto& o : opponents)
      if (o) o->gameObject().SetActive(isActive);
  }
  // Raises gameStatsUpdate after two seconds. The timer then stands still until the flag is
  // cleared elsewhere.
  if (!gameStatsUpdate) {
    gameStatsUpdateTime += dt;
    if (gameStatsUpdateTime > 2) {
      gameStatsUpdate = true;
      gameStatsUpdateTime = 0;
    }
  }
  ::Ball* ball = sphere.get();
  if (ball && ball->owner) {
    // lastTouched includes keepers, lastFootballer does not. Both keep their value while the ball
    // is free.
    lastTouched = ball->owner;
    if (!ball->owner->CompareTag("GoalKeeper") && !ball->owner->CompareTag("GoalKeeper_Opponent"))
      lastFootballer = ball->owner;
  }
  if (cameraScript && cameraScript->enabled()) cameraScript->setEnabled(false);
  updatePassCaption();

  timeToChangeState -= dt;
  // Holds the state machine while timeToChangeState runs down: set to 2, it stops the steps below
  // for about two seconds, while the recording, touch tracking and caption above go on.
  if (!(timeToChangeState < 0)) return;

  // The rules get the first say; when stepRules returns true the switch is skipped for this step.
  if (stepRules(dt)) return;
  switch (state) {
    case PLAYING: stepPlaying(dt); break;
    case WAIT_PLAYING:
      // A short pause of 0.3 s before play goes on. The timer is cleared on leaving, so the next
      // wait has its full length.
      timeWaiting += dt;
      if (timeWaiting > 0.3f) {
        state = PLAYING;
        timeWaiting = 0;
      }
      break;
    case PREPARE_TO_KICK_OFF: stepPrepareToKickOff(); break;
    case KICK_OFF: stepKickOff(); break;
    // Repeated on each step for as long as the state lasts, so a ball picked up during the break
    // is released again.
    case BREAK_TIME:
      SetPlayerState(Player::WALK_OUT_GROUND);
      if (ball) ball->owner = nullptr;
      if (cameraScript) cameraScript->targetOffsetPos = cameraScript->breakTimeOffset;
      break;
    case START_TIME:
      SetPlayerState(Player::WALK_IN_GROUND);
      if (ball) {
        ball->owner = nullptr;
        if (center) ball->transform().setPosition(center->position());
      }
      if (cameraScript) cameraScript->targetOffsetPos = cameraScript->normalOffset;
      break;
    case PANELTY_KICK:
      SetPlayerState(Player::RESTING);
      // Uses the own side's kick-off pair after the footballers have been put to rest; the other
      // way round, RESTING would replace the kicker's state.
      placeKickOffPair(true);
      break;
    case TRAINING_MODE: stepTrainingMode(); break;
    case TRAINING_MODE2:
      for (auto& o : opponents)
        if (Player* p = o.get()) p->SetState(Player::RESTING);
      break;
    default:
      break;
  }
}

void CoreGame::updatePassCaption() {
  host::Text* caption = passButtonHUDLabel.get();
  if (!caption || !actionButtons) return;
  ::Ball* ball = sphere.get();
  // Only an own footballer counts as holder here; with a free ball or one in a keeper's hands the
  // button reads SLIDE.
  const bool ownHolds = ball && ball->owner && ball->owner->CompareTag("PlayerTeam1");
  const char* want = ownHolds ? "PASS" : "SLIDE";
  if (caption->text() == want) return;
  // The plain word goes in first because UpdateTextLocalize takes the label's present text as the
  // term to look up.
  caption->setText(want);
  UpdateTextLocalize(*caption);
  if (passButtonHUDSprite) passButtonHUDSprite->setSprite(ownHolds ? passSprite : slideSprite);
}

// Prefers the minutes on the HUD clock and falls back on gameTime when there is no clock.
int CoreGame::clockMinutes() const {
  ScorerTimeHUD* clock = ScorerTimeHUD::share.get();
  return clock ? clock->minutes : gameTime;
}

void CoreGame::stepPlaying(float dt) {
  timeToChangeTimeMatch -= dt;
  if (timeToChangeTimeMatch < 0) timeToChangeTimeMatch = 1;

  int minutes = clockMinutes();
  // Covers minutes 41 to 44 and 85 to 89. The sound and the commentary start once, and with the
  // sound off playedFinalSound stays unset, so switching it on within the window still plays them.
  bool finalMinutes = (minutes >= 41 && minutes <= 44) || (minutes >= 85 && minutes <= 89);
  if (finalMinutes && !playedFinalSound && ControllerScript::isSoundOn()) {
    playedFinalSound = true;
    Commentary::Say(Commentary::lastMinutes);
    if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playFinalTimeSound();
  }

  // A goal being scored holds the whistle until its kick-off.
  if (isGoalScored) return;
  // bFirstHalf goes from 0 through 1 to 2. At gameTime 45 both tests pass in the same step: the
  // first makes it 1, the second makes it 2 and opens the break. From then on the value 2 also
  // makes the placing methods swap ends.
  if (gameTime >= 45 && bFirstHalf == 0) bFirstHalf = 1;
  if (bFirstHalf == 1 && gameTime >= 15) {
    bFirstHalf = 2;
    if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playWhislteSound();
    state = BREAK_TIME;
    if (cameraScript) cameraScript->targetOffsetPos = cameraScript->normalOffset;
    if (gameplayHud) gameplayHud->SetActive(false);
    host::Log::Debug("Half time: ", score_local, "-", score_visiting);
    LoadCutScene(CutSceneStates::HalfTime);
    showHudMenu("Half Time");
    GameConstants::isHalfTimeAnimationRunning = true;
  }
  // Needs bFirstHalf at 2, so full time cannot come before the break has been through.
  if (gameTime >= 90 && shouldDisplaySummary && bFirstHalf == 2) fullTime();
}

void CoreGame::restKeepers(bool atStartSpot) {
  GoalKeeper* own = keeperOf(goalKeeperOwn);
  GoalKeeper* other = keeperOf(goalKeeperOpponent);
  // For the start spot both keepers must be there, otherwise neither is moved. Without it,
  // whichever exists is put to rest.
  if (atStartSpot && !(own && other)) return;
  if (own) own->rest(atStartSpot);
  if (other) other->rest(atStartSpot);
}

// Runs on each step until the state changes, so the ball is held 1.5 to the right of the centre
// and the footballers stay at rest.
void CoreGame::stepPrepareToKickOff() {
  enablePlayer_BallAfterGoal();
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->stopGoalSound();
  restKeepers(true);
  SetPlayerState(Player::RESTING);
  ::Ball* ball = sphere.get();
  if (ball && center) ball->transform().setPosition(center->position() + Vector3::right() * 1.5f);
  // The side that conceded kicks off: a goal by the visitors gives the ball to the own pair. The
  // ball has to be in place before this, as the kicker is lined up on it, and the sides must
  // already rest, or his KICK_OFFER state would be lost.
  if (scoredbyvisiting) placeKickOffPair(true);
  if (scoredbylocal) placeKickOffPair(false);
  if (!scoredbylocal && goalIndicators && !goalIndicators->activeSelf()) goalIndicators->SetActive(true);
  if (ball && ball->BallRigidbody) ball->BallRigidbody->setIsKinematic(false);
}

// Puts the first of a pair beside the ball and makes him its owner; the second only has to be
// active. Returns false without a full pair or without a ball.
bool CoreGame::placeKickOffPair(bool own) {
  auto active = [](const host::Ref<Player>& p) { return p && p->gameObject().activeInHierarchy(); };
  // References to the members, not copies: when SetKickOffPositions chooses new pairs below, P and
  // Q show the new footballers and the second test checks those.
  host::Ref<Player>& P = own ? passer : passer_opponent;
  host::Ref<Player>& Q = own ? passed : passed_opponent;
  if (!active(P) || !active(Q)) SetKickOffPositions();
  if (!active(P) || !active(Q)) {
    host::Log::Error("No kick-off pair ", own ? "of the player's side" : "of the opponents",
                               ": fewer than two footballers on the pitch");
    return false;
  }
  ::Ball* ball = sphere.get();
  if (!ball) return false;
  Transform& t = P->transform();
  Vector3 b = ball->transform().position();
  // Measured from the ball, not from the centre spot: with the ball at x 1.5 he stands at x 2.
  t.setPosition(b + Vector3::right() * 0.5f);
  t.LookAt(b);
  P->SetState(Player::KICK_OFFER);
  ball->owner = &P->gameObject();
  return true;
}

void CoreGame::stepKickOff() {
  ::Ball* ball = sphere.get();
  // The kicker keeps passing until the ball leaves his foot: a computer kicker sent to attack would
  // turn to the goal first and find nobody in front to pass to.
  Player* kicker = ball ? Player::of(ball->owner.get()) : nullptr;
  // Only a kicker who is already passing is kept; in any other state he is released with the rest.
  if (kicker && kicker->state != Player::PASSING) kicker = nullptr;
  SetPlayerState(Player::MOVE_AUTOMATIC);
  // Assigned directly after the general SetState, which has just overwritten his state as well.
  if (kicker) kicker->state = Player::PASSING;
  restKeepers(false);
  if (ball) {
    if (ball->BallRigidbody) ball->BallRigidbody->setDrag(0.5f);
    ball->pressiPhoneShootButtonEnded = false;  // a release left from before the kick-off is no shot
  }
  state = PLAYING;
  // Cleared as play begins, so the next PREPARE_TO_KICK_OFF acts on a new goal and not on this
  // one.
  scoredbylocal = scoredbyvisiting = false;
}

void CoreGame::stepTrainingMode() {
  GameConstants::TutorialOnHai = true;
  // The tutorial's kick-off shows the HUD as a match's kick-off does.
  if (gameplayHud && !gameplayHud->activeSelf()) gameplayHud->SetActive(true);
  if (HudButtonListener* hud = HudButtonListener::share.get()) hud->tutorialStep();
  ::Ball* ball = sphere.get();
  if (ball && center) ball->transform().setPosition(center->position() + Vector3::right() * 1.5f);
  if (scoredbyvisiting) placeKickOffPair(true);
  // Switches off one opponent per step, with OpponentCelebration as the index. Ten opponents take
  // ten steps; the eleventh sets the index back to zero and the round starts again.
  if (OpponentCelebration < static_cast<int>(opponents.size())) {
    if (Player* o = opponents[static_cast<size_t>(OpponentCelebration)].get()) o->gameObject().SetActive(false);
    ++OpponentCelebration;
  } else {
    OpponentCelebration = 0;
  }
}

// --- placing the sides ---

void CoreGame::SetInitialPositions() {
  // In the second half each side takes the other's templates, which is how the ends are changed.
  // The tags stay the same, so a set found in the scene is used without a swap.
  const bool swap = bFirstHalf == 2;
  GameObject* own = positionSet("InitialPlayersPositions", swap ? "Set1OppnentTeamPositions" : "Set1PlayerTeamPositions");
  GameObject* opp = positionSet("InitialOpponentsPositions", swap ? "Set1PlayerTeamPositions" : "Set1OppnentTeamPositions");
  // Child i of the set belongs to footballer i. The own side stops at teamPlayersLimit, the
  // opponents go on to the end of their list, and a missing child leaves the stored positions
  // alone.
  for (size_t i = 0; i < players.size() && static_cast<int>(i) < teamPlayersLimit; ++i) {
    Player* p = players[i].get();
    Transform* c = child(own, i);
    if (!p || !c) continue;
    p->initialPosition = p->originalPosition = c->position();
  }
  for (size_t i = 0; i < opponents.size(); ++i) {
    Player* p = opponents[i].get();
    Transform* c = child(opp, i);
    if (!p || !c) continue;
    p->initialPosition = p->originalPosition = c->position();
  }
  if (own) host::Destroy(own);
  if (opp) host::Destroy(opp);
}

// Moves both sides to their kick-off places, turns them to the ball and then picks the pairs. It
// also sets the time scale to 1, so calling it ends a pause or slow motion.
void CoreGame::SetKickOffPositions() {
  host::Time::setTimeScale(1);
  timeToKickOff = 14;
  const bool swap = bFirstHalf == 2;
  GameObject* own = positionSet("KickOffPlayersPositions", swap ? "KickOffOppnentTeamPositions" : "KickOffPlayerTeamPositions");
  GameObject* opp = positionSet("KickOffOpponentsPositions", swap ? "KickOffPlayerTeamPositions" : "KickOffOppnentTeamPositions");
  Vector3 b = sphere ? sphere->transform().position() : Vector3{};
  auto place = [&b](Player* p, Transform* c) {
    if (!p || !c) return;
    Transform& t = p->transform();
    t.setPosition(c->position());
    // The target is taken at the footballer's own height, so he turns without tilting.
    Vector3 at{b.x, t.position().y, b.z};
    // A footballer standing on the ball's spot has no direction to face and keeps his rotation.
    if ((at - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(at);
    p->SetState(Player::PREPARE_TO_KICK_OFF);
  };
  for (size_t i = 0; i < players.size() && static_cast<int>(i) < teamPlayersLimit; ++i)
    place(players[i].get(), child(own, i));
  for (size_t i = 0; i < opponents.size(); ++i) place(opponents[i].get(), child(opp, i));
  pickKickOffPairs();
  if (own) host::Destroy(own);
  if (opp) host::Destroy(opp);
}

// Takes the first active footballer from index 0 or 1 on. With everybody active, the own kicker is
// number 1 passing to number 0, while the opponents' kicker is number 0 passing to number 1.
void CoreGame::pickKickOffPairs() {
  auto firstActive = [this](const std::vector<host::Ref<Player>>& list, size_t from) -> Player* {
    for (size_t i = from; i < list.size(); ++i)
      if (list[i] && list[i]->gameObject().activeInHierarchy()) return list[i].get();
    return nullptr;
  };
  passed = firstActive(players, 0);
  passer = firstActive(players, 1);
  passer_opponent = firstActive(opponents, 0);
  passed_opponent = firstActive(opponents, 1);
}

// Applies to inactive footballers too. An empty entry is logged and does not stop the others from
// getting the state.
void CoreGame::SetPlayerState(Player::Player_State s) {
  auto apply = [s](const std::vector<host::Ref<Player>>& list, const char* which) {
    for (size_t i = 0; i < list.size(); ++i) {
      Player* p = list[i].get();
      if (!p) {
        host::Log::Error("No footballer at ", which, " ", i, " to set ", Player::stateName(s));
        continue;
      }
      p->SetState(s);
    }
  };
  apply(players, "players");
  apply(opponents, "opponents");
}

// Returns the nearest active, selectable footballer closer than 1000 in the ball's own units, or
// null. On a tie the earlier one in the list stays.
GameObject* CoreGame::SearchPlayerNearBall(const std::vector<host::Ref<Player>>& list) const {
  ::Ball* ball = sphere.get();
  if (!ball) return nullptr;
  GameObject* best = nullptr;
  float bound = 1000;
  for (const auto& ref : list) {
    Player* p = ref.get();
    if (!p || !p->gameObject().activeInHierarchy() || p->temporallyUnselectable) continue;
    GameObject* g = &p->gameObject();
    float d = ball->localDistance(g->transform().position());
    if (d < bound) {
      bound = d;
      best = g;
    }
  }
  return best;
}

// Moves the selection on to the next receiver and takes the marker, the header player and the
// control with it.
void CoreGame::switchPlayer() {
  ++selected;
  ::Ball* ball = sphere.get();
  // The list is refreshed before selected is used as an index, because footballers have moved
  // since the last switch.
  if (ball) ball->SearchNearestMyTeamPlayer();
  // Goes back to slot 0 at the end of the list or at an empty slot; if slot 0 is empty too,
  // nothing more is changed.
  if (selected >= static_cast<int>(nearestFourPlayers.size()) || !nearestFourPlayers[static_cast<size_t>(selected)])
    selected = 0;
  GameObject* chosen = nearestFourPlayers[static_cast<size_t>(selected)].get();
  if (!chosen) return;
  if (spot) {
    // Attached without keeping its world place and then zeroed, the marker sits at the
    // footballer's origin and moves with him.
    spot->SetParent(&chosen->transform(), false);
    spot->setLocalPosition({});
  }
  if (BallLauncher* launcher = ball ? ball->GetComponent<BallLauncher>() : nullptr) launcher->setTarget(myTarget.get());
  headerPlayer = chosen;
  if (Player* p = Player::of(chosen)) p->state = Player::CONTROLLING;
  // A waiting throw-in taker turns to the newly chosen receiver.
  if (GameObject* taker = candidateToThrowIn.get()) taker->transform().LookAt(chosen->transform());
}

// The opponents' counterpart of switchPlayer. Both write the same launcher's target, so the one
// called last decides where the next launch goes; in Start that is this one.
void CoreGame::switchAiPlayer() {
  ::Ball* ball = sphere.get();
  if (!ball) return;
  ball->SearchNearestOponent();
  if (GameObject* o = ball->nearestOpponent.get())
    if (aiSpot) {
      aiSpot->SetParent(&o->transform(), false);
      aiSpot->setLocalPosition({});
    }
  if (BallLauncher* launcher = ball->GetComponent<BallLauncher>()) launcher->setTarget(aiTarget.get());
}

// Draws without putting back, so the result holds each number from start up to end - 1 once, in
// random order. A call with 2 and 7 gives some order of 2, 3, 4, 5, 6; with start not below end
// the list is empty.
std::vector<int> CoreGame::GenerateRandomList(int start, int end) {
  std::vector<int> pool, out;
  for (int v = start; v < end; ++v) pool.push_back(v);
  while (!pool.empty()) {
    int i = host::Random::Range(0, static_cast<int>(pool.size()));
    out.push_back(pool[static_cast<size_t>(i)]);
    pool.erase(pool.begin() + i);
  }
  return out;
}

// Starts the first table entry of the kind that has a prefab and keeps the instance in
// curCutScene. Without a menu manager it returns without doing anything.
void CoreGame::LoadCutScene(CutSceneStates kind) {
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) return;
  for (const GameCutScenes& entry : factory->cutScenes)
    if (entry.cutSceneType == kind && entry.cutScenePrefab) {
      curCutScene = host::Instantiate(entry.cutScenePrefab);
      return;
    }
  host::Log::Error("No cut-scene of kind ", static_cast<int>(kind), " in the table: the match goes on without it");
  // Relies on the order of the enum: kinds from GoalWin1 on still need their ending carried out
  // when there is no scene to do it.
  if (kind >= CutSceneStates::GoalWin1) EndGamePlsyCutScene::endWithoutTemplate(kind);
}

void CoreGame::showHudMenu(std::string_view text) {
  if (GameObject* g = host::FindWithTag("HudButtonListener"))
    if (auto* hud = g->GetComponent<HudButtonListener>()) hud->showNotificationLabelForText(std::string(text), 1);
}

// Uses the label's text as the lookup term and asks for upper case. A label without a Localize
// component keeps its text as it is.
void CoreGame::UpdateTextLocalize(host::TextBase& text) {
  auto* binding = text.GetComponent<host::Localize>();
  if (!binding) return;
  binding->modifier = host::TermModifier::ToUpper;
  binding->SetTerm(text.text());
}
