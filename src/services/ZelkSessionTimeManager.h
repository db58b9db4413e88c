// Play-time milestones (2, 5, 10, ... 50 minutes of real time since the program started), each
// sent once per run, and the launch counter "SessionCount".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/behaviour.h"

// Holds the data of a component that tracks play time against a list of minute marks. Each entry
// pairs a number of minutes with an enum value and a done flag, beside an index into the list and
// the time as float fields. The engine drives it through Awake() and Update(), and a private
// coroutine is declared next to them for the Routine setting.
class ZelkSessionTimeManager : public host::Behaviour {
 public:
  enum class SessionTimeMethods : int32_t { Routine = 0, EveryFrame = 1 };
  // Numbered in order from 0. From Session_5_Minutes on, the value times five gives the minutes:
  // Session_15_Minutes is 3, Session_50_Plus is 10.
  enum class SessionThreshold : int32_t {
    Session_2_Minutes = 0,
    Session_5_Minutes,
    Session_10_Minutes,
    Session_15_Minutes,
    Session_20_Minutes,
    Session_25_Minutes,
    Session_30_Minutes,
    Session_35_Minutes,
    Session_40_Minutes,
    Session_45_Minutes,
    Session_50_Plus,
  };
  static const char* thresholdName(SessionThreshold t);

  struct SessionThresholdProperity {
    int SessionThreshold = 0;  // minutes
    // The int member above hides the enum of the same name inside this struct, so the enum has to
    // be written with its class in front.
    ZelkSessionTimeManager::SessionThreshold thresholdsState = ZelkSessionTimeManager::SessionThreshold::Session_2_Minutes;
    bool isDone = false;
  };

  SessionTimeMethods sessionTimeMethod = SessionTimeMethods::Routine;
  int maxSessionThreshold = 50;
  std::vector<SessionThresholdProperity> sessionThresholds;
  int currentThresholdIndex = 0;
  bool startSession = false;
  float sessionTime = 0, sessionMinutes = 0, sessionSeconds = 0;

  void Awake() override;
  void Update() override;

  static int GetSessionCount();
  void SetSessioncCount();
  void BeginSession();
  void CalculateSession();
  void SendAnalytics(const std::string& eventName);

 private:
  host::Routine sessionRoutine();
};
