#include "content/content_dir.h"

#include <cstdlib>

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

void setContentDir(std::string dir) { contentDirOverride() = std::move(dir); }

}  // namespace content
