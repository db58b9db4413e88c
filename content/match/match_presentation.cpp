#include "content/match/match_presentation.h"

#include "host/engine.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "presentation/Camera_Script.h"

namespace content {

void addMatchPresentation(const MatchPresentationParts& parts) {
  CoreGame& core = *parts.core;
  if (auto* cam = core.GetComponent<Camera_Script>()) {
    cam->sphere = cam->ball = parts.ball;
    cam->target = &parts.ball->transform();
  }
}

}  // namespace content
