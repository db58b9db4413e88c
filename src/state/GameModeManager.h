// The kind of game being played, and the helpers of the four-round knock-out tournament.
#pragma once

#include <string>
#include <vector>

class GameModeManager {
 public:
  enum class GameMode {
    NONE = 0,
    QUICK_MATCH = 1,
    WORLDMAP = 2,
    TUTORIAL = 3,
    DAILY_CHALLENGE = 4,
    TOURNAMENT = 5,
    WORLDCUP = 6,
    LEAGUE = 7,
    SUDDEN_DEATH = 8,
    QUARTERFINAL = 9,
    WCKNOCKOUTS = 10,
    TRAINING = 11,
    KNOCKOUT = 12,
    MAP = 13,
    PENALTY = 14,
  };

  static GameMode mode;
  static int tournamentMatchNumber;
  static int tournamentTotalMatches;
  static std::vector<std::string> tornamentPlayingTeams;

  // Fresh-process values of the statics above (tests).
  static void ResetStatics();

  // The mode's name as written in the enumeration ("QUICK_MATCH"); "?" for a value outside it.
  static const char* modeName(GameMode m);

  // Stage 0 to 3: "Qualifying", "First Round", "Semi Final", "Final".
  static std::string tournamentMatchTitle(int stage);
  // The stage's base skill (60, 70, 80, 90) plus 0 to 8, as "73%".
  static std::string tournamentTeamsSkillLevelPercentage(int stage);
  // Draws the tournament's opponents from the first nine top teams, never the player's team, never twice.
  static void tournamentRandomTeamSelection();
  static void tournamentQuitAndResetStaticVariables();
};
