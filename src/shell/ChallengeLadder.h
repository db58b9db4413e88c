// The challenge ladder of the menu factory and the one reader of the level chosen last
// ("CurrenrChallenge"): bounded by the ladder and checked against the kind the reader plays.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shell/MayhemLevel.h"

namespace ChallengeLadder {

// The ladder in order (empty without a menu factory).
const std::vector<std::shared_ptr<const MayhemLevel>>& levels();
int size();
// The level at a 0-based index; nullptr outside the ladder.
const MayhemLevel* at(int index);

// The level at the stored "CurrenrChallenge" when it lies inside the ladder and is of that kind;
// otherwise nullptr, with an error naming the reader logged.
const MayhemLevel* current(MayhemLevel::MayhemType kind, std::string_view reader);
template <class T>
const T* currentAs(MayhemLevel::MayhemType kind, std::string_view reader) {
  return dynamic_cast<const T*>(current(kind, reader));
}

// A penalty challenge played in the free-kick scene rather than the penalty scene.
bool playsFreeKick(const MayhemLevel* level);

}  // namespace ChallengeLadder
