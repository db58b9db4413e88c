#include "match/MatchSeams.h"

std::function<void(host::GameObject&, bool)> MatchSeams::restKeeper;
std::function<void(bool)> MatchSeams::hudMatchStart;
std::function<void()> MatchSeams::hudTutorialStep;
std::function<void()> MatchSeams::hudTutorialKickOff;
std::function<void(std::string_view, float)> MatchSeams::showNotice;
std::function<int()> MatchSeams::clockMinutes;
std::function<void(host::Transform*)> MatchSeams::setLaunchTarget;
std::function<void(std::string_view)> MatchSeams::commentary;

void MatchSeams::ResetStatics() {
  restKeeper = nullptr;
  hudMatchStart = nullptr;
  hudTutorialStep = nullptr;
  hudTutorialKickOff = nullptr;
  showNotice = nullptr;
  clockMinutes = nullptr;
  setLaunchTarget = nullptr;
  commentary = nullptr;
}
