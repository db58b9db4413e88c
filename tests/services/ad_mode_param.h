// The ad stand-in's mode as a test parameter, shown and named by the mode.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/services/ad_mediation.h"

namespace testutil {

struct AdMode {
  host::AdStandInMode mode;
  operator host::AdStandInMode() const { return mode; }
};

inline const char* nameOf(AdMode m) {
  switch (m.mode) {
    case host::AdStandInMode::None: return "None";
    case host::AdStandInMode::Grant: return "Grant";
    case host::AdStandInMode::Skip: return "Skip";
  }
  return "Unknown";
}
inline void PrintTo(AdMode m, std::ostream* os) { *os << nameOf(m); }
inline std::string adModeName(const ::testing::TestParamInfo<AdMode>& info) { return nameOf(info.param); }

}  // namespace testutil
