/*
 * Picks the content folder afresh on each call: the override, then a non-empty environment
 * variable, then the built-in path.
 */
#include "content/content_dir.h"

#include <cstdlib>

#include "host/localization.h"

namespace content {

std::string& contentDirOverride() {
  static std::string dir;
  return dir;
}

std::string contentDir() {
  if (!contentDirOverride().empty()) return contentDirOverride();
  if (const char* env = std::getenv("FOOTBALL_CONTENT_DIR"); env && *env) return env;
  return FOOTBALL_CONTENT_DIR;
}

// The localisation tables are data files too.
void setContentDir(std::string dir) {
  // Runs before the move below, which may leave dir empty.
  host::LocalizationManager::setFolder(dir.empty() ? std::string() : dir + "/localization");
  contentDirOverride() = std::move(dir);
}

}  // namespace content
