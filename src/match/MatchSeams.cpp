#include "match/MatchSeams.h"

#include "services/PluginCallBacksManager.h"

std::function<void(std::string_view)> MatchSeams::commentary;
std::function<void(int)> MatchSeams::goalCamera;

void MatchSeams::say(std::string_view cue) {
  PluginCallBacksManager* receiver = PluginCallBacksManager::instance.get();
  if (receiver && receiver->isCommentaryOn && commentary) commentary(cue);
}

void MatchSeams::ResetStatics() {
  commentary = nullptr;
  goalCamera = nullptr;
}
