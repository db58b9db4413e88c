/*
 * Holds the current game mode and the tournament's progress as process-wide statics, and turns a
 * stage number into a title or a skill text. The draw tops up the shared team list instead of
 * restarting it, so the list has to be emptied before a new tournament can get new opponents. Both
 * stage helpers go through one range check, which keeps their array reads in bounds.
 */
#include "state/GameModeManager.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "host/log.h"
#include "host/random.h"
#include "state/ControllerScript.h"

GameModeManager::GameMode GameModeManager::mode = GameMode::NONE;
int GameModeManager::tournamentMatchNumber = 0;
int GameModeManager::tournamentTotalMatches = 4;
std::vector<std::string> GameModeManager::tornamentPlayingTeams;

const char* GameModeManager::modeName(GameMode m) {
  // The order must follow the enumeration's values, since the value is the index: PENALTY is 14
  // and sits last, and 15 gives "?".
  static constexpr const char* kNames[] = {"NONE",        "QUICK_MATCH",  "WORLDMAP",    "TUTORIAL", "DAILY_CHALLENGE",
                                           "TOURNAMENT",  "WORLDCUP",     "LEAGUE",      "SUDDEN_DEATH",
                                           "QUARTERFINAL", "WCKNOCKOUTS", "TRAINING",    "KNOCKOUT", "MAP", "PENALTY"};
  const int i = static_cast<int>(m);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

void GameModeManager::ResetStatics() {
  mode = GameMode::NONE;
  tournamentMatchNumber = 0;
  tournamentTotalMatches = 4;
  tornamentPlayingTeams.clear();
}

namespace {
// A stage outside 0 to 3 is read as stage 0.
int stageIndex(int stage) {
  if (stage >= 0 && stage < 4) return stage;
  host::Log::Warning(host::str("Tournament stage ", stage, " out of range"));
  return 0;
}
}  // namespace

std::string GameModeManager::tournamentMatchTitle(int stage) {
  static const std::array<std::string, 4> titles = {"Qualifying", "First Round", "Semi Final", "Final"};
  return titles[stageIndex(stage)];
}

std::string GameModeManager::tournamentTeamsSkillLevelPercentage(int stage) {
  static constexpr std::array<int, 4> base = {60, 70, 80, 90};
  // Range leaves out its upper bound, so stage 2 gives 80% to 88% and no two stages overlap.
  return std::to_string(base[stageIndex(stage)] + host::Random::Range(0, 9)) + "%";
}

void GameModeManager::tournamentRandomTeamSelection() {
  // The draw picks only among the teams still allowed, so it ends even when too few remain.
  constexpr int drawnTeams = 9;
  auto& list = tornamentPlayingTeams;
  std::vector<std::string> candidates;
  for (int i = 0; i < drawnTeams; ++i) {
    const auto& team = ControllerScript::getArrayOfTopInternationalTeams[i];
    if (team != ControllerScript::team1Name && std::find(list.begin(), list.end(), team) == list.end())
      candidates.push_back(team);
  }
  // With 1 of 4 teams already listed, up to three more are drawn; a full list draws nothing.
  while (static_cast<int>(list.size()) < tournamentTotalMatches && !candidates.empty()) {
    const int pick = host::Random::Range(0, static_cast<int>(candidates.size()));
    list.push_back(candidates[pick]);
    // Removing the pick keeps the same entry from being drawn again.
    candidates.erase(candidates.begin() + pick);
    host::Log::Debug(host::str(ControllerScript::team1, " VS ", list.back()));
  }
}

void GameModeManager::tournamentQuitAndResetStaticVariables() {
  // mode and tournamentTotalMatches keep their values here, unlike in ResetStatics.
  tornamentPlayingTeams.clear();
  tournamentMatchNumber = 0;
}
