// Calls from the match core into match parts that answer them from elsewhere: the keepers, the
// in-match HUD, the match clock, the ball launcher and the commentary. Each
// is empty until the part that answers it sets it; the core skips an empty one.
#pragma once

#include <functional>
#include <string_view>

namespace host {
class GameObject;
class Transform;
}  // namespace host

struct MatchSeams {
  // A keeper to rest: at his start spot (the kick-off preparation) or where he stands.
  static std::function<void(host::GameObject& keeper, bool atStartSpot)> restKeeper;
  // The HUD at the start of the match: the controls tutorial's prompts, or the normal controls.
  static std::function<void(bool tutorial)> hudMatchStart;
  // Every step of the tutorial kick-off: the kick and sprint buttons hidden.
  static std::function<void()> hudTutorialStep;
  // The tutorial kick-off has been taken: its start prompt hidden.
  static std::function<void()> hudTutorialKickOff;
  // A short notice on the HUD for that many seconds.
  static std::function<void(std::string_view text, float seconds)> showNotice;
  // The minute the match clock shows (unset: the published match minute).
  static std::function<int()> clockMinutes;
  // The ball launcher's landing target.
  static std::function<void(host::Transform* target)> setLaunchTarget;
  // A commentary cue by its state name ("start", "lastMinutes").
  static std::function<void(std::string_view cue)> commentary;

  // Every seam empty (tests).
  static void ResetStatics();
};
