/*
 * Publishes the penalty scene's ball through share from Start until its destruction, and caches
 * its rigidbody beforehand.
 */
#include "modes/BallInPaneltyScene.h"

host::Ref<BallInPaneltyScene> BallInPaneltyScene::share;

void BallInPaneltyScene::Awake() { BallRigidbody = GetComponent<host::Rigidbody>(); }

void BallInPaneltyScene::Start() {
  share = this;
  BallRigidbody = GetComponent<host::Rigidbody>();
}

void BallInPaneltyScene::OnDestroy() {
  if (share.get() == this) share = nullptr;
}
