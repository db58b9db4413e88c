// The ad stand-in's mode as a test parameter: shown and named by the mode.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/services/ad_mediation.h"

namespace host {
inline void PrintTo(AdStandInMode mode, std::ostream* os) {
  *os << (mode == AdStandInMode::None ? "None" : mode == AdStandInMode::Grant ? "Grant" : "Skip");
}
}  // namespace host

namespace testutil {
inline std::string adModeName(const ::testing::TestParamInfo<host::AdStandInMode>& info) {
  return ::testing::PrintToString(info.param);
}
}  // namespace testutil
