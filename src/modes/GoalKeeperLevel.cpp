/*
 * Applies a difficulty row to the free-kick keeper: setLevel hands the dive factor to the keeper
 * and the reach to its fly component, swaps both animator controllers, then raises
 * EventChangeLevel. The animators are fetched in Start, and a level set before they are found
 * swaps no controller.
 */
#include "modes/GoalKeeperLevel.h"

#include "host/log.h"
#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/GoalKeeperInFlickSoccer.h"

host::Ref<GoalKeeperLevel> GoalKeeperLevel::share;
host::Event<LevelGK, int> GoalKeeperLevel::EventChangeLevel;

void GoalKeeperLevel::Awake() {
  share = this;
  _responsive = 1;
  _moveSpeed = 1;
  _flyDistance = 0.5f;
  _level = 0;
}

void GoalKeeperLevel::Start() {
  if (GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get()) _animator = keeper->_animator;
  if (GoalKeeperClone* clone = GoalKeeperClone::share.get()) _animatorClone = clone->GetComponent<host::Animator>();
}

void GoalKeeperLevel::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

float GoalKeeperLevel::delayFactorFor(int level) { return level == 0 ? 0.3f : level == 1 ? 0.7f : 1.0f; }

void GoalKeeperLevel::setLevel(int level) {
  const int count = static_cast<int>(_levels.size());
  if (level < 0 || level >= count) {
    host::Log::Warning(host::str("Level ", level, " excceed tha max level : ", count));
    return;
  }
  const LevelGK record = _levels[static_cast<size_t>(level)];
  // The last level is never remembered: with four levels, going 1, 3, 0 leaves _previousLevel at
  // 1.
  if (_level != count - 1) _previousLevel = _level;
  _level = level;
  if (GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get()) keeper->_delayFactor = delayFactorFor(level);
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->setFlyDistance(record._flyDistance);
  // A controller table may be shorter than _levels; a level past its end keeps the current
  // controller.
  if (level < static_cast<int>(_animatorControllers.size()) && _animator) {
    _animatorController = _animatorControllers[static_cast<size_t>(level)];
    _animator->setController(_animatorController);
  }
  if (level < static_cast<int>(_animatorControllerClones.size()) && _animatorClone) {
    _animatorControllerClone = _animatorControllerClones[static_cast<size_t>(level)];
    _animatorClone->setController(_animatorControllerClone);
  }
  // Raised last, so listeners find the new level already in place.
  if (!EventChangeLevel.empty()) EventChangeLevel.raise(record, level);
}
