/*
 * Samples the pose and active flag of a list of objects into flat arrays and later writes them
 * back, blended between neighbouring samples. The static ReplayRecorder calls forward to one
 * service of the current engine, whose end-of-frame hook either records or advances playback.
 * Recording and playback exclude each other, since starting one ends the other. Playback first
 * saves the scene state of each object, and stopping it puts that state back, which must happen
 * before the object list is cleared.
 */
#include "host/replay/replay_recorder.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"

namespace host {

namespace {

struct Sample {
  Vector3 position;
  Quaternion rotation;
  bool active = true;
};

// The scene state of one recorded object when playback began.
struct Saved {
  Vector3 position;
  Quaternion rotation;
  bool active = true;
  bool hasBody = false;
  bool kinematic = false;
  Vector3 velocity, angularVelocity;
};

// objects_, saved_ and the samples of one time share the same order, so an object's index must not
// change during a recording or its playback.
class ReplayService : public EngineService {
 public:
  ReplayService() {
    // The hook captures this, so the service has to live as long as the hook can be called.
    Engine::current().addHook(Phase::EndOfFrame, [this] { endOfFrame(); });
  }

  void begin(const std::vector<GameObject*>& objects, float maxSeconds) {
    // Must come before clear(): restoring walks objects_, and with an empty list the bodies would
    // stay kinematic.
    stopPlayback();
    clear();
    for (GameObject* g : objects)
      if (g && g->alive()) objects_.emplace_back(g);
    // Zero is accepted and keeps just the newest sample; an infinite window never drops one.
    if (std::isnan(maxSeconds) || maxSeconds < 0) {
      Log::Warning(str("A replay window of ", maxSeconds, " s is no length; recording ", ReplayRecorder::kDefaultWindow,
                       " s"));
      maxSeconds = ReplayRecorder::kDefaultWindow;
    }
    maxSeconds_ = maxSeconds;
    recording_ = true;
    start_ = Time::timeAsDouble();
    // Room for two windows of 60 frames a second (the kept storage's most), made before the frames.
    const size_t frames = static_cast<size_t>(std::min(maxSeconds_, 600.f) * 2 * 60) + 8;
    // For the 30 s window this is 30 * 2 * 60 + 8 = 3608 times, and with 10 objects 36080 samples.
    times_.reserve(frames);
    samples_.reserve(frames * objects_.size());
    record();  // the scene as it is now, at time 0
  }
  void stopRecording() { recording_ = false; }
  void discard() {
    stopPlayback();
    recording_ = false;
    clear();
  }
  void beginPlayback() {
    recording_ = false;
    // A restart keeps the first saved state. Saving again would take the replayed pose and the
    // forced kinematic flag for the original ones.
    if (!replaying_) {
      saved_.clear();
      for (auto& r : objects_) {
        Saved sv;
        if (GameObject* g = r.get()) {
          sv.position = g->transform().position();
          sv.rotation = g->transform().rotation();
          sv.active = g->activeSelf();
          if (Rigidbody* b = g->GetComponent<Rigidbody>()) {
            // Bodies follow the samples during playback instead of the simulation.
            sv.hasBody = true;
            sv.kinematic = b->isKinematic();
            sv.velocity = b->velocity();
            sv.angularVelocity = b->angularVelocity();
            // Comes after the flag and velocities are read, or the saved flag would always be
            // true.
            b->setIsKinematic(true);
          }
        }
        // A vanished object still gets a default entry, which keeps the indices in step with
        // objects_.
        saved_.push_back(sv);
      }
    }
    replaying_ = true;
    startFrame_ = Time::frameCount();
    playTime_ = 0;
    // Shows the first sample at once instead of at the end of the frame.
    apply(0);
  }
  // The kept samples: [head_, times_.size()).
  size_t count() const { return times_.size() - head_; }
  float length() const { return count() == 0 ? 0.f : static_cast<float>(times_.back() - times_[head_]); }
  void stopPlayback() {
    if (!replaying_) return;
    replaying_ = false;
    for (size_t i = 0; i < objects_.size() && i < saved_.size(); ++i)
      if (GameObject* g = objects_[i].get()) {
        const Saved& sv = saved_[i];
        g->transform().SetPositionAndRotation(sv.position, sv.rotation);
        g->SetActive(sv.active);
        // A body added since playback began has no saved state and is left alone.
        if (Rigidbody* b = g->GetComponent<Rigidbody>(); b && sv.hasBody) {
          b->setIsKinematic(sv.kinematic);
          b->setVelocity(sv.velocity);
          b->setAngularVelocity(sv.angularVelocity);
        }
      }
    saved_.clear();
  }

  bool recording_ = false;
  bool replaying_ = false;
  // Seconds since the first kept sample. It runs on past the recording's end and keeps its value
  // after a stop, until the next playback resets it.
  double playTime_ = 0;
  std::vector<double> times_;  // scaled seconds since the recording began

 private:
  void clear() {
    objects_.clear();
    times_.clear();
    samples_.clear();
    head_ = 0;
  }

  void endOfFrame() {
    if (recording_) record();
    if (replaying_) {
      // Time of the frame playback began in was spent before it began.
      if (Time::frameCount() != startFrame_) playTime_ += Time::deltaTime();
      apply(playTime_);
    }
  }

  void record() {
    double t = Time::timeAsDouble() - start_;
    // Keeps times_ strictly increasing, which the binary search in apply() relies on.
    if (!times_.empty() && !(t > times_.back())) return;  // no scaled time passed since the last sample
    times_.push_back(t);
    for (auto& r : objects_) {
      GameObject* g = r.get();
      // A vanished object gets a placeholder, so that each sample time still takes exactly
      // objects_.size() entries.
      samples_.push_back(g ? Sample{g->transform().position(), g->transform().rotation(), g->activeSelf()}
                           : Sample{});
    }
    // Samples older than the window go; their storage is reused once half of it has gone.
    while (times_.size() - head_ > 1 && times_[head_] < t - maxSeconds_) ++head_;
    // With 10 times and head_ at 5, the front half is erased. No more entries are moved than are
    // dropped, so the cost per sample stays low on average. Both arrays must be cut together to
    // keep their indices matched.
    if (head_ > 0 && head_ * 2 >= times_.size()) {
      const size_t n = objects_.size();
      times_.erase(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(head_));
      samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(head_ * n));
      head_ = 0;
    }
  }

  // t: seconds from the first kept sample.
  void apply(double t) {
    if (count() == 0) return;
    const size_t n = objects_.size();
    t += times_[head_];
    // The sample at or before t, and how far t lies towards the next one.
    auto first = times_.begin() + static_cast<std::ptrdiff_t>(head_);
    // With times 0, 0.1 and 0.2 and t = 0.15, upper_bound gives 2, so i = 1, j = 2 and a = 0.5.
    // Past the end, i and j are both the last sample and a is 0, which holds the final pose.
    size_t i = static_cast<size_t>(std::upper_bound(first, times_.end(), t) - times_.begin());
    i = i <= head_ ? head_ : i - 1;
    size_t j = std::min(i + 1, times_.size() - 1);
    double span = times_[j] - times_[i];
    float a = span > 0 ? mathf::Clamp01(static_cast<float>((t - times_[i]) / span)) : 0.f;
    for (size_t k = 0; k < n; ++k) {
      GameObject* g = objects_[k].get();
      if (!g) continue;
      const Sample& s0 = samples_[i * n + k];
      const Sample& s1 = samples_[j * n + k];
      g->transform().SetPositionAndRotation(Vector3::Lerp(s0.position, s1.position, a),
                                            Quaternion::Slerp(s0.rotation, s1.rotation, a));
      // The active flag is not blended: it comes from the earlier sample and changes once the next
      // one is reached.
      if (g->activeSelf() != s0.active) g->SetActive(s0.active);
    }
  }

  std::vector<Ref<GameObject>> objects_;
  // Object k at time index i is at i * objects_.size() + k, counted from the start of the array
  // and not from head_.
  std::vector<Sample> samples_;  // per sample time, one per object in order
  std::vector<Saved> saved_;
  size_t head_ = 0;  // first kept sample
  float maxSeconds_ = ReplayRecorder::kDefaultWindow;
  double start_ = 0;
  long long startFrame_ = 0;
};

ReplayService& service() { return Engine::current().service<ReplayService>(); }

}  // namespace

void ReplayRecorder::BeginRecording(float maxSeconds) {
  std::vector<GameObject*> objects;
  // Successive targets on one object are merged. Listed twice, its body would be saved a second
  // time when already kinematic, and stopping would leave it so.
  for (ReplayTarget* t : FindObjectsOfType<ReplayTarget>(true))
    if (objects.empty() || objects.back() != &t->gameObject()) objects.push_back(&t->gameObject());
  service().begin(objects, maxSeconds);
}
void ReplayRecorder::BeginRecording(const std::vector<GameObject*>& objects, float maxSeconds) {
  service().begin(objects, maxSeconds);
}
void ReplayRecorder::StopRecording() { service().stopRecording(); }
void ReplayRecorder::DiscardRecording() { service().discard(); }
bool ReplayRecorder::IsRecording() { return service().recording_; }
void ReplayRecorder::BeginPlayback() { service().beginPlayback(); }
void ReplayRecorder::StopPlayback() { service().stopPlayback(); }
bool ReplayRecorder::IsReplaying() { return service().replaying_; }
float ReplayRecorder::RecordingLength() { return service().length(); }
float ReplayRecorder::PlaybackTime() { return static_cast<float>(service().playTime_); }
int ReplayRecorder::SampleCount() { return static_cast<int>(service().count()); }

}  // namespace host
