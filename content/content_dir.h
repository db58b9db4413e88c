// Where the authored data files live.
#pragma once

#include <string>

namespace content {

// The content folder: set by the executable, else $FOOTBALL_CONTENT_DIR, else the source tree's.
std::string contentDir();
// Sets it, the localisation tables' folder ("localization" in it) with it.
void setContentDir(std::string dir);

}  // namespace content
