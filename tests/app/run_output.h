// Checks of what a run of the executable printed, and the route several runs share into a match.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testutil {

// From the home screen through the versus screen to the pre-match panel's start of a quick match.
inline const std::string kQuickMatchToStart =
    "until QUICK MATCH 30\n"
    "click QuickMatchButton\n"
    "until KICK OFF 10\n"
    "click KickOffButton\n"
    "until SPEED 90 60\n"
    "until CONTINUE|PLAY 10\n"
    "click StartButton\n";

// Every part appears in the output, one after the other.
inline void expectInOrder(const std::string& out, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (auto& part : parts) {
    size_t found = out.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing, in order: " << part << "\n--- output:\n" << out;
    at = found + part.size();
  }
}

}  // namespace testutil
