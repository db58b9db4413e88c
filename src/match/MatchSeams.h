// Calls from the match into parts that answer them from elsewhere: the in-match HUD, the goal
// cameras, the footballer's header choice and the commentary. Each is empty
// until the part that answers it sets it; the match skips an empty one.
#pragma once

#include <functional>
#include <string_view>

namespace host {
class GameObject;
class Transform;
}  // namespace host

struct MatchSeams {
  // A commentary cue by its state name ("start", "lastMinutes").
  static std::function<void(std::string_view cue)> commentary;

  // The HUD's sprint button released, and with allButtons its pass and kick buttons too.
  static std::function<void(bool allButtons)> hudReleaseButtons;
  // A goal in the controls tutorial: its completion text, shoot hint and kick pointer hidden.
  static std::function<void()> hudTutorialGoal;
  // The tutorial is over: the score bar, the clock and the sprint button shown.
  static std::function<void()> hudShowScoreTime;
  // The tutorial's count of passes, and the HUD's pass button shown or hidden.
  static std::function<int()> hudPassCount;
  static std::function<void(bool shown)> hudPassButton;
  // The goal camera the replay starts with (1 or 2).
  static std::function<void(int camera)> goalCamera;
  // A corner taker picks the team-mate to head his cross.
  static std::function<void(host::GameObject& taker)> chooseHeaderCandidate;

  // A commentary cue, when the commentary switch is on.
  static void say(std::string_view cue);

  // Every seam empty (tests).
  static void ResetStatics();
};
