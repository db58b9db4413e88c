// Fresh game state for every test: statics, preference store, random source and log.
#pragma once

#include <gtest/gtest.h>

#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "state/GameState.h"

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { fresh(); }
  static void fresh() {
    GameState::ResetStatics();
    host::Prefs::reset();
    host::Random::clearScript();
    host::Random::InitState(1);
    host::Log::clear();
  }
};
