#include "host/timeline.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"

namespace host {

namespace {
// Frame times summed in float arithmetic fall a hair short of the same sum written as a
// constant; this much of a second counts as reached.
constexpr double kTimeSlack = 1e-5;
}  // namespace

ActivationTrack& TimelinePlayer::addActivation(GameObject& target, double start, double end) {
  for (auto& t : tracks)
    if (t.target.get() == &target) {
      t.clips.push_back({start, end});
      return t;
    }
  tracks.push_back(ActivationTrack{&target, {{start, end}}, ActivationTrack::PostPlayback::LeaveAsIs});
  return tracks.back();
}

void TimelinePlayer::Awake() {
  if (playOnAwake) Play();
}

void TimelinePlayer::Play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Stopped) {
    time_ = 0;
    initial_.clear();
    for (auto& t : tracks) initial_.push_back(t.target && t.target->activeSelf());
  }
  state_ = State::Playing;
  evaluate(false);
  if (duration <= 0) finish();
}

void TimelinePlayer::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void TimelinePlayer::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void TimelinePlayer::Stop() {
  if (state_ == State::Stopped) return;
  finish();
}

void TimelinePlayer::setTime(double t) {
  if (std::isnan(t)) return;
  time_ = std::clamp(t, 0.0, std::max(0.0, duration));
  if (state_ != State::Stopped) evaluate(false);
}

void TimelinePlayer::Update() {
  if (state_ != State::Playing) return;
  time_ += Time::deltaTime();
  if (time_ + kTimeSlack >= duration) {
    time_ = duration;
    evaluate(true);
    finish();
    return;
  }
  evaluate(false);
}

void TimelinePlayer::evaluate(bool atEnd) {
  // By index, reading a track before its activation: an activation may run code that changes the
  // tracks, and a copy each frame would allocate.
  const size_t count = tracks.size();
  for (size_t i = 0; i < count && i < tracks.size(); ++i) {
    const ActivationTrack& track = tracks[i];
    GameObject* g = track.target.get();
    if (!g) continue;
    bool on = false;
    for (auto& c : track.clips) {
      bool started = time_ + kTimeSlack >= c.start;
      bool before = time_ + kTimeSlack < c.end || (atEnd && time_ <= c.end + kTimeSlack);
      if (started && before) on = true;
    }
    if (g->activeSelf() != on) g->SetActive(on);  // track may be gone from here on
    if (state_ != State::Playing && state_ != State::Paused) return;  // stopped from an activation
  }
}

void TimelinePlayer::finish() {
  state_ = State::Stopped;
  time_ = 0;
  auto snapshot = tracks;
  auto initial = initial_;
  for (size_t i = 0; i < snapshot.size(); ++i) {
    GameObject* g = snapshot[i].target.get();
    if (!g) continue;
    using P = ActivationTrack::PostPlayback;
    switch (snapshot[i].postPlayback) {
      case P::LeaveAsIs: break;
      case P::Active: g->SetActive(true); break;
      case P::Inactive: g->SetActive(false); break;
      case P::Revert:
        if (i < initial.size()) g->SetActive(initial[i]);
        break;
    }
  }
  stopped.raise(*this);
}

}  // namespace host
