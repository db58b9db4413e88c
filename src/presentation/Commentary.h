// The persistent commentary: match events ask for a line by kind; it picks one of up to four canned
// lines (never the line number it used last) into `voice` and writes it to the log.
#pragma once

#include <string>
#include <string_view>

#include "host/behaviour.h"
#include "host/routine.h"

class Commentary : public host::Behaviour {
 public:
  enum commentStates : int {
    none = 0,
    welcome = 1,
    start = 2,
    playing = 3,
    passing = 4,
    kick = 5,
    goalieKick = 6,
    corner = 7,
    header = 8,
    readyForPenalty = 9,
    penaltyGoal = 10,
    penaltyMiss = 11,
    foul = 12,
    save = 13,
    lastMinutes = 14,
    win = 15,
    loss = 16,
    draw = 17,
    goal = 18,
    replay = 19,
    snatch = 20,
    challenges = 21,
    penaltyChallenge = 22,
    challengeCompleted = 23,
  };

  // The running instance (its object persists across scene loads).
  static host::Ref<Commentary> commentary;

  int randomVoices = 0;  // 1..4: the line number chosen last
  std::string voice;     // the current line

  Commentary();
  void Start() override;

  void changeState(commentStates currentState);
  // Waits 0.3 scaled seconds.
  host::Routine comment(std::string_view voiceComment);

  // A match event's line, when the commentary switch is on and a commentary runs.
  static void Say(commentStates kind);
  // The kind's line for line number r (1..4); false for kinds without lines.
  static bool lineFor(commentStates kind, int r, std::string& out);

 private:
  std::string line_;  // the line being chosen
};
