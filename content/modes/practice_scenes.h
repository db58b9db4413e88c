// The practice scenes: the penalty shoot-out and the training drills.
#pragma once

#include "host/game_object.h"

namespace content {

void buildPenaltyScene();
void buildTrainingScene();

// A ball for a practice scene, with the match ball's body and material, tagged "Ball".
host::GameObject& makePracticeBall(const char* name);
// The ground of a practice scene.
host::GameObject& makePracticeGround();

}  // namespace content
