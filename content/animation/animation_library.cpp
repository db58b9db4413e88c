/*
 * Reads animation text files by name, parses them and keeps the results in two maps, one for
 * controllers and one for clip sets. A lookup goes to the map first and reaches the disk only for
 * a name not yet stored. Failed loads are stored too, so a corrected file is picked up only after
 * the maps are cleared.
 */
#include "content/animation/animation_library.h"

#include <map>
#include <optional>
#include <string>

#include "content/content_dir.h"
#include "host/animation/controller_text.h"
#include "host/files.h"
#include "host/log.h"

namespace content {

namespace {

// The transparent comparator std::less<> lets find take a string_view without building a string.
std::map<std::string, host::AnimatorControllerRef, std::less<>>& controllers() {
  static std::map<std::string, host::AnimatorControllerRef, std::less<>> m;
  return m;
}
std::map<std::string, std::vector<host::AnimationClip>, std::less<>>& clipSets() {
  static std::map<std::string, std::vector<host::AnimationClip>, std::less<>> m;
  return m;
}

// Sets path even when reading fails, because the callers name the file in their own parse errors.
std::optional<std::string> read(std::string_view name, const char* extension, std::string& path) {
  path = contentDir() + "/animation/" + std::string(name) + extension;
  auto text = host::Files::ReadText(path);
  if (!text) host::Log::Error(host::str("Animation data ", path, " could not be read"));
  return text;
}

}  // namespace

host::AnimatorControllerRef animatorController(std::string_view name) {
  auto& m = controllers();
  if (auto it = m.find(name); it != m.end()) return it->second;
  std::string path, error;
  host::AnimatorControllerRef c;
  if (auto text = read(name, ".controller", path)) {
    c = host::parseAnimatorController(*text, error);
    if (!c) host::Log::Error(host::str("Animator controller ", path, ": ", error));
  }
  m.emplace(std::string(name), c);  // a failure is reported once
  return c;
}

// The reference stays valid while other sets load, since map nodes do not move, but
// clearAnimationLibrary ends it.
const std::vector<host::AnimationClip>& animationClips(std::string_view name) {
  auto& m = clipSets();
  if (auto it = m.find(name); it != m.end()) return it->second;
  std::string path, error;
  std::vector<host::AnimationClip> clips;
  if (auto text = read(name, ".clips", path)) {
    clips = host::parseAnimationClips(*text, error);
    if (!error.empty()) host::Log::Error(host::str("Animation clips ", path, ": ", error));
  }
  return m.emplace(std::string(name), std::move(clips)).first->second;
}

void clearAnimationLibrary() {
  controllers().clear();
  clipSets().clear();
}

}  // namespace content
