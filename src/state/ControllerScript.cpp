/*
 * Holds the national-team tables, the statics both sides of a match share, the stored settings and
 * the choice of opponent. getTeamNameInt ties these together: it sets the opponent's skills from
 * the stored wins, adjusts the requested index for the current mode, looks it up in that mode's
 * table and leaves the name in team2Name. Settings are read from the preference store on each call
 * and saved as soon as they change; the sound switch also acts on the live sound manager.
 */
#include "state/ControllerScript.h"

#include <algorithm>

#include "host/prefs.h"
#include "host/random.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"
#include "sound/SoundEffectManager.h"
#include "state/StoredCounter.h"

// The order is part of the contract: getTeamNameInt takes positions in this table, and its
// replacement opponent relies on "Costa Rica" staying at 18.
const std::array<std::string, 28> ControllerScript::getArrayOfTopInternationalTeams = {
    "Brazil",      "Argentina", "USA",     "Portugal",     "Spain",      "Germany", "Canada",
    "Croatia",     "Switzerland", "France", "Australia",   "Denmark",    "Mexico",  "Saudi Arabia",
    "Japan",       "Belgium",   "South Korea", "Poland",   "Costa Rica", "Serbia",  "Cameroon",
    "Ecuador",     "England",   "Ghana",   "Iran",         "Morocco",    "Netherland", "Qatar"};
// Indexed by getTeamNameInt in LEAGUE mode. The same number means another team than in the top
// table: 4 is Portugal here and Spain there.
const std::array<std::string, 12> ControllerScript::LeagueTeams = {
    "Russia", "Saudi Arabia", "Egypt", "Uruguay", "Portugal", "Spain",
    "Mexico", "Iran",         "Argentina", "France", "Australia", "Denmark"};
// getArrayOfAmericanTeams picks its entries by fixed position, so a change of order or length here
// needs the matching change there.
const std::array<std::string, 10> ControllerScript::AmericanTeams = {
    "USA", "Canada", "Panama", "Uruguay", "Venezuela", "Jamaica", "Mexico", "Brazil", "Argentina", "Spain"};
const std::array<std::string, 5> ControllerScript::OceanicTeams = {"Newzealand", "Indonesia", "Fiji", "PNG",
                                                                   "Austrailia"};
const std::array<std::string, 7> ControllerScript::AfricanTeams = {"Angola",  "Ukraine", "South Africa", "Nicaragua",
                                                                   "Senegal", "Egypt",   "Ivory Coast"};
const std::array<std::string, 12> ControllerScript::EuropianTeams = {
    "Turkey", "Poland", "Russia", "Bulgaria", "France", "Serbia",
    "England", "Ireland", "Italy", "Spain", "Portugal", "Germany"};
const std::array<std::string, 12> ControllerScript::AsianTeams = {
    "China", "Cuba", "Dominican", "North Korea", "India", "Iraq",
    "Japan", "Kazakhstan", "Pakistan", "Philippines", "South Korea", "Thailand"};
const std::array<std::string, 15> ControllerScript::squadDisplayNames = {
    "Keeper", "Right Back", "Centre Back", "Centre Back", "Left Back", "Right Mid", "Centre Mid", "Centre Mid",
    "Left Mid", "Forward", "Striker", "Substitute", "Substitute", "Substitute", "Substitute"};
const std::array<std::string, 15> ControllerScript::shirtNumbers = {"0", "1", "2", "3", "4",  "5", "6", "7",
                                                                    "8", "9", "10", "22", "2", "4", "0"};

int ControllerScript::team1 = 0;
int ControllerScript::team2 = 0;
std::string ControllerScript::team1Name;
std::string ControllerScript::team2Name;
bool ControllerScript::sprintEnabled = false;
bool ControllerScript::powerEnabled = false;
int ControllerScript::selectedFlagNumber = 0;
std::string ControllerScript::myRegion;
bool ControllerScript::isTorunament = false;

// Resets memory alone: the stored settings and counters stay as they are in the preference store.
void ControllerScript::ResetStatics() {
  team1 = 0;
  team2 = 0;
  team1Name.clear();
  team2Name.clear();
  sprintEnabled = false;
  powerEnabled = false;
  selectedFlagNumber = 0;
  myRegion.clear();
  isTorunament = false;
}

namespace {
// Copies a table of whatever length into a vector of its own, which the caller may reorder without
// touching the shared table.
template <size_t N>
std::vector<std::string> listOf(const std::array<std::string, N>& table) {
  return {table.begin(), table.end()};
}
}  // namespace

std::vector<std::string> ControllerScript::getArrayOfLeagueTeams() { return listOf(LeagueTeams); }

// The American table without Spain: Argentina, Brazil, USA, Mexico, then the rest in table order.
std::vector<std::string> ControllerScript::getArrayOfAmericanTeams() {
  const auto& a = AmericanTeams;
  return {a[8], a[7], a[0], a[6], a[1], a[2], a[3], a[4], a[5]};
}
// The Oceanian table with its last name first.
std::vector<std::string> ControllerScript::getArrayOfOceaniaTeams() {
  std::vector<std::string> v = listOf(OceanicTeams);
  // Gives Austrailia, Newzealand, Indonesia, Fiji, PNG. Taking end() - 1 needs a table that is not
  // empty.
  std::rotate(v.begin(), v.end() - 1, v.end());
  return v;
}
std::vector<std::string> ControllerScript::getArrayOfAfricanTeams() { return listOf(AfricanTeams); }
std::vector<std::string> ControllerScript::getArrayOfEuropianTeams() { return listOf(EuropianTeams); }
std::vector<std::string> ControllerScript::getArrayOfAsianTeams() { return listOf(AsianTeams); }

// The parts keep their order, so positions are stable: America 0 to 8, Oceania 9 to 13, Africa 14
// to 20, Europe 21 to 32, Asia 33 to 44. Adding a name to one part shifts the parts after it.
std::vector<std::string> ControllerScript::getArrayOfTeams() {
  std::vector<std::string> out;
  for (auto* part : {getArrayOfAmericanTeams, getArrayOfOceaniaTeams, getArrayOfAfricanTeams, getArrayOfEuropianTeams,
                     getArrayOfAsianTeams}) {
    auto v = part();
    out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

namespace {
// Exactly 1 counts as on; a stored 2 reads as off. def decides for a key not stored yet: sound,
// snow and recording start on, the first-time and rating flags start off.
bool isOne(std::string_view key, int def = 0) { return host::Prefs::GetInt(key, def) == 1; }
void storeSaved(std::string_view key, int v) {
  host::Prefs::SetInt(key, v);
  host::Prefs::Save();
}
}  // namespace

bool ControllerScript::isSoundOn() { return isOne(keys::soundEnabled, 1); }
bool ControllerScript::isSnowOn() { return isOne(keys::snowEnabled, 1); }
// Stores the number as given, and isSnowOn then accepts 1 alone as on.
void ControllerScript::toggleSnowOnOff(int value) { storeSaved(keys::snowEnabled, value); }
bool ControllerScript::isRecordingOn() { return isOne(keys::recordingEnabled, 1); }
void ControllerScript::toggleRecordingOnOff(bool on) { storeSaved(keys::recordingEnabled, on ? 1 : 0); }
int ControllerScript::getGamePlayTimeFactor() { return host::Prefs::GetInt(keys::GamePlayTimeCounter, 3); }
void ControllerScript::setGamePlayTimeFactor(int factor) { storeSaved(keys::GamePlayTimeCounter, factor); }
// False on a fresh install and true once playedFirstTime has stored its 1; isClickedFirstTime and
// clickedFirstTime pair up in the same way.
bool ControllerScript::isPlayingFirstTime() { return isOne(keys::FirstMatch); }
void ControllerScript::playedFirstTime() { storeSaved(keys::FirstMatch, 1); }
bool ControllerScript::isClickedFirstTime() { return isOne(keys::FirstClick); }
void ControllerScript::clickedFirstTime() { storeSaved(keys::FirstClick, 1); }
bool ControllerScript::hasUserRatedApp() { return isOne(keys::isAppRate); }
void ControllerScript::userHasRatedApp() { storeSaved(keys::isAppRate, 1); }
int ControllerScript::totalNumberOfMatchesPlayed() { return host::Prefs::GetInt(keys::MatchedPlayed, 0); }
int ControllerScript::totalNumberOfMatchesWon() { return host::Prefs::GetInt(keys::MatchedWon, 0); }
void ControllerScript::recordAMatchWon() {
  storeSaved(keys::MatchedWon, StoredCounter::next(totalNumberOfMatchesWon()));
}

void ControllerScript::toggleSoundOnOff(bool on) {
  // Has to come before the call to the manager: playMenuBackgroundSound asks isSoundOn, which
  // reads this key, and would stay silent on the old value.
  host::Prefs::SetInt(keys::soundEnabled, on ? 1 : 0);
  // Without a live manager the setting is just stored; the manager's Start reads it later.
  // Switching off stops the menu music here and leaves other sounds already playing to run out.
  if (auto* sound = SoundEffectManager::mInstance.get()) {
    if (on) sound->playMenuBackgroundSound();
    else sound->stopMenuBackgroundSound();
  }
  host::Prefs::Save();
}

// --- opponents ---

ControllerScript::Difficulty ControllerScript::difficultyFor(int matchesWon) {
  // Opponent attack, defence and speed by matches won; the last row holds for 19 and more.
  static constexpr Difficulty kTable[20] = {
      {55, 60, 10},  // 0
      {57, 62, 15},  // 1
      {58, 55, 20},  // 2
      {59, 58, 25},  // 3
      {60, 60, 30},  // 4
      {52, 63, 35},  // 5
      {62, 65, 40},  // 6
      {70, 64, 45},  // 7
      {63, 65, 50},  // 8
      {65, 68, 55},  // 9
      {67, 70, 50},  // 10
      {68, 72, 55},  // 11
      {70, 74, 55},  // 12
      {72, 74, 58},  // 13
      {73, 74, 60},  // 14
      {70, 74, 40},  // 15
      {75, 74, 40},  // 16
      {77, 74, 50},  // 17
      {78, 74, 25},  // 18
      {80, 80, 50},  // 19 or more
  };
  // Clamping keeps the index inside the table: -3 gives the first row (55, 60, 10) and 25 the last
  // (80, 80, 50).
  return kTable[std::clamp(matchesWon, 0, 19)];
}

void ControllerScript::setDifficultyLevel() {
  const Difficulty d = difficultyFor(host::Prefs::GetInt(keys::MatchesWon, 0));
  GameConstants::ENEMY_ATTACK_VALUE = d.attack;
  GameConstants::ENEMY_DEFENCE_VALUE = d.defence;
  GameConstants::ENEMY_SPEED_VALUE = d.speed;
}

// Works in two passes over the mode: the first may replace the index, the second picks the table
// and reads the name. A replaced index is not reported back and team2 is not touched, so take the
// opponent from the result or from team2Name.
std::string ControllerScript::getTeamNameInt(int team) {
  using Mode = GameModeManager::GameMode;
  // Runs ahead of the index checks, so the opponent's skills are refreshed even when the result is
  // "".
  setDifficultyLevel();
  const auto& top = getArrayOfTopInternationalTeams;
  const int topCount = static_cast<int>(top.size());
  const Mode mode = GameModeManager::mode;
  switch (mode) {
    // An acceptable request is kept and others are redrawn until one fits. With team1 at 0 and
    // team1Name "Spain", a request for 4 is redrawn until it is neither 0 nor 4. The range test
    // comes before top[team] so that a bad index is never read.
    case Mode::QUICK_MATCH:
    case Mode::PENALTY:
      // Never index team1 and never the player's own country.
      while (team == team1 || (team >= 0 && team < topCount && top[team] == team1Name))
        team = host::Random::Range(0, topCount);
      break;
    case Mode::WORLDCUP:
    // The replacement is fixed, not random, so asking again for the same fixture gives the same
    // opponent.
    case Mode::QUARTERFINAL:
      if (team == team1) team = 18;  // "Costa Rica"
      break;
    default:
      break;
  }
  switch (mode) {
    case Mode::QUICK_MATCH:
    case Mode::WORLDMAP:
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
    case Mode::PENALTY:
    // The ladder and the four-stage tournament take their opponents from the top teams too.
    case Mode::SUDDEN_DEATH:
    case Mode::TOURNAMENT:
      // An index outside the table gives "" and leaves team2Name with the previous opponent, so
      // check the result before using that static.
      if (team < 0 || team >= topCount) return {};
      team2Name = top[team];
      return team2Name;
    case Mode::LEAGUE:
      // Checked against this table's own 12 entries: 15 is a valid top team but gives "" here.
      if (team < 0 || team >= static_cast<int>(LeagueTeams.size())) return {};
      team2Name = LeagueTeams[team];
      return team2Name;
    default:
      return {};
  }
}
