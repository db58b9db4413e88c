/*
 * Looks up levels in the list held by the menu factory and checks the stored choice before a game
 * mode uses it. current() takes the stored index through at() and then compares the level's kind;
 * either failure is logged and gives nullptr. Nothing is cached, so a lookup follows whatever list
 * the factory holds at that moment.
 */
#include "shell/ChallengeLadder.h"

#include "host/log.h"
#include "modes/PenaltyLevel.h"
#include "shell/InstantiateMenuManager.h"
#include "state/GameConstants.h"

namespace ChallengeLadder {

namespace {
const char* kindName(MayhemLevel::MayhemType k) {
  switch (k) {
    case MayhemLevel::MayhemType::Training: return "drill";
    case MayhemLevel::MayhemType::Match: return "match challenge";
    case MayhemLevel::MayhemType::Penalty: return "penalty challenge";
  }
  return "level";
}
}  // namespace

const std::vector<std::shared_ptr<const MayhemLevel>>& levels() {
  // A static empty list gives the function something to return by reference when there is no
  // factory.
  static const std::vector<std::shared_ptr<const MayhemLevel>> none;
  auto* factory = InstantiateMenuManager::mInstance.get();
  return factory ? factory->mayhemLevels : none;
}

int size() { return static_cast<int>(levels().size()); }

const MayhemLevel* at(int index) {
  const auto& l = levels();
  // A ladder of 20 accepts 0 to 19; the empty ladder accepts nothing.
  return index >= 0 && index < static_cast<int>(l.size()) ? l[index].get() : nullptr;
}

const MayhemLevel* current(MayhemLevel::MayhemType kind, std::string_view reader) {
  int index = GameConstants::GetCurrentChallengeToPlay();
  const MayhemLevel* level = at(index);
  if (!level) {
    host::Log::Error(host::str(reader, ": the stored challenge ", index, " is not a level of the ladder of ", size()));
    return nullptr;
  }
  if (level->cur_MayhemType != kind) {
    // The stored index starts at 0 but the message counts from 1: a stored 4 is reported as
    // challenge 5.
    host::Log::Error(host::str(reader, ": challenge ", index + 1, " is not a ", kindName(kind)));
    return nullptr;
  }
  return level;
}

bool playsFreeKick(const MayhemLevel* level) { return PenaltyLevel::playsFreeKick(level); }

}  // namespace ChallengeLadder
