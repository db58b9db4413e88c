// The match scene "Football_Match", built from the match tables: the camera rig with the match
// controller, the ball, twenty footballers, two keepers, the goals, the line triggers and the
// pitch's spots; and the menu factory's position-set templates the controller places from.
#pragma once

class InstantiateMenuManager;

namespace content {

inline constexpr const char* kMatchScene = "Football_Match";
// The animator controller file of the outfield footballers.
inline constexpr const char* kFootballerController = "Footballer";

void registerMatchScene();
// The six position-set templates of the factory (ten markers each, in list order).
void fillMatchTemplates(InstantiateMenuManager& factory);

}  // namespace content
