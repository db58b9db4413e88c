/*
 * Handles the three answers to the foul dialog while the match stands still. Start sets the time
 * scale to 0 and close sets it back to 1, so each handler has to finish through close, or the
 * match would stay stopped.
 */
#include "presentation/FreeKickDialogListner.h"

#include "host/engine.h"
#include "host/log.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"

FreeKickDialogListner::FreeKickDialogListner() {
  exposeMethod("FreeKickButtonPressed", [this] { FreeKickButtonPressed(); });
  exposeMethod("RedCardButtonClicked", [this] { RedCardButtonClicked(); });
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
}

void FreeKickDialogListner::Awake() { coreGame = host::FindObjectOfType<CoreGame>(); }

void FreeKickDialogListner::Start() { host::Time::setTimeScale(0); }

// The time scale is set to 1 outright, not to its value before the dialog.
void FreeKickDialogListner::close() {
  host::Time::setTimeScale(1);
  host::Destroy(&transform().root().gameObject());
}

void FreeKickDialogListner::FreeKickButtonPressed() {
  host::Log::Debug("free kick button pressed ");
  if (CoreGame* game = coreGame.get()) game->state = CoreGame::FREE_KICK;
  close();
}

void FreeKickDialogListner::RedCardButtonClicked() {
  CoreGame* game = coreGame.get();
  host::GameObject* last = game ? game->lastTouched.get() : nullptr;
  host::Log::Debug("Last touch of the opponent ", last ? last->name() : std::string("nobody"));
  // The last toucher may be an object that is no footballer; then nobody is switched off, but the
  // ball is still handed over and the dialog closes.
  if (last && Player::of(last)) last->SetActive(false);
  else host::Log::Warning("No footballer touched the ball last: nobody is sent off");
  // Play goes on with passed_opponent holding the ball; without one the owner stays as it was.
  if (::Ball* ball = ::Ball::share.get(); ball && game && game->passed_opponent)
    ball->owner = &game->passed_opponent->gameObject();
  close();
}

void FreeKickDialogListner::closeButtonClicked() { close(); }
