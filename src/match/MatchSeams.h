// Calls from the match into parts that answer them from elsewhere: the goal cameras. Each is empty
// until the part that answers it sets it; the match skips an empty one.
#pragma once

#include <functional>
#include <string_view>

namespace host {
class GameObject;
class Transform;
}  // namespace host

struct MatchSeams {
  // The goal camera the replay starts with (1 or 2).
  static std::function<void(int camera)> goalCamera;

  // Every seam empty (tests).
  static void ResetStatics();
};
