/*
 * Checks easing curves and the tweens that use them to move, scale, rotate, shake and fill objects
 * over engine time. A test starts a tween, sets its options by chaining calls, runs frames of
 * known length and compares the target's value with one worked out from the elapsed time.
 * Completion counters show whether a tween ended by itself or was killed. Steps of 0.25 s are
 * common because they add up exactly in floating point, so a tween ends on a predictable frame.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/random.h"
#include "host/tween.h"
#include "host/ui/image.h"

using namespace host;

namespace {
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Tween, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsByName) {
  // The cast relies on the Ease values running from 0 to kEaseCount - 1 without gaps. A new ease
  // is covered once the count includes it.
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(easeName(e));
    EXPECT_EQ(evaluateEase(e, 0), 0.f);
    EXPECT_EQ(evaluateEase(e, 1), 1.f);
    // Times outside 0 to 1 are clamped before the curve is used, so a late frame can't carry a
    // value past its end.
    EXPECT_EQ(evaluateEase(e, -0.5f), 0.f);
    EXPECT_EQ(evaluateEase(e, 1.5f), 1.f);
    EXPECT_EQ(easeFromName(easeName(e)), e);
  }
  // Names are matched without regard to case and may carry an "ease" prefix. Unknown names give an
  // empty result, not a default.
  EXPECT_EQ(easeFromName("easeOutBounce"), Ease::OutBounce);
  EXPECT_EQ(easeFromName("inoutsine"), Ease::InOutSine);
  EXPECT_FALSE(easeFromName("Wobble").has_value());
  EXPECT_EQ(loopTypeFromName("pingPong"), LoopType::Yoyo);
  EXPECT_EQ(loopTypeFromName("loop"), LoopType::Restart);
  EXPECT_EQ(loopTypeFromName("none"), LoopType::Once);
}

TEST(Tween, EaseMidpoints) {
  struct Case {
    Ease ease;
    float t, want;
  };
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InOutCubic at 0.75 is 1 - 4 * 0.25^3 =
  // 0.9375. An In curve mirrors its Out curve: InBounce at 0.5 is 1 - 0.765625. The Back and
  // Elastic curves leave the range 0 to 1 on the way, so callers can't assume that range.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(easeName(c.ease));
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.want, 1e-5);
  }
}

TEST(Tween, MoveEndsExactlyOnTargetAndCompletesOnce) {
  for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutSine}) {
    SCOPED_TRACE(easeName(ease));
    Engine e;
    GameObject* g = GameObject::Create("Coin");
    g->transform().setPosition({1, 2, 3});
    int done = 0;
    Tween::Move(g->transform(), {5, -2, 7}, 1.0f).setEase(ease).onComplete([&] { ++done; });
    e.runFrames(3, 0.25);
    EXPECT_EQ(done, 0);
    e.runFrames(1, 0.25);
    // Compared exactly, not within a tolerance: the last frame must land on the target itself,
    // even for curves that overshoot it.
    EXPECT_EQ(g->transform().position(), Vector3(5, -2, 7));
    EXPECT_EQ(done, 1);
    // Another second of frames shows that a finished tween is gone and can't call back again.
    e.runFrames(4, 0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::count(), 0);
  }
}

TEST(Tween, LoopsDelayAndTimeMode) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    float delay;
    bool unscaled;
    float timeScale;
    int frames;  // of 0.25 s
    float want;  // x after the frames (from 0 towards 4, linear, 1 s a loop)
    bool completed;
  };
  // Time past the delay picks the loop and the place in it. Restart after 5 frames is 1.25 s, a
  // quarter into loop two, so x is 1. Yoyo after 6 frames is half way back, so x is 2. An even
  // number of yoyo loops ends at the start, an odd number on the target. The endless one at 10.25
  // s is in its eleventh loop, which runs forward, so x is 1.
  const Case cases[] = {
      {"once, half way", 1, LoopType::Once, 0, false, 1, 2, 2, false},
      {"restart, second loop", 3, LoopType::Restart, 0, false, 1, 5, 1, false},
      {"restart ends on the target", 2, LoopType::Restart, 0, false, 1, 8, 4, true},
      {"yoyo runs back", 2, LoopType::Yoyo, 0, false, 1, 6, 2, false},
      {"yoyo of two ends at the start", 2, LoopType::Yoyo, 0, false, 1, 8, 0, true},
      {"yoyo of three ends on the target", 3, LoopType::Yoyo, 0, false, 1, 12, 4, true},
      {"endless never completes", -1, LoopType::Yoyo, 0, false, 1, 41, 1, false},
      {"delay holds the start", 1, LoopType::Once, 0.5f, false, 1, 3, 1, false},
      {"scaled time at scale 0 stands still", 1, LoopType::Once, 0, false, 0, 8, 0, false},
      {"unscaled time at scale 0 runs", 1, LoopType::Once, 0, true, 0, 4, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    e.setTimeScale(c.timeScale);
    GameObject* g = GameObject::Create("Box");
    bool done = false;
    Tween::Move(g->transform(), {4, 0, 0}, 1.0f, true)
        .setEase(Ease::Linear)
        .setLoops(c.loops, c.type)
        .setDelay(c.delay)
        .setUnscaled(c.unscaled)
        .onComplete([&] { done = true; });
    e.runFrames(c.frames, 0.25);
    EXPECT_NEAR(g->transform().localPosition().x, c.want, 1e-4);
    EXPECT_EQ(done, c.completed);
  }
}

TEST(Tween, StartsFromTheValueWhenTheDelayEnds) {
  Engine e;
  GameObject* g = GameObject::Create("Box");
  Tween::Scale(g->transform(), {2, 2, 2}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  e.runFrames(1, 0.25);
  // Changed while the delay is still running. The tween must read its start value when the delay
  // ends, so half way from 0 to 2 is 1.
  g->transform().setLocalScale({0, 0, 0});
  e.runFrames(3, 0.25);  // half way: 0.5 s past the delay
  expectNear(g->transform().localScale(), {1, 1, 1});
}

TEST(Tween, RotateTakesTheShorterWayPerAxis) {
  Engine e;
  GameObject* g = GameObject::Create("Flag");
  g->transform().setLocalEulerAngles({0, 350, 0});
  Tween::Rotate(g->transform(), {0, 10, 0}, 1.0f, true).setEase(Ease::Linear);
  e.runFrames(2, 0.25);
  // From 350 to 10 the short way is +20 through 360, so half way reads as 0. The long way round
  // would pass 180 instead.
  EXPECT_NEAR(g->transform().localEulerAngles().y, 0, 1e-3);
  e.runFrames(2, 0.25);
  EXPECT_NEAR(g->transform().localEulerAngles().y, 10, 1e-3);
}

TEST(Tween, DiesWithItsTargetWithoutCompleting) {
  struct Holder : Behaviour {
    float fill = 0;
  };
  Engine e;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Holder& h = b->AddComponent<Holder>();
  int done = 0;
  Tween::Move(a->transform(), {1, 1, 1}, 1.0f).onComplete([&] { ++done; });
  // The component is the target that ties this tween's life to it. Getter and setter both reach
  // into it, so neither may run once it is destroyed.
  Tween value = Tween::Value(&h, [&] { return h.fill; }, [&](float v) { h.fill = v; }, 1.0f, 1.0f)
                    .onComplete([&] { ++done; });
  e.runFrames(2, 0.25);
  Destroy(a);
  Destroy(&h);
  // One tween loses its whole object, the other just its component. Both are gone at once, without
  // waiting for a frame.
  EXPECT_EQ(Tween::count(), 0);
  EXPECT_FALSE(value.isActive());
  e.runFrames(8, 0.25);
  EXPECT_EQ(done, 0);
}

TEST(Tween, KillByTargetAndKillAll) {
  Engine e;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  int done = 0;
  Tween::Move(a->transform(), {1, 0, 0}, 1.0f).onComplete([&] { ++done; });
  Tween::Scale(a->transform(), {3, 3, 3}, 1.0f).onComplete([&] { ++done; });
  Tween::Move(b->transform(), {0, 2, 0}, 1.0f).setLoops(-1).onComplete([&] { ++done; });
  e.runFrames(2, 0.25);
  EXPECT_TRUE(Tween::IsTweening(*a));

  // Only the two tweens on A are counted and finished; B's endless one runs on.
  EXPECT_EQ(Tween::Kill(*a, true), 2);  // completes: jumps to the end values
  EXPECT_EQ(a->transform().position(), Vector3(1, 0, 0));
  EXPECT_EQ(a->transform().localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Tween::IsTweening(*a));

  EXPECT_EQ(Tween::KillAll(), 1);
  EXPECT_EQ(done, 2) << "a plain kill makes no completion call";
  // Remembers where the kill left the object, part of the way to its target, to show that later
  // frames don't move it.
  Vector3 p = b->transform().position();
  e.runFrames(4, 0.25);
  EXPECT_EQ(b->transform().position(), p);
}

TEST(Tween, CompletionMayStartAndKillTweens) {
  Engine e;
  GameObject* g = GameObject::Create("Star");
  std::vector<std::string> seen;
  Tween::Scale(g->transform(), {1.1f, 1.1f, 1.1f}, 0.5f).onComplete([&] {
    seen.push_back("up");
    // Runs while the engine is delivering a completion, so the set of tweens shrinks and grows in
    // the middle of an update. The 5 s move must go, and the new scale tween must survive, which
    // leaves a count of 1.
    Tween::KillAll();
    Tween::Scale(g->transform(), {1, 1, 1}, 0.5f).setEase(Ease::OutBack).onComplete([&] { seen.push_back("down"); });
  });
  Tween::Move(g->transform(), {0, 5, 0}, 5.0f);
  e.runFrames(2, 0.25);
  EXPECT_EQ(seen, std::vector<std::string>{"up"});
  EXPECT_EQ(Tween::count(), 1);
  e.runFrames(2, 0.25);
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "down"}));
  EXPECT_EQ(g->transform().localScale(), Vector3(1, 1, 1));
}

TEST(Tween, ShakeStaysWithinStrengthAndReturnsHome) {
  Engine e;
  // A fixed seed gives the same shake on each run, so the check that it moved can't fail by
  // chance.
  Random::InitState(7);
  GameObject* g = GameObject::Create("Button");
  g->transform().setLocalScale({1, 1, 1});
  g->transform().setPosition({3, 0, 0});
  Tween::ShakeScale(g->transform(), 1.0f, {0.1f, 0.1f, 0.1f}, 5, 60, true);
  Tween::ShakePosition(g->transform(), 1.0f, {0.3f, 1.0f, 0}, 10, 90, false);
  bool moved = false;
  // 19 steps of 0.05 s stop at 0.95 s, just before the shakes end, so the limits are checked while
  // both still run.
  for (int i = 0; i < 19; ++i) {
    e.step(0.05);
    Vector3 s = g->transform().localScale() - Vector3(1, 1, 1);
    Vector3 p = g->transform().position() - Vector3(3, 0, 0);
    EXPECT_LE(std::fabs(s.x), 0.1f + 1e-5f);
    EXPECT_LE(std::fabs(p.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(p.y), 1.0f + 1e-5f);
    // An axis with strength 0 must not move at all, hence the exact comparison.
    EXPECT_EQ(p.z, 0);
    // Asks for an offset of more than 0.01 at least once. Without it, a shake that did nothing
    // would pass the limits.
    if (p.sqrMagnitude() > 1e-4f) moved = true;
  }
  EXPECT_TRUE(moved);
  e.run(0.2, 0.05);
  EXPECT_EQ(g->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(g->transform().position(), Vector3(3, 0, 0));
}

TEST(Tween, ImageFillOnUnscaledTimeWhilePaused) {
  Engine e;
  e.setTimeScale(0);
  auto& img = GameObject::Create("Countdown")->AddComponent<Image>();
  img.setFillAmount(0);
  int done = 0;
  Tween::Fill(img, 1, 1.2f).setEase(Ease::Linear).setUnscaled().onComplete([&] { ++done; });
  e.runFrames(3, 0.2);
  // 3 frames of 0.2 s are half of 1.2 s, counted in unscaled time because the time scale is 0.
  EXPECT_NEAR(img.fillAmount(), 0.5f, 1e-5);
  e.runFrames(3, 0.2);
  EXPECT_EQ(img.fillAmount(), 1.f);
  EXPECT_EQ(done, 1);
  Tween::Fill(img, 0, 1).setEase(Ease::InBack);  // the overshoot past the start stays clamped
  e.runFrames(1, 0.2);
  EXPECT_EQ(img.fillAmount(), 1.f);
  // Killing by game object also ends tweens whose target is one of its components.
  Tween::Kill(img.gameObject());
  EXPECT_FALSE(Tween::IsTweening(img));
}

TEST(Tween, EndsOnTheFrameThatReachesItsDuration) {
  Engine e;
  GameObject* g = GameObject::Create("Coin");
  bool done = false;
  Tween::Move(g->transform(), {1, 0, 0}, 0.5f).setDelay(0.2f).onComplete([&] { done = true; });
  // Delay and duration make 0.7 s, which is 42 default frames of 1/60 s. Rounding in the summed
  // time must not push completion to frame 43.
  e.runFrames(41);
  EXPECT_FALSE(done);
  e.runFrames(1);
  EXPECT_TRUE(done);
}
