/*
 * Turns contacts with the pitch boundary into match stoppages. Both triggers look up the ball once
 * in Start and then work through the shared CoreGame, dropping the ball's holder, filling in the
 * restart data and moving the match out of PLAYING. That state change is also their guard, since a
 * second ball contact finds the match stopped and is ignored. Footballers without the ball are
 * sent back, and training mode switches all of this off.
 */
#include "match/Corner_Script.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "sound/SoundEffectManager.h"
#include "state/GameModeManager.h"

namespace {
bool trainingMode() { return GameModeManager::mode == GameModeManager::GameMode::TRAINING; }
bool isFootballer(const host::GameObject& g) { return g.CompareTag("PlayerTeam1") || g.CompareTag("OponentTeam"); }
void whistle() {
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playWhislteSound();
}
// A footballer that does not hold the ball goes back from the line.
void sendBack(host::GameObject& g, const Ball* ball) {
  // The holder is left alone, so the ball's own contact decides whether play stops. Without a ball
  // every footballer is sent back.
  if (ball && ball->owner.get() == &g) return;
  if (Player* p = Player::of(&g)) p->SetState(Player::GO_ORIGIN);
}
}  // namespace

void Corner_Script::Awake() { coreGame = CoreGame::inGame; }

void Corner_Script::Start() { sphere = host::FindObjectOfType<::Ball>(); }

void Corner_Script::OnTriggerEnter(host::Collider& other) {
  CoreGame* game = CoreGame::inGame.get();
  if (trainingMode() || !game || game->state == CoreGame::GOAL) return;
  host::GameObject& g = other.gameObject();
  ::Ball* ball = sphere.get();
  if (g.CompareTag("Ball")) {
    // A keeper may carry the ball over the line in his hands without stopping play.
    if (game->state != CoreGame::PLAYING || !ball || ball->isGoalKeeperHoldingBall) return;
    whistle();
    if (Player* last = Player::of(ball->lastBallOwner.get())) last->SetState(Player::GO_ORIGIN);
    ball->owner = nullptr;
    game->timeToChangeState = 2;
    game->goal_kick = point_goalkick;
    game->goalKeeper = goalKeeper;
    game->cornerTrigger = &gameObject();
    host::Vector3 b = ball->transform().position();
    host::Transform* down = downPosition.get();
    host::Transform* up = upPosition.get();
    // Takes the corner spot nearer to the ball: at 10 from up and 60 from down it is up, and a tie
    // gives down. If just one spot is set it is used whatever the distance.
    if (down && up)
      game->cornerSource = host::Vector3::Distance(up->position(), b) < host::Vector3::Distance(down->position(), b) ? up : down;
    else
      game->cornerSource = down ? down : up;
    // Corner and goal kick both start from this state, so the data for either is filled in above.
    // The last toucher is only logged here and does not choose between them.
    game->state = CoreGame::CORNER;
    host::GameObject* last = game->lastTouched.get();
    host::Log::Debug("Ball is triggered, and last touch is: ", last ? std::string_view(last->name()) : std::string_view("nobody"));
    for (const auto& o : game->opponents)
      if (Player* p = o.get(); p && p->state == Player::STOLE_BALL) p->SetState(Player::GO_ORIGIN);
    return;
  }
  // The keeper is exempted by object name, not by tag.
  if (isFootballer(g) && game->state == CoreGame::PLAYING && g.name() != "GoalKeeper") sendBack(g, ball);
}

void Side_Script::Start() { sphere = host::FindObjectOfType<::Ball>(); }

void Side_Script::OnTriggerEnter(host::Collider& other) {
  // Checked before anything is read from the collider, because gameObject() needs a live one.
  if (!other.alive()) {
    host::Log::Warning("A side line was touched by nothing");
    return;
  }
  if (trainingMode()) return;
  CoreGame* game = CoreGame::inGame.get();
  host::GameObject& g = other.gameObject();
  ::Ball* ball = sphere.get();
  if (!game || game->state != CoreGame::PLAYING) return;
  if (isFootballer(g)) {
    sendBack(g, ball);
    return;
  }
  if (!g.CompareTag("Ball") || !ball) return;
  game->sideTrigger = true;
  whistle();
  ball->owner = nullptr;
  game->timeToChangeState = 2;
  game->state = CoreGame::THROW_IN;
  game->positionSide = ball->transform().position();
  // Unlike the end line, a throw-in sends back both whole teams, including the footballer who just
  // lost the ball.
  for (const auto* side : {&game->players, &game->opponents})
    for (const auto& f : *side)
      if (Player* p = f.get()) p->SetState(Player::GO_ORIGIN);
}
