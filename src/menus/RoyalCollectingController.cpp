/*
 * Sends coins from a pop point to a target. CollectItem and CollectItemAtPosition start PopItems,
 * which reuses or instantiates coins and starts them emissionRate seconds apart. Each coin's
 * CollectAnimation then scatters it, flies it to the target and reports the arrival to the
 * target's RoyalItemDisplayer and, in End_The_Collect mode, to the menu factory. busy and
 * StopCollecting depend on two pieces of state, the controller's emitting_ and each coin's
 * _animationRunning, so a change to either routine must keep both up to date.
 */
#include "menus/RoyalCollectingController.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/random.h"
#include "host/tween.h"
#include "host/ui/image.h"
#include "shell/InstantiateMenuManager.h"

using host::Time;
using host::Vector3;

host::Ref<RoyalCollectingController> RoyalCollectingController::_instance;

namespace {

// Most pop-out steps one coin takes within its frame.
constexpr int kMaxPopSteps = 1000;

// Waits seconds of scaled time; at time scale 0 real seconds count instead, so that a paused
// game still finishes its coin flights.
host::Routine waitScaledOrReal(float seconds) {
  const double scaled0 = Time::timeAsDouble();
  const double real0 = Time::realtimeSinceStartup();
  // The microsecond of slack keeps rounding from costing an extra frame: 0.05f widened to double
  // is slightly more than 0.05, so a clock that advanced exactly 0.05 would otherwise miss it.
  const double need = seconds - 1e-6;
  co_await host::WaitUntil([=] {
    // Real time counts from the start of the wait, not from the moment of pausing, so a game
    // paused midway gets credit for the real seconds already spent.
    return Time::timeAsDouble() - scaled0 >= need ||
           (Time::timeScale() <= 0 && Time::realtimeSinceStartup() - real0 >= need);
  });
}

}  // namespace

// ---------------- one coin ----------------

RoyalCollectingAnimation::RoyalCollectingAnimation() {
  exposeRoutine("CollectAnimation", [this] { return CollectAnimation(); });
}

void RoyalCollectingAnimation::Initialize(host::Transform* target, host::Transform* parent, Vector3 localPosition,
                                          Vector3 localScale, PLAY_SOUND_MODE playSoundMode,
                                          EXPANSION_MODE expansionMode, RoyalCollectingController* controller) {
  _itemDisplayerTransform = target;
  _itemDisplayer = target ? target->gameObject().GetComponent<RoyalItemDisplayer>() : nullptr;
  transform().SetParent(parent, false);
  // Position and scale are set afresh because a reused coin still has those its last flight ended
  // with.
  transform().setLocalPosition(localPosition);
  transform().setLocalScale(localScale);
  Royal_collectinController = controller;
  _playSoundMode = playSoundMode;
  _expansionMode = expansionMode;
}

void RoyalCollectingAnimation::StartAnimation() {
  // Set before the routine starts, so that PopItems passes over this coin and busy counts it from
  // now on.
  _animationRunning = true;
  if (_image) _image->setEnabled(true);
  StartCoroutine("CollectAnimation");
}

host::Routine RoyalCollectingAnimation::CollectAnimation() {
  auto* controller = Royal_collectinController.get();
  if (_playSoundMode == PLAY_SOUND_MODE::Start_Beginning && controller) controller->PlayCollectingSound();

  // Scatter.
  float h = 0, v = moveUpFactor;
  // The ranges come from the controller that woke last, which need not be the one that emitted
  // this coin; the emitter's own ranges are the fallback. With neither, both offsets are 0 and the
  // coin flies straight from the pop point.
  if (_expansionMode == EXPANSION_MODE::Explosive) {
    auto* ranges = RoyalCollectingController::_instance ? RoyalCollectingController::_instance.get() : controller;
    float xr = ranges ? host::Random::Range(ranges->xRandomRangeStart, ranges->xRandomRangeEnd) : 0;
    float yr = ranges ? host::Random::Range(ranges->yRandomRangeStart, ranges->yRandomRangeEnd) : 0;
    h = xr * _moveHorizontalFactor;
    v = yr * moveUpFactor;
  } else {
    h = (host::Random::value() - 0.5f) * _moveHorizontalFactor;
  }

  // Pop-out, within this frame. At time scale 0 the real frame time drives it; with no time
  // at all, or steps too small to end in reasonable time, the steps are widened.
  if (_expansionDuration > 0) {
    float dt = Time::deltaTime() > 0 ? Time::deltaTime() : Time::unscaledDeltaTime();
    float step = dt * _animationSpeed;
    // The floor guarantees that the loop ends: with a duration of 0.5 the step is at least 0.0005,
    // even when the frame time is 0.
    step = std::max(step, _expansionDuration / kMaxPopSteps);
    float t = 0, k = 0.3f;
    // Nothing waits inside this loop, so the pop-out is a single jump to the starting point of the
    // flight. h is added whole at each step while v is scaled by k: with duration 0.5 and step
    // 0.1, k is 0.3 first, then exp(-0.8), about 0.45, and falls from there.
    while (t < _expansionDuration) {
      t += step;
      transform().setPosition(transform().position() + Vector3{h, v * k, 0});
      k = std::exp(-4 * t / _expansionDuration);
    }
  }

  // Flight on physics steps (on real time while the time scale is 0), following the target.
  float t = 0;
  const Vector3 p0 = transform().position();
  // A factor of 2 ends the flight at half size; 0 keeps the size and avoids a division by zero.
  const Vector3 endScale =
      _scaleDiminutionFactor != 0 ? transform().localScale() / _scaleDiminutionFactor : transform().localScale();
  // Holds the last known target position, so a coin whose target disappears in flight still
  // finishes there. With no target from the start it stays at p0.
  Vector3 targetPos = _itemDisplayerTransform ? _itemDisplayerTransform->position() : p0;
  double fixedAt = Time::fixedTime();
  while (t < 1) {
    co_await host::NextFrame();
    // The physics steps of this frame; a frame at time scale 0 (no steps) counts in real time.
    const double now = Time::fixedTime();
    const float stepped = static_cast<float>(now - fixedAt);
    fixedAt = now;
    // A running game can draw a frame without a physics step; t then stands still and the coin
    // waits for the next one.
    t += (Time::timeScale() > 0 || stepped > 0 ? stepped : Time::unscaledDeltaTime()) * _animationSpeed;
    // t can overshoot, for example to 1.02; the clamp makes the last frame land exactly on the
    // target and at endScale.
    float f = std::min(t, 1.0f);
    if (_itemDisplayerTransform) targetPos = _itemDisplayerTransform->position();
    transform().setPosition(p0 + (targetPos - p0) * f);
    // The blend starts from the current scale, not the initial one, so the coin shrinks faster
    // than it travels.
    transform().setLocalScale(host::Vector3::Lerp(transform().localScale(), endScale, f));
  }

  // Arrival.
  if (_playSoundMode == PLAY_SOUND_MODE::End_The_Collect) {
    if (controller) controller->PlayCollectingSound();
    if (auto* factory = InstantiateMenuManager::mInstance.get()) factory->CollectingCoins();
    host::Destroy(&gameObject());
  }
  if (_itemDisplayer) _itemDisplayer->AddItem(1);
  _animationRunning = false;
  if (_image) _image->setEnabled(false);
  co_await host::NextFrame();
}

// ---------------- emitter ----------------

RoyalCollectingController::RoyalCollectingController() {
  exposeMethod("PlayCollectingSound", [this] { PlayCollectingSound(); });
}

void RoyalCollectingController::Awake() {
  _instance = this;
  _audioSource = GetComponent<host::AudioSource>();
}

void RoyalCollectingController::OnDisable() { emitting_ = 0; }

void RoyalCollectingController::CollectItem(int quantity) { StartCoroutine(PopItems(quantity)); }

void RoyalCollectingController::CollectItemAtPosition(int quantity, Vector3 position) {
  // The pop point stays where it is moved, so a later CollectItem pops its coins there too.
  if (popPosition) popPosition->setPosition(position);
  StartCoroutine(PopItems(quantity));
}

void RoyalCollectingController::PlayCollectingSound() {
  if (_audioSource) _audioSource->Play();
}

bool RoyalCollectingController::busy() const {
  // Between two coins of one emission there may be none in flight, so a running emission counts as
  // busy by itself.
  if (emitting_ > 0) return true;
  for (auto& item : _itemList)
    if (item && item->_animationRunning && item->gameObject().activeInHierarchy()) return true;
  return false;
}

void RoyalCollectingController::StopCollecting() {
  // The emission stops first, so no new coin can start while the loop below halts those in flight.
  StopAllCoroutines();
  emitting_ = 0;
  for (auto& item : _itemList) {
    if (!item || !item->_animationRunning) continue;
    item->StopAllCoroutines();
    item->_animationRunning = false;
    if (item->_image) item->_image->setEnabled(false);
  }
}

host::Routine RoyalCollectingController::PopItems(int quantity) {
  // Counts this emission while it runs; the frame may outlive the controller.
  struct Emitting {
    host::Ref<RoyalCollectingController> owner;
    explicit Emitting(RoyalCollectingController* c) : owner(c) { ++c->emitting_; }
    // The floor of 0 covers a routine frame destroyed after OnDisable or StopCollecting has
    // already zeroed the count.
    ~Emitting() {
      if (auto* c = owner.get()) c->emitting_ = std::max(0, c->emitting_ - 1);
    }
  } emitting(this);
  for (int i = 0; i < quantity; ++i) {
    RoyalCollectingAnimation* coin = nullptr;
    // Coin i is reused if it is idle; otherwise a new one is appended. With three coins of which
    // number 1 is flying, a quantity of 3 reuses 0 and 2 and adds a coin at index 3.
    if (i < static_cast<int>(_itemList.size()) && _itemList[i] && !_itemList[i]->_animationRunning)
      coin = _itemList[i].get();
    if (!coin) {
      if (!itemPrefab) break;
      host::GameObject* g = host::Instantiate(itemPrefab);
      coin = g->GetComponent<RoyalCollectingAnimation>();
      if (!coin) coin = &g->AddComponent<RoyalCollectingAnimation>();
      _itemList.emplace_back(coin);
      // Limits the life of a new coin whether or not it arrives. Its slot stays in _itemList,
      // which is why readers test the reference before using it.
      host::Destroy(g, 2.2f);
    }
    coin->Initialize(itemDisplayer.get(), popPosition.get(), {0, 0, 0}, {1, 1, 1}, _playSoundMode, _expansionMode,
                     this);
    coin->StartAnimation();
    co_await waitScaledOrReal(emissionRate);
  }
}

// ---------------- target ----------------

void RoyalItemDisplayer::AddItem(int quantity) {
  _itemQuantity += quantity;
  host::Transform& t = transform();
  // Swells to 1.1 and then settles back to 1. The callback holds a reference and tests it because
  // the target may be gone when the first tween ends.
  host::Tween::Scale(t, {1.1f, 1.1f, 1.1f}, 1).setEase(host::Ease::OutElastic).onComplete([ref = host::Ref<host::Transform>(&t)] {
    if (ref) host::Tween::Scale(*ref, {1, 1, 1}, 1).setEase(host::Ease::OutBack);
  });
}
