#include "host/replay/replay_recorder.h"

#include <algorithm>

#include "host/engine.h"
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

class ReplayService : public EngineService {
 public:
  ReplayService() {
    Engine::current().addHook(Phase::EndOfFrame, [this] { endOfFrame(); });
  }

  void begin(const std::vector<GameObject*>& objects) {
    stopPlayback();
    clear();
    for (GameObject* g : objects)
      if (g && g->alive()) objects_.emplace_back(g);
    recording_ = true;
    start_ = Time::timeAsDouble();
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
            b->setIsKinematic(true);
          }
        }
        saved_.push_back(sv);
      }
    }
    replaying_ = true;
    startFrame_ = Time::frameCount();
    playTime_ = 0;
    apply(0);
  }
  void stopPlayback() {
    if (!replaying_) return;
    replaying_ = false;
    for (size_t i = 0; i < objects_.size() && i < saved_.size(); ++i)
      if (GameObject* g = objects_[i].get()) {
        const Saved& sv = saved_[i];
        g->transform().SetPositionAndRotation(sv.position, sv.rotation);
        g->SetActive(sv.active);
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
  double playTime_ = 0;
  std::vector<float> times_;

 private:
  void clear() {
    objects_.clear();
    times_.clear();
    samples_.clear();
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
    float t = static_cast<float>(Time::timeAsDouble() - start_);
    if (!times_.empty() && !(t > times_.back())) return;  // no scaled time passed since the last sample
    times_.push_back(t);
    for (auto& r : objects_) {
      GameObject* g = r.get();
      samples_.push_back(g ? Sample{g->transform().position(), g->transform().rotation(), g->activeSelf()}
                           : Sample{});
    }
  }

  void apply(double t) {
    if (times_.empty()) return;
    const size_t n = objects_.size();
    // The sample at or before t, and how far t lies towards the next one.
    size_t i = static_cast<size_t>(std::upper_bound(times_.begin(), times_.end(), static_cast<float>(t)) -
                                   times_.begin());
    i = i == 0 ? 0 : i - 1;
    size_t j = std::min(i + 1, times_.size() - 1);
    float span = times_[j] - times_[i];
    float a = span > 0 ? mathf::Clamp01(static_cast<float>((t - times_[i]) / span)) : 0.f;
    for (size_t k = 0; k < n; ++k) {
      GameObject* g = objects_[k].get();
      if (!g) continue;
      const Sample& s0 = samples_[i * n + k];
      const Sample& s1 = samples_[j * n + k];
      g->transform().SetPositionAndRotation(Vector3::Lerp(s0.position, s1.position, a),
                                            Quaternion::Slerp(s0.rotation, s1.rotation, a));
      if (g->activeSelf() != s0.active) g->SetActive(s0.active);
    }
  }

  std::vector<Ref<GameObject>> objects_;
  std::vector<Sample> samples_;  // per sample time, one per object in order
  std::vector<Saved> saved_;
  double start_ = 0;
  long long startFrame_ = 0;
};

ReplayService& service() { return Engine::current().service<ReplayService>(); }

}  // namespace

void ReplayRecorder::BeginRecording() {
  std::vector<GameObject*> objects;
  Engine::current().forEachLiveObject([&](GameObject& g) {
    if (g.GetComponent<ReplayTarget>()) objects.push_back(&g);
  });
  service().begin(objects);
}
void ReplayRecorder::BeginRecording(const std::vector<GameObject*>& objects) { service().begin(objects); }
void ReplayRecorder::StopRecording() { service().stopRecording(); }
void ReplayRecorder::DiscardRecording() { service().discard(); }
bool ReplayRecorder::IsRecording() { return service().recording_; }
void ReplayRecorder::BeginPlayback() { service().beginPlayback(); }
void ReplayRecorder::StopPlayback() { service().stopPlayback(); }
bool ReplayRecorder::IsReplaying() { return service().replaying_; }
float ReplayRecorder::RecordingLength() {
  auto& s = service();
  return s.times_.empty() ? 0.f : s.times_.back() - s.times_.front();
}
float ReplayRecorder::PlaybackTime() { return static_cast<float>(service().playTime_); }
int ReplayRecorder::SampleCount() { return static_cast<int>(service().times_.size()); }

}  // namespace host
