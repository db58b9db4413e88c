// Calls from the match core into match parts that answer them from elsewhere: the keepers, the
// in-match HUD, the match clock, the ball launcher, the commentary and the squad name lists. Each
// is empty until the part that answers it sets it; the core skips an empty one.
#pragma once

#include <functional>
#include <string>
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
  // The name of squad place index (0 to 10) of the player's side or of the opponent; nullptr when
  // the list is not loaded.
  static std::function<const std::string*(bool opponent, int index)> squadName;

  // Every seam empty (tests).
  static void ResetStatics();
};
