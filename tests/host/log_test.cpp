#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/log.h"

using namespace host;

namespace {
std::vector<std::string> texts() {
  std::vector<std::string> out;
  for (const LogLine& l : Log::lines()) out.push_back(l.text);
  return out;
}
}  // namespace

// A line of several values reads as str joins them, also when a sink writes a line of its own
// while it receives one.
TEST(Log, JoinedValuesReadAsStrJoinsThem) {
  Log::clear();
  Log::Warning("shot ", 3, " at ", 12.5f, " u/s, ", true, " ", std::string("Rossi"), ' ', 0.1);
  EXPECT_EQ(Log::lines().back().text, str("shot ", 3, " at ", 12.5f, " u/s, ", true, " ", std::string("Rossi"), ' ', 0.1));
  EXPECT_EQ(Log::lines().back().level, LogLevel::Warning);
  int sink = Log::addSink([](const LogLine& l) {
    if (l.text.rfind("goal", 0) == 0) Log::Debug("echo of ", l.text.size(), " bytes");
  });
  Log::Error("goal ", 2, "-", 1);
  Log::removeSink(sink);
  EXPECT_EQ(texts(), (std::vector<std::string>{str("shot ", 3, " at ", 12.5f, " u/s, ", true, " Rossi ", 0.1),
                                               "goal 2-1", "echo of 8 bytes"}));
}

// Only the newest lines stay, in order, however many are written.
TEST(Log, KeepsAtMostTheNewestLines) {
  Log::clear();
  Log::setKeptLines(6);
  for (int i = 0; i < 40; ++i) Log::Debug("line ", i);
  const std::vector<std::string> kept = texts();
  ASSERT_FALSE(kept.empty());
  EXPECT_LE(kept.size(), 6u);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], str("line ", 40 - kept.size() + i));
  Log::setKeptLines(2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"line 38", "line 39"}));
  Log::setKeptLines(10000);
}
