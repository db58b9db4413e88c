// The kick-off routing: the one place where the game mode (and on the challenge map the kind of the
// level being played) becomes the lead-in cut-scene or the scene that a match, shoot-out or drill
// started from the menus loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/CutSceneStates.h"
#include "shell/MayhemLevel.h"
#include "state/GameModeManager.h"

class KickOffRouting {
 public:
  // The stadium lists' kick-off plays the cut-scene every time; the start after a rewarded ad and the
  // outfit shop's Next play the challenge map's and the drills' cut-scenes only the first time.
  enum class Entry { KickOff, StartGame };
  enum class Scene { Match, Penalty, Training, FreeKick };
  // Which stadium a stadium list selects before its kick-off.
  enum class Stadium { None, Saved, Ground };

  struct Route {
    enum class Kind { None, CutScene, Scene };
    Kind kind = Kind::None;
    CutSceneStates cutScene = CutSceneStates::Entrance;
    Scene scene = Scene::Match;
    std::string_view shownFlag;  // stored as 1 when the cut-scene plays
    Stadium stadium = Stadium::None;
    std::string why;  // why a route leads nowhere
    bool leads() const { return kind != Kind::None; }
  };

  static Route routeFor(GameModeManager::GameMode mode, std::optional<MayhemLevel::MayhemType> levelKind, Entry entry);
  // The kind of the challenge-map level being played ("CurrenrChallenge", guarded against the ladder);
  // nothing without a ladder.
  static std::optional<MayhemLevel::MayhemType> currentLevelKind();
  // The challenge-map level being played is a free kick (played in the free-kick scene).
  static bool currentLevelIsFreeKick();
  // The route of the current game mode; the level kind is read only on the challenge map.
  static Route current(Entry entry);
  // Loads where the route leads; false, with the reason in the log, when it leads nowhere.
  static bool follow(const Route& route);
  // The kick-off of the screens without a stadium list (versus, line-up): the in-play ad placement,
  // the saved stadium, then the route. False when it leads nowhere.
  static bool kickOffWithSavedStadium();
};
