// Where the authored data files live.
#pragma once

#include <string>

namespace content {

// The content folder: set by the executable, else $FOOTBALL_CONTENT_DIR, else the source tree's.
std::string contentDir();
void setContentDir(std::string dir);

}  // namespace content
