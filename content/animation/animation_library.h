// Animator controllers and clip sets authored as text files in content/animation/
// ("<name>.controller", "<name>.clips"), loaded once and shared.
#pragma once

#include <string_view>
#include <vector>

#include "host/animation/animator_controller.h"

namespace content {

// nullptr (and a logged error) when the file is missing or wrong.
host::AnimatorControllerRef animatorController(std::string_view name);
// Empty (and a logged error) when the file is missing or wrong.
const std::vector<host::AnimationClip>& animationClips(std::string_view name);
// Forgets what was loaded (tests that change the content folder).
void clearAnimationLibrary();

}  // namespace content
