// Which menu the menu scene opens, and the component of the menu scene that opens it when the scene starts.
#pragma once

#include <functional>
#include <string>

#include "host/behaviour.h"

class MenuManager : public host::Behaviour {
 public:
  enum class MenuState {
    WELCOME = 0,
    MAIN_MENU = 1,
    LANGUAGE_MENU = 2,
    PLAYER_CUSTOM_MENU = 3,
    PLAYER_GYM_MENU = 4,
    PLAYER_POSTCUSTOM_MENU = 5,
    INSUFFICIENT_COIN_MENU = 6,
    MAP_MENU = 7,
    FIGHT_MENU = 8,
    TOURNAMENT_MENU = 9,
    LEAGUAE_MENU = 10,
    SUDDEN_DEATH_MENU = 11,
    VERSUS_MENU = 12,
    CUSTOMIZE_MENU = 13,
    WORLDCUP_MENU = 14,
    SELECTION_MENU = 15,
    WCKNOCKOUTS = 16,
    CAREER_MENU = 17,
    STADIUM_SELECTION_MENU = 18,
    ACHIEVEMENT_MENU = 19,
    EARN_COINS_MENU = 20,
    WORLD_MAP = 21,
    DEFAULT_RESET = 22,
    TRAINING_MENU = 23,
    RATE_US = 24,
  };
  enum class SubMenuState { MAIN_MENU = 0, VERSUS = 1, CUSTOM_PLAYER = 2, POST_CUSTOM = 3, STORE = 4, GYM = 5 };

  // The menu to open when the menu scene starts; kept after use.
  static MenuState state;
  static SubMenuState subState;
  // The free-coins panel may still be shown in this process.
  static bool freeCashClaimed;

  // What opening a menu means: a template of the menu factory, a screen loaded by path, or the map scene.
  struct MenuTarget {
    enum class Kind { Template, Resource, MapScene };
    Kind kind = Kind::Template;
    std::string name;
    bool operator==(const MenuTarget&) const = default;
  };

  // The menu for a state. Showing the free-coins panel uses up this process's panel.
  static MenuTarget Dispatch(MenuState s);
  // The rating step of the menu start: marks the first start ever, and is true at most once per process
  // from the second start on while the player has not rated.
  static bool TakeRatingPromptTurn();

  // Opens a menu target (default: logs it); the menu factory installs the real opener.
  static std::function<void(const MenuTarget&)> openMenu;
  // Offers the rating prompt (default: through the ad service when it exists).
  static std::function<void()> promptRating;

  // Fresh-process values of the statics above (tests).
  static void ResetStatics();

  void Start() override;
};
