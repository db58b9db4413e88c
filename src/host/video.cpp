/*
 * Derives playback from clock readings alone: position_ carries the seconds of earlier runs, and
 * the time since playFrom_ is added while playing, so no update per frame is needed.
 */
#include "host/video.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"

namespace host {

double VideoPlayer::now() { return Engine::current().clock().unscaledTime; }

void VideoPlayer::Prepare() {
  if (preparing_) return;
  preparing_ = true;
  preparedAt_ = now() + std::max(0.f, prepareDelay);
  texture_ = makeTexture(url.empty() ? std::string("VideoTexture") : url, width, height);
}

bool VideoPlayer::isPrepared() const { return preparing_ && now() >= preparedAt_; }

void VideoPlayer::Play() {
  if (playing_) return;
  Prepare();
  playing_ = true;
  // Played at 10 with a delay of 0.5, an unprepared video counts from 10.5.
  playFrom_ = std::max(now(), preparedAt_);
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  // Read before playing_ is cleared, since time() adds the current run only while it is set.
  position_ = time();
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  position_ = 0;
  preparing_ = false;
  texture_ = nullptr;
}

double VideoPlayer::time() const {
  double t = position_;
  if (playing_) t += std::max(0.0, now() - playFrom_);
  if (length > 0) t = isLooping ? std::fmod(t, static_cast<double>(length)) : std::min(t, static_cast<double>(length));
  return t;
}

bool VideoPlayer::isPlaying() const {
  if (!playing_ || !isPrepared()) return false;
  if (length <= 0 || isLooping) return true;
  return position_ + (now() - playFrom_) < length;
}

}  // namespace host
