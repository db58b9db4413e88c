/*
 * Steps an engine through fixed frames of 0.25 seconds to check when a video player becomes ready,
 * how its clock runs, and how it pauses, ends and stops.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/video.h"

using namespace host;

TEST(Video, PreparesAfterItsDelayAndPlaysOnRealTime) {
  Engine e;
  auto& v = GameObject::Create("Splash")->AddComponent<VideoPlayer>();
  v.url = "splash";
  v.prepareDelay = 0.5f;
  v.length = 2;
  v.Prepare();
  EXPECT_FALSE(v.isPrepared());
  EXPECT_EQ(v.texture(), nullptr);
  e.runFrames(1, 0.25);
  EXPECT_FALSE(v.isPrepared());
  // 0.25 + 0.25 reaches the delay of 0.5.
  e.runFrames(1, 0.25);
  ASSERT_TRUE(v.isPrepared());
  EXPECT_EQ(v.texture()->name, "splash");

  // Game time stands still from here, yet four frames still add a full second of video.
  e.setTimeScale(0);
  v.Play();
  e.runFrames(4, 0.25);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_DOUBLE_EQ(v.time(), 1.0);
  v.Pause();
  e.runFrames(4, 0.25);
  EXPECT_FALSE(v.isPlaying());
  EXPECT_DOUBLE_EQ(v.time(), 1.0);
  v.Play();
  // 1.0 + 5 * 0.25 would be 2.25; the time stops at the length of 2.
  e.runFrames(5, 0.25);
  EXPECT_FALSE(v.isPlaying()) << "ends with its length";
  EXPECT_DOUBLE_EQ(v.time(), 2.0);
}

TEST(Video, PlayBeforePrepareStartsOncePrepared) {
  Engine e;
  auto& v = GameObject::Create("Splash")->AddComponent<VideoPlayer>();
  v.prepareDelay = 1;
  v.Play();
  e.runFrames(2, 0.25);
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(v.time(), 0);
  // Five frames make 1.25 seconds: one for preparing, the remaining 0.25 played.
  e.runFrames(3, 0.25);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_DOUBLE_EQ(v.time(), 0.25);
  v.Stop();
  EXPECT_FALSE(v.isPrepared());
  EXPECT_EQ(v.time(), 0);
}
