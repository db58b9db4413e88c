// The national-team tables, both sides' teams and the switches the in-match controls share.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class AsyncOperation;
class GameObject;
}  // namespace host

class ControllerScript : public host::Behaviour {
 public:
  // Team tables; the names also name the flag pictures and the squad files.
  static const std::array<std::string, 28> getArrayOfTopInternationalTeams;
  static const std::array<std::string, 12> LeagueTeams;
  static const std::array<std::string, 10> AmericanTeams;
  static const std::array<std::string, 5> OceanicTeams;
  static const std::array<std::string, 7> AfricanTeams;
  static const std::array<std::string, 12> EuropianTeams;
  static const std::array<std::string, 12> AsianTeams;
  // Squad display names and shirt numbers; nothing reads them.
  static const std::array<std::string, 15> squadDisplayNames;
  static const std::array<std::string, 15> shirtNumbers;

  static int team1;  // never written: stays 0
  static int team2;  // the opponent's index in the table of the current mode
  static std::string team1Name;
  static std::string team2Name;
  static bool sprintEnabled;
  static bool powerEnabled;
  static int selectedFlagNumber;
  static std::string myRegion;
  static bool isTorunament;

  static std::vector<std::string> getArrayOfLeagueTeams();
  // 45 names: the American list without Spain (reordered), Oceania, Africa, Europe, Asia.
  static std::vector<std::string> getArrayOfTeams();
  static std::vector<std::string> getArrayOfAmericanTeams();
  static std::vector<std::string> getArrayOfAfricanTeams();
  static std::vector<std::string> getArrayOfOceaniaTeams();
  static std::vector<std::string> getArrayOfEuropianTeams();
  static std::vector<std::string> getArrayOfAsianTeams();

  // The opponent named by team (an index into the table of the current mode), stored in team2Name.
  // Sets the opponent's skills first. Modes without a table give "" and keep team2Name; the ladder and
  // the four-stage tournament use the top teams.
  static std::string getTeamNameInt(int team);
  // The opponent's attack, defence and speed for the stored number of matches won.
  static void setDifficultyLevel();
  struct Difficulty {
    float attack, defence, speed;
  };
  // Row for a number of matches won (below 0: the first row; 19 and more: the last).
  static Difficulty difficultyFor(int matchesWon);

  // Stored settings and counters.
  static bool isSoundOn();
  // Stores the setting, starts or stops the menu music, saves.
  static void toggleSoundOnOff(bool on);
  static bool isSnowOn();
  static void toggleSnowOnOff(int value);
  static bool isRecordingOn();
  static void toggleRecordingOnOff(bool on);
  static int getGamePlayTimeFactor();
  static void setGamePlayTimeFactor(int factor);
  static bool isPlayingFirstTime();
  static void playedFirstTime();
  static bool isClickedFirstTime();
  static void clickedFirstTime();
  static bool hasUserRatedApp();
  static void userHasRatedApp();
  // "MatchedPlayed": nothing writes it.
  static int totalNumberOfMatchesPlayed();
  static int totalNumberOfMatchesWon();
  static void recordAMatchWon();
  // Leader boards are not offered.
  static void submitScoreToLeaderBoard(long long /*score*/, std::string_view /*key*/) {}
  static void displayLeaderBoard(std::string_view /*key*/) {}

  // Fresh-process values of the statics above (tests).
  static void ResetStatics();

  // --- scene loaders: time scale 1 and the loading overlay first ---
  // "Environment" alone, then the content scene merged into it by the menu factory.
  static void LoadMainMenuScene();
  static void LoadCutScene();
  static void LoadGamePlayScene();
  static void LoadPenaltyScene();
  static void LoadTrainingScene();
  // The free-kick scene for the current ladder level; the level names its variant (the opponent
  // index), from the ladder and from the world map alike.
  static void LoadFreeKickScene();
  // Scenes loaded alone, asynchronously.
  static void LoadLevelMenuScene();
  static void LoadVictoryMenuScene();
  static void LoadEntranceScene();
  // The tutorial: opponent 1, mode TUTORIAL, then the match scene.
  static void displayTutorial();

  // The merged load of any content scene. A name that is not in the build is refused with an
  // error and the menu scene is loaded instead; while a load is in flight every other request is
  // refused with an error.
  static void LoadContentScene(std::string_view sceneName);
  static bool loadInFlight();
  // The load routine reports the end of its load (ignored unless op is the load in flight), or
  // its failure (the overlay is then removed).
  static void loadFinished(const host::AsyncOperation* op);
  static void loadFailed(std::string_view sceneName, std::string_view reason);
  // The overlay of the load in flight.
  static host::Ref<host::GameObject> loadingOverlay;

  void Start() override {}
};
