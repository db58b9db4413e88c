// Calls from the match into parts that answer them from elsewhere: the goal cameras and the
// commentary. Each is empty until the part that answers it sets it; the match skips an empty one.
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

  // The goal camera the replay starts with (1 or 2).
  static std::function<void(int camera)> goalCamera;

  // A commentary cue, when the commentary switch is on.
  static void say(std::string_view cue);

  // Every seam empty (tests).
  static void ResetStatics();
};
