/*
 * Polls the recorder every frame to decide which of the two cameras is enabled, and moves this
 * object after the ball's owner. The main camera is looked up when the match's replay callback
 * fires, which is heard only while this component is enabled; until then only cam is switched.
 */
#include "presentation/ReplayCamManager.h"

#include "host/camera.h"
#include "host/engine.h"
#include "host/replay/replay_recorder.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "presentation/Camera_Script.h"

void ReplayCamManager::OnEnable() { CoreGame::replayinitCallBack.add(this, &ReplayCamManager::onMatchStart); }

void ReplayCamManager::OnDisable() { CoreGame::replayinitCallBack.remove(this, &ReplayCamManager::onMatchStart); }

void ReplayCamManager::onMatchStart() {
  if (cam) cam->setEnabled(false);
  CoreGame* game = CoreGame::inGame.get();
  Camera_Script* script = game ? game->GetComponent<Camera_Script>() : nullptr;
  if (script) MainCamera = script->myCam;
}

void ReplayCamManager::Update() {
  const bool playing = host::ReplayRecorder::IsReplaying();
  if (cam) cam->setEnabled(playing);
  if (MainCamera) {
    if (playing) MainCamera->setEnabled(false);
    else if (!MainCamera->enabled()) MainCamera->setEnabled(true);
  }
  Ball* ball = Ball::share.get();
  host::GameObject* owner = ball ? ball->owner.get() : nullptr;
  if (!owner) return;
  host::Transform& t = transform();
  host::Vector3 at = owner->transform().position();
  // Practically on top of the owner there is no direction left to look in.
  if ((at - t.position()).sqrMagnitude() < 1e-12f) return;
  t.LookAt(at);
  // The step is deltaTime itself, so the approach speed is one unit per second.
  if (host::Vector3::Distance(t.position(), at) > StoppingDistance)
    t.setPosition(host::Vector3::MoveTowards(t.position(), at, host::Time::deltaTime()));
}
