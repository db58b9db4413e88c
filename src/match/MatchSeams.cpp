#include "match/MatchSeams.h"

#include "services/PluginCallBacksManager.h"

std::function<void(std::string_view)> MatchSeams::commentary;
std::function<void(bool)> MatchSeams::hudReleaseButtons;
std::function<void()> MatchSeams::hudTutorialGoal;
std::function<void()> MatchSeams::hudShowScoreTime;
std::function<int()> MatchSeams::hudPassCount;
std::function<void(bool)> MatchSeams::hudPassButton;
std::function<void(int)> MatchSeams::goalCamera;
std::function<void(host::GameObject&)> MatchSeams::chooseHeaderCandidate;

void MatchSeams::say(std::string_view cue) {
  PluginCallBacksManager* receiver = PluginCallBacksManager::instance.get();
  if (receiver && receiver->isCommentaryOn && commentary) commentary(cue);
}

void MatchSeams::ResetStatics() {
  commentary = nullptr;
  hudReleaseButtons = nullptr;
  hudTutorialGoal = nullptr;
  hudShowScoreTime = nullptr;
  hudPassCount = nullptr;
  hudPassButton = nullptr;
  goalCamera = nullptr;
  chooseHeaderCandidate = nullptr;
}
