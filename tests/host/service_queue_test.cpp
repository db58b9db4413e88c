#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/services/ad_mediation.h"
#include "host/services/service_queue.h"

TEST(ServiceQueue, ResultsArriveInALaterFrameNeverInsideTheRequest) {
  host::Engine e;
  auto& q = host::ServiceQueue::current();
  std::vector<std::string> seen;
  q.post([&] {
    seen.push_back("next");
    q.post([&] { seen.push_back("posted while delivering"); });
  });
  q.postAfter(1.0, [&] { seen.push_back("after 1 s"); });
  EXPECT_TRUE(seen.empty());
  e.step(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"next"}));
  // Half of the 1 s delay is still left here. The next 0.5 s step uses it up although game time
  // stands still, because the queue counts real time.
  host::Time::setTimeScale(0);  // real time still passes
  e.step(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"next", "posted while delivering", "after 1 s"}));
}

TEST(ServiceQueue, StandInModesParse) {
  host::AdStandInMode m{};
  for (auto [text, want] : {std::pair{"none", host::AdStandInMode::None}, std::pair{"grant", host::AdStandInMode::Grant},
                            std::pair{"skip", host::AdStandInMode::Skip}}) {
    EXPECT_TRUE(host::parseAdStandInMode(text, m));
    EXPECT_EQ(m, want);
  }
  EXPECT_FALSE(host::parseAdStandInMode("Grant", m));
  EXPECT_FALSE(host::parseAdStandInMode("", m));
}
