/*
 * Keeps the woken animators and legacy animations in two lists sorted by instance id, and advances
 * them from a hook in the engine's animation phase. References that no longer resolve are skipped
 * and marked during the update, and swept from both lists at its end.
 */
#include "host/animation/animation_system.h"

#include <algorithm>

#include "host/animation/animator.h"
#include "host/animation/legacy_animation.h"

namespace host {

AnimationSystem::AnimationSystem() {
  Engine::current().addHook(Phase::Animation, [this] { update(Time::deltaTime()); });
}

namespace {
template <class T>
void insertOrdered(std::vector<Ref<T>>& list, T& item) {
  Ref<T> r(&item);
  for (auto& existing : list)
    if (existing == r) return;
  // Creation order: instance ids grow with creation.
  auto pos = std::upper_bound(list.begin(), list.end(), r,
                              [](const Ref<T>& a, const Ref<T>& b) { return a.id() < b.id(); });
  list.insert(pos, r);
}

template <class T>
void updateAll(std::vector<Ref<T>>& list, float dt, bool& dirty) {
  // Index loop: an update may wake new components, which join the list.
  for (size_t i = 0; i < list.size(); ++i) {
    T* a = list[i].get();
    if (!a) {
      dirty = true;
      continue;
    }
    if (a->isActiveAndEnabled()) a->advance(dt);
  }
}
}  // namespace

void AnimationSystem::add(Animator& a) { insertOrdered(animators_, a); }
void AnimationSystem::add(Animation& a) { insertOrdered(animations_, a); }

void AnimationSystem::update(float dt) {
  updateAll(animators_, dt, dirty_);
  updateAll(animations_, dt, dirty_);
  // Erasing waits until both loops are done: removing an entry inside a loop would shift the
  // following ones under its index.
  if (dirty_) {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
    dirty_ = false;
  }
}

}  // namespace host
