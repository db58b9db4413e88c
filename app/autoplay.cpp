#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/ui/button.h"
#include "host/ui/pointer.h"
#include "host/ui/stick.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "modes/paneltyShootListener.h"

namespace app {

namespace {

using host::GameObject;
using host::Vector3;

constexpr int kTapFrames = 4;       // a tap: the button down for this many frames
constexpr int kSetPieceWait = 60;   // frames between two presses at a set piece
constexpr int kPassWait = 40;       // frames after a pass or a slide before the next tap

host::Button* button(const GameObject& hud, std::string_view name) {
  for (host::Button* b : hud.GetComponentsInChildren<host::Button>(true))
    if (b->gameObject().name() == name) return b;
  return nullptr;
}

Vector3 flat(Vector3 v) { return {v.x, 0, v.z}; }

// The pass button's caption asks for the player's set piece.
bool setPieceCaption(const host::Button& pass) {
  const auto* caption = pass.gameObject().GetComponentInChildren<host::Text>();
  return caption && (caption->text() == "CORNER" || caption->text() == "THROW");
}

}  // namespace

void AutoPlayer::find(CoreGame& game) {
  game_ = &game;
  pass_ = kick_ = nullptr;
  stick_ = nullptr;
  if (GameObject* hud = host::FindWithTag("HudButtonListener")) {
    pass_ = button(*hud, "Pass");
    kick_ = button(*hud, "Kick");
    stick_ = hud->GetComponentInChildren<host::OnScreenStick>(true);
  }
  held_ = Hold::None;
  holdFrames_ = cooldown_ = 0;
}

void AutoPlayer::stop() {
  releaseHeld();
  centre();
}

void AutoPlayer::centre() {
  if (host::OnScreenStick* s = stick_.get(); s && s->held()) s->Release();
}

void AutoPlayer::releaseHeld() {
  host::Button* b = held_ == Hold::Pass ? pass_.get() : held_ == Hold::Kick ? kick_.get() : nullptr;
  if (b && b->pressed()) b->PointerUp();
  held_ = Hold::None;
  holdFrames_ = 0;
}

void AutoPlayer::press(Hold what, int frames) {
  host::Button* b = what == Hold::Pass ? pass_.get() : kick_.get();
  if (!b || !b->usable() || held_ != Hold::None) return;
  if (!b->PointerDown()) return;
  held_ = what;
  holdFrames_ = frames;
}

// Stick values that run the footballer from one point toward another: the camera's right and
// forward, flattened on the pitch, solve for the direction.
void AutoPlayer::steer(Vector3 from, Vector3 to, const CoreGame& game) {
  host::OnScreenStick* s = stick_.get();
  if (!s || !s->shown()) return;
  const host::Transform& cam = game.transform();
  Vector3 r = flat(cam.right()), f = flat(cam.forward()), d = flat(to - from);
  if (d.sqrMagnitude() < 1e-6f || r.sqrMagnitude() < 1e-6f || f.sqrMagnitude() < 1e-6f) {
    centre();
    return;
  }
  float x = Vector3::Dot(d, r) / r.sqrMagnitude(), y = Vector3::Dot(d, f) / f.sqrMagnitude();
  float m = std::max(std::abs(x), std::abs(y));
  s->Hold({x / m, y / m});
}

void AutoPlayer::shootOut(paneltyShootListener& p) {
  if (&p != shootOut_.get()) {
    shootOut_ = &p;
    kickButton_ = p.InputPanel ? button(*p.InputPanel, "KickButton") : nullptr;
    kicks_ = dives_ = 0;
    aimed_ = dived_ = false;
  }
  if (host::UiPointer::dragging()) return;
  host::Button* kick = kickButton_.get();
  if (kick && kick->usable()) {
    // Straight, right, straight, left, ...
    static constexpr host::Vector2 kAims[] = {{0, 1}, {kAimSwipe, 0}, {0, 1}, {-kAimSwipe, 0}};
    if (!aimed_) {
      aimed_ = host::UiPointer::drag(p.gameObject(), kAims[kicks_ % 4], 0.2f);
      return;
    }
    kick->Press();
    ++kicks_;
    aimed_ = false;
    return;
  }
  aimed_ = false;
  GameObject* keeper = p.GoalkeeperInputPanel.get();
  if (!keeper || !keeper->activeInHierarchy()) {
    dived_ = false;
    return;
  }
  if (!dived_) {
    dived_ = host::UiPointer::drag(*keeper, {dives_ % 2 ? -kDiveSwipe : kDiveSwipe, 0}, 0.2f);
    if (dived_) ++dives_;
  }
}

void AutoPlayer::beforeFrame() {
  if (paneltyShootListener* p = paneltyShootListener::share.get()) {
    shootOut(*p);
    return;
  }
  CoreGame* game = CoreGame::inGame.get();
  Ball* ball = Ball::share.get();
  if (!game || !ball) {
    game_ = nullptr;
    held_ = Hold::None;
    return;
  }
  // The HUD can show after the match's first frame: its buttons are looked up until found.
  if (game != game_.get() || !pass_) find(*game);
  if (cooldown_ > 0) --cooldown_;

  // A held button: a tap ends after its frames; a charged kick when the shot is due.
  if (held_ == Hold::Pass && --holdFrames_ <= 0) {
    releaseHeld();
    cooldown_ = kPassWait;
  }
  GameObject* holder = ball->owner.get();
  Player* me = Player::of(ball->inputPlayer.get());
  if (held_ == Hold::Kick) {
    bool mine = me && holder == &me->gameObject();
    float toGoal = mine && me->goalPosition ? Vector3::Distance(me->transform().position(), me->goalPosition->position()) : 0;
    if (!mine || (me->barPosition >= 100 && toGoal <= kShootDistance)) {
      releaseHeld();
      cooldown_ = kPassWait;
    }
  }

  // The player's kick-off, corner or throw-in: Pass held for a few frames.
  Player* taker = Player::of(holder);
  const bool kickOff = game->state == CoreGame::PREPARE_TO_KICK_OFF && taker && taker->isOwn() &&
                       taker->state == Player::KICK_OFFER;
  const bool setPiece = pass_ && setPieceCaption(*pass_);
  if (kickOff || setPiece) {
    centre();
    if (cooldown_ == 0 && held_ == Hold::None) {
      press(Hold::Pass, kTapFrames);
      cooldown_ = kSetPieceWait;
    }
    return;
  }
  if (game->state != CoreGame::PLAYING || !me || !me->isOwn()) {
    centre();
    return;
  }

  const Vector3 at = me->transform().position();
  if (holder == &me->gameObject()) {
    if (!me->goalPosition) return;
    const Vector3 goal = me->goalPosition->position();
    steer(at, goal, *game);
    if (held_ != Hold::None || cooldown_ > 0) return;
    const float toGoal = Vector3::Distance(at, goal);
    if (toGoal < kChargeDistance) {
      press(Hold::Kick, -1);
      return;
    }
    // A pass goes where the holder faces: only once he has turned to the goal.
    if (Vector3::Angle(flat(me->transform().forward()), flat(goal - at)) > kPassAngle) return;
    for (const auto& o : game->opponents)
      if (o && o->gameObject().activeInHierarchy() && Vector3::Distance(o->transform().position(), at) < kPressedDistance) {
        press(Hold::Pass, kTapFrames);
        return;
      }
    return;
  }
  const Vector3 b = ball->transform().position();
  steer(at, b, *game);
  // A slide only at the opponents' ball: a free ball is taken by running onto it.
  Player* rival = Player::of(holder);
  if (held_ == Hold::None && cooldown_ == 0 && rival && !rival->isOwn() &&
      Vector3::Distance(flat(at), flat(b)) < kSlideDistance)
    press(Hold::Pass, kTapFrames);
}

}  // namespace app
