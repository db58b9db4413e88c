// The challenge ladder: its levels in order (index = ladder level - 1).
#pragma once

#include <memory>
#include <vector>

#include "shell/MayhemLevel.h"

namespace content {

const std::vector<std::shared_ptr<const MayhemLevel>>& ladderLevels();

// The level at a stored ladder index ("CurrenrChallenge"); an index outside the ladder gives level 0.
const MayhemLevel& ladderLevelAt(int storedIndex);

}  // namespace content
