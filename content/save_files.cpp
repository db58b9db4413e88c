#include "content/save_files.h"

namespace content {

const std::string& gameLibraryName() {
  static const std::string name = "FootballGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  return name;
}

}  // namespace content
