#include "host/animation/legacy_animation.h"

#include <algorithm>
#include <cmath>

#include "host/animation/animation_system.h"
#include "host/log.h"

namespace host {

void Animation::addClip(AnimationClip c) {
  if (!(c.length > 0)) {
    Log::Error(str("Animation on ", gameObject().name(), ": clip ", c.name, " needs a positive length"));
    return;
  }
  for (auto& e : c.events) e.normalizedTime = std::clamp(e.normalizedTime, 0.f, 1.f);
  std::stable_sort(c.events.begin(), c.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
  if (clip.empty()) clip = c.name;
  for (auto& existing : clips_)
    if (existing.name == c.name) {
      existing = std::move(c);
      return;
    }
  clips_.push_back(std::move(c));
}

bool Animation::hasClip(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
}

void Animation::Awake() { AnimationSystem::current().add(*this); }

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) {
      playing_ = static_cast<int>(i);
      ++playSerial_;
      time_ = 0;
      fresh_ = true;
      return true;
    }
  return false;
}

void Animation::Stop() {
  playing_ = -1;
  ++playSerial_;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ >= 0 && clips_[playing_].name == name; }

void Animation::advance(float dt) {
  if (playing_ < 0) return;
  const int index = playing_;
  const bool loop = clips_[index].loop;
  const float length = clips_[index].length;
  const float prev = time_ / length;
  time_ += dt;
  const float cur = time_ / length;
  const bool fresh = fresh_;
  fresh_ = false;
  if (!loop && cur >= 1) playing_ = -1;  // events up to the end still fire below
  const uint64_t serial = playSerial_;
  int first = loop ? static_cast<int>(std::floor(std::max(prev, 0.f))) : 0;
  int last = loop ? std::min(static_cast<int>(std::floor(cur)), first + 63) : 0;
  for (int pass = first; pass <= last; ++pass)
    // By index: a receiver may add clips.
    for (size_t k = 0; k < clips_[index].events.size(); ++k) {
      float at = static_cast<float>(pass) + clips_[index].events[k].normalizedTime;
      if (at > cur) break;
      if (at < prev || (at == prev && !fresh)) continue;
      std::string method = clips_[index].events[k].method;
      SendMessage(gameObject(), method);
      if (!alive() || !gameObject().activeInHierarchy() || playSerial_ != serial) return;
    }
}

}  // namespace host
