/*
 * Moves coins with tweens in two independent behaviours. The first runs a coroutine that spawns
 * one copy after another, leaves each to its own tween and timed removal, and then switches its
 * own object off. The second picks its target and random timing at start and moves only once
 * transformNow is called.
 */
#include "presentation/CoinCollectFx.h"

#include "host/engine.h"
#include "host/random.h"
#include "shell/HeaderMenuListener.h"

CoinCollectFx::CoinCollectFx() { exposeMethod("ButtonPressed", [this] { ButtonPressed(); }); }

void CoinCollectFx::Start() {
  if (CoinFX) CoinFX->SetActive(false);
}

void CoinCollectFx::ButtonPressed() {
  if (isActiveAndEnabled()) StartCoroutine(burst());
}

// The waits are scaled and the flights are not. With the defaults a burst lasts 10 * 0.2 + 1 = 3
// scaled seconds.
host::Routine CoinCollectFx::burst() {
  if (CoinFX) CoinFX->SetActive(true);
  for (int i = 0; i < amount; ++i) {
    host::GameObject* from = goReverse ? destination.get() : origin.get();
    host::GameObject* to = goReverse ? origin.get() : destination.get();
    if (coin && from && to) {
      const host::Vector3 start = from->transform().position();
      host::GameObject* copy = host::Instantiate(coin, start, host::Quaternion::identity(), &from->transform());
      if (copy) {
        // The offsets count only on the forward way; in reverse a coin flies exactly between the
        // two objects' positions.
        copy->transform().setPosition(goReverse ? start : start + offsetOrigin);
        const host::Vector3 end = goReverse ? to->transform().position() : to->transform().position() + offsetDestination;
        host::Tween::Move(copy->transform(), end, time).setEase(Easetype).setUnscaled();
        // The extra second keeps the copy alive until its tween has ended.
        host::Destroy(copy, time + 1);
      }
    }
    co_await host::WaitForSeconds(rate);
  }
  co_await host::WaitForSeconds(1);
  if (CoinFX) CoinFX->SetActive(false);
  gameObject().SetActive(false);
}

CoinTransformEffect::CoinTransformEffect() {
  exposeMethod("transformNow", [this] { transformNow(); });
  exposeMethod("disableMe", [this] { disableMe(); });
  exposeMethod("destroyMe", [this] { destroyMe(); });
}

void CoinTransformEffect::Start() {
  // Without a header bar, target keeps the value it was given.
  if (host::GameObject* header = host::FindWithTag("Header"))
    if (auto* bar = header->GetComponent<HeaderMenuListener>()) target = bar->transform().localPosition();
  // Overwrites the preset delay and time, so that several coins do not move in step.
  _time = host::Random::Range(1.f, 3.f);
  _delay = host::Random::Range(1.f, 3.f);
  if (isParent) host::Destroy(&gameObject(), 5);
}

void CoinTransformEffect::transformNow() {
  host::Transform& t = transform();
  // Keeps the coin's own depth; only x and y change.
  host::Tween::Move(t, {target.x, target.y, t.localPosition().z}, _time, true).setDelay(_delay);
}

void CoinTransformEffect::disableMe() { gameObject().SetActive(false); }

void CoinTransformEffect::destroyMe() { host::Destroy(&gameObject()); }
