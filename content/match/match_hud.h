// The match scene's HUD (the controls, bars, notices and tutorial prompts) and the pre-match panel.
#pragma once

class Ball;
class CoreGame;
class CutSceneButton;
class HudButtonListener;

namespace content {

struct MatchHud {
  HudButtonListener* hud;
  CutSceneButton* panel;
};
MatchHud buildMatchHud(CoreGame& core, Ball& ball);

}  // namespace content
