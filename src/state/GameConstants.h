// Static game state shared by every screen and scene: tuning and economy numbers, both teams' skills,
// the hand-over values between screens, the competitions between saves, and the accessors of the
// stored keys (coins, settings, statistics, competition progress, challenge ladder, trophies, language).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameStorage.h"
#include "state/PrefKeys.h"

namespace host {
class TextBase;
}

// The tournament files as the world-cup and league save, load and reset see them.
class ITournamentFiles {
 public:
  virtual ~ITournamentFiles() = default;
  // The group and league tables carry the step they belong to: the matchday.
  virtual void saveGroup(const tournamentTeamList& list, int matchday) = 0;
  virtual void saveSemiFinal(const tournamentTeamList& list) = 0;
  virtual void saveFinal(const tournamentTeamList& list) = 0;
  virtual void saveLeague(const leaguaeTeamList& list, int matchday) = 0;
  // Loads leave the list as it is when there is no readable file; the group and league loads give the
  // matchday the file carries (nothing for a file without one, or none read).
  virtual std::optional<int> loadGroup(tournamentTeamList& into) = 0;
  virtual void loadSemiFinal(tournamentTeamList& into) = 0;
  virtual void loadFinal(tournamentTeamList& into) = 0;
  virtual std::optional<int> loadLeague(leaguaeTeamList& into) = 0;
};

// Mutable statics with their fresh-process values: type, name, initial value.
#define GAME_CONSTANTS_FIELDS(X)                                                                              \
  /* skills of both teams, 0 to 100 */                                                                        \
  X(float, PLAYER_SPEED_VALUE, 70)                                                                            \
  X(float, PLAYER_ATTACK_VALUE, 0)                                                                            \
  X(float, PLAYER_DEFENCE_VALUE, 10)                                                                          \
  X(float, PLAYER_KICK_VALUE, 2)                                                                              \
  X(float, PLAYER_PERFORMANCE_VALUE, 70)                                                                      \
  X(float, ENEMY_ATTACK_VALUE, 60)                                                                            \
  X(float, ENEMY_DEFENCE_VALUE, 60)                                                                           \
  X(float, ENEMY_SPEED_VALUE, 20)                                                                             \
  /* hand-over values between screens and scenes */                                                           \
  X(Winner, winner, Winner::PLAYER)                                                                           \
  X(bool, matchWin, false)                                                                                    \
  X(std::string, cur_GameTime, "0")                                                                           \
  X(AdRewardStates, rewardCurrentState, AdRewardStates::none)                                                 \
  X(CustomizationScreenType, currentCustomizationScreen, CustomizationScreenType::Customization_Main)         \
  X(int, neededCoins, 0)                                                                                      \
  X(std::string, selectedContinent, "America")                                                                \
  X(int, selectedCountry, 1)                                                                                  \
  X(int, lastCountryUnlocked, 0)                                                                              \
  X(int, MapLevelNo, 0)                                                                                       \
  X(bool, TeamMenu, false)                                                                                    \
  X(bool, isclicked, false)                                                                                   \
  X(bool, upgradeSkillsButtonClicked, false)                                                                  \
  X(bool, SettingButton, false)                                                                               \
  X(bool, TutorialOnHai, false)                                                                               \
  X(bool, ComingFromFootballScene, false)                                                                     \
  X(bool, isSimulate, false)                                                                                  \
  X(bool, isRevivedStamina, false)                                                                            \
  X(bool, isSimulateAdWatched, false)                                                                         \
  X(bool, ifSimulateTrue, false)                                                                              \
  X(float, FillBar, 1)                                                                                        \
  X(float, FillBarOppo, 1)                                                                                    \
  X(int, randomCelebration, 1)                                                                                \
  X(bool, headerPlayerCheck, false)                                                                           \
  X(bool, FreeKickInfo, false)                                                                                \
  X(bool, isHalfTimeAnimationRunning, false)                                                                  \
  X(int, powerKick, 5)                                                                                        \
  X(int, matchesNeedToUpgradeLevel, 5)                                                                        \
  X(bool, isNewSession, true)                                                                                 \
  X(bool, rateUsinMainMenu, true)                                                                             \
  X(bool, RateUsshowed, true)                                                                                 \
  X(bool, RateUsWatched, false)                                                                               \
  X(bool, isfirstTime, true)                                                                                  \
  X(int, AdCondition, 1)                                                                                      \
  X(bool, ShowAdOpen, false)                                                                                  \
  X(bool, iapOfferClicked, false)                                                                             \
  X(bool, rewardAdOfferClicked, false)                                                                        \
  X(int, currentRound, 1)                                                                                     \
  /* competitions between saves */                                                                            \
  X(tournamentTeamList, wcPlayingTeams, {})                                                                   \
  X(tournamentTeamList, wcKOTeams, {})                                                                        \
  X(tournamentTeamList, wcSFTeams, {})                                                                        \
  X(tournamentTeamList, wcFinalTeams, {})                                                                     \
  X(int, wcMatchNumber, 0)                                                                                    \
  X(int, wcknockoutMatch, 0)                                                                                  \
  X(int, wctournamentSave, 0)                                                                                 \
  X(std::string, winningTeamName, "")                                                                         \
  X(std::string, tournamentOppenentTeam, "")                                                                  \
  X(std::string, OpponentTeamName, "")                                                                        \
  X(std::string, OpponentPlayerName, "")                                                                      \
  X(leaguaeTeamList, leaguaePlayingTeams, {})                                                                 \
  X(int, leaguaeMatchNumber, 0)                                                                               \
  X(int, NewLeagueMatchNumber, 0)                                                                             \
  X(int, leaguaeSave, 0)                                                                                      \
  X(std::string, leaguaeOppenentTeam, "")                                                                     \
  X(int, suddenDeathMatchNumber, 1)                                                                           \
  X(int, isSuddenMatchWinner, 0)                                                                              \
  X(int, currentObjective, 0)                                                                                 \
  X(int, currentAttempts, 0)

class GameConstants {
 public:
  enum class Winner { PLAYER = 0, AI = 1, DRAW = 2 };
  // What the next watched rewarded ad pays for.
  enum class AdRewardStates {
    none = 0,
    Pause = 1,
    RewardedCoins = 2,
    MatchEnd = 3,
    Insufficient = 4,
    MapLevel = 5,
    Header = 6,
    Gift = 7,
    SpinWheel = 8,
    DoubleCoins = 9,
    HalfCoins = 10,
    PowerKickAdd = 11,
    InAppPopReward = 12,
  };
  enum class CustomizationScreenType {
    Customization_Main = 0,
    Customization_Shirts = 1,
    Customization_Shorts = 2,
    Customization_Shoes = 3,
    Customization_Skins = 4,
    Customization_Hairs = 5,
    Skiils = 6,
  };
  enum class REWARDED_PURCHASING_TYPE { REMOVE_ADS = 0, COINS_500 = 1, UnlockKits = 2 };

  // --- tuning and economy ---
  static constexpr int CoinsEarnQuickMatchWin = 40;
  static constexpr int wcTournamentEntryFees = 150;
  static constexpr int wcMatchWinPoints = 2, wcMatchDrawPoints = 1, wcMatchLosePoints = 0;
  static constexpr int coinsEarnWCMatchWin = 10, coinsEarnWCMatchDraw = 0, coinsEarnWCMatchLose = 0;
  static constexpr int totalCoinEarnWCMatchWin = 100;
  static constexpr int coinsToRestartwcMatch = 30;
  static constexpr int coinsToWinCup = 200, coinsToLooseCup = 100;
  static constexpr int coinsEarnLeaguaeMatchWin = 15, coinsEarnLeaguaeMatchDraw = 5, coinsEarnLeaguaeMatchLose = 0;
  static constexpr int leaguaeMatchWinPoints = 2, leaguaeMatchDrawPoints = 1, leaguaeMatchLosePoints = 0;
  static constexpr int coinsToWinLeaguae = 200;
  static constexpr int coinsToRestartKnockoutMatch = 20;
  static constexpr int suddenDeathTournamentEntryFees = 100;
  static constexpr int suddenDeathTotalMatches = 8;
  static constexpr int coinsToRestartSuddenDeathMatch = 20, coinsToWinSuddenDeathMatch = 20;
  static constexpr int coinsToWinSuddenDeathTournament = 100;
  static constexpr int totalCoinEarnKOMatchWin = 160;
  static constexpr int challengeReward = 20, challengeSkipCoins = 50;
  static constexpr int totalObjectives = 2, totalAttempts = 5;
  static constexpr int LevelNumbertoUnlockSoccerCup = 10;
  static constexpr int availablePlayersInLineUp = 10, availableOpponentsInLineUp = 10;
  static constexpr int total_RW_RemoveAds = 10, total_RW_Coins500 = 5, total_RW_UnlockKits = 5;
  static constexpr std::string_view prefs_RemoveAds = keys::RW_RemoveAds;
  static constexpr std::string_view prefs_Coins500 = keys::RW_500Coins;
  static constexpr std::string_view prefs_UnlockKits = keys::RW_UnlockKits;
  static constexpr std::string_view firstTimeStartString = keys::FirstTime;

#define GAME_CONSTANTS_DECLARE(type, name, initial) static type name;
  GAME_CONSTANTS_FIELDS(GAME_CONSTANTS_DECLARE)
#undef GAME_CONSTANTS_DECLARE

  // Fresh-process values of every static above (tests).
  static void ResetStatics();

  // After a recorded win of the player: with more than 9 achievements unlocked, every fifth win in
  // this process raises the player level by one.
  static void countWinTowardsPlayerLevel();

  // The files behind the world-cup and league saves; nullptr restores the tournament save files.
  static void setTournamentFiles(ITournamentFiles* files);
  static ITournamentFiles& tournamentFiles();

  // --- coins and settings ---
  static int getCoins();
  // Stores total as the new balance through the coin ledger (reason names the change in its line).
  static void updateCoins(int total, std::string_view reason);
  static int loadMyLanguage();
  static void saveMyLanguage(int index);
  static std::string GetLanguage();
  // Switches the localisation to the language when it has it; stores the name in any case.
  static void SetLanguageInGameConstant(std::string_view name);
  // A text with a localisation binding shows the translation of its current content (its term).
  static void updateTextLocalization(host::TextBase& text);
  static std::string GetLanguageText();
  static void SetLanguageText(std::string_view text);

  // --- first-use flags and counters ---
  static bool isPlayedFirstTime();
  static void SetPlayedFirstTime();
  static int GetGameSession();
  static void SetGameSession(int n);
  static bool GetQualifiesForKnockout();
  static void SetQualifiesForKnockout(int status);
  static bool GetTrophyFTF();
  static void SetTrophyFTF(int i);
  static bool getSpecialOfferStatus();
  static void setSpecialOfferStatus(int status);

  // --- statistics ---
  static int totalNumberOfMatchesPlayed();
  static void recordAMatchPlay();
  static int totalNumberOfMatchesWon();
  static void recordAMatchWon();
  static int GettotalNumberOfPaneltyPlayed();
  static void setPaneltyPlay();
  static int totalNumberOfGoals();
  static void recordTotalGoals(int goals);
  static int totalNumberOfPasses();
  static void recordTotalPasses(int passes);
  static float getPossession();
  static void setPossession(float value);
  static float getPassing();
  static void setPassing(float value);
  static float getAttackSlider();
  static void setAttackSlider(float value);
  // Percentages are stored multiplied by 100; the getters return the stored figure.
  static float getPossessionPercentage();
  static void setPossessionPercentage(float fraction);
  static float getPassingPercentage();
  static void setPassingPercentage(float fraction);
  static float getAttackPercentage();
  static void setAttackingPercentage(float fraction);
  static int getTotalWinsChallenges();
  static void setTotalWinsChallenges(int n);
  static int getTotalPlayedChallenges();
  static void setTotalPlayedChallenges(int n);
  static int getPowerKickRemaining();
  static void setPowerKickRemaining(int n);

  // --- team, look and skills ---
  // Copies the stored team into ControllerScript::team1Name and returns it.
  static std::string loadMySelectedTeam();
  static void saveMySelectedTeam(std::string_view country);
  static std::string getClubName();
  static int getUniform();
  static void setUniform(int kit);
  static int getUniformOpponent();
  static void setUniformOpponent(int kit);
  static int getShoeOpponent();
  static void setShoeOpponent(int n);
  static int selectedBall();
  static void updateSelectedBall(int i);
  static int GetSelectedStadium();
  static void SetSelectedStadium(int n);
  // Team skills: the getters load the stored value into the static and return it; the setters store the static.
  static float getSpeed();
  static float getDefence();
  static float getAttack();
  static float getKick();
  static void setSpeed();
  static void setDefence();
  static void setAttack();
  static void setKick();
  static void loadAllPlayerGymValues();
  static float getPerformance();
  static void setPerformance();
  static void unlockPlayers();
  static bool isAllKitUnlocked();
  static bool isAllShortUnlocked();
  static bool isAllShoesUnlocked();
  static bool isAllSkinsUnlocked();
  static bool isAllBallsUnlocked();
  static bool isAllStadiumUnlocked();
  // Sets every team skill to 90 and stores them with the performance.
  static void unlimitedEnergy();
  // A random integer in [min, max) other than the stored kit; min when the range holds no other value.
  static int GetOpponentRandomValue(int min, int max);

  // --- competitions ---
  // A matchday lands whole: its table file, which carries the matchday, is written first, then one store
  // save holds the match number (and drops the note of its coins, StepCoins). Called once at start, this
  // repairs what a run killed between those saves left: the store's numbers follow the tables, and coins
  // paid for a step that was never stored are taken back; each repair is warned about and saved.
  static void repairStoredCompetitions();
  // The world cup's step: group matches played plus knock-out rounds played (0 to 6).
  static int wcStep();
  static void wcSavetournamentStaticVariablesValue();
  static void wcLoadtournamentStaticVariablesValue();
  static void wcQuitAndResetStaticVariables();
  static void wcLoadWinningTeam();
  static void wcSaveWinningTeam();
  static int isWC_Unlocked();
  static void wcUnlock(int v);
  // Stores into "WorldCupUnlock" like wcUnlock: opening the league also opens the world cup.
  static void leaguaeUnlock(int v);
  static bool IsSoccerCupIsUnlocked();
  static void SetSoccerCupUnlocked(int status);
  static int isKO_Unlocked();
  static void koUnlock(int v);
  static void SaveleaguaeStaticVariablesValue();
  static void LoadleaguaeStaticVariablesValue();
  static void leaguaeQuitAndResetStaticVariables();
  static void LoadSuddenDeathTournament();
  static void saveSuddenDeathTournament();
  static void SuddenDeathQuitAndResetStaticVariables();

  // --- challenge ladder ---
  static int getUnlockChallange();
  static void setUnlockChallanges(int n);
  static int GetChallengeRequestedLevel();
  static void SetChallengeRequestedLevel(int n);
  static int GetChallengeTotalLevelUnlocked();
  static void SetChallengeTotalLevelUnlocked(int n);
  static int GetCurrentChallengeToPlay();
  static void SetCurrentChallengeToPlay(int n);
  static bool IsCurrentLevelPlayed();
  static void SetCurrentLevelPlayed();
  static float GetCurrentPlayerRank();
  static void SetCurrentPlayerRank(float rank);
  static void SetCurrentChallengeObjective(int n);
  static int GetCurrentChallengeObjective();
  static void SetCurrentChallengeAttempt(int n);
  static int GetCurrentChallengeAttempt();

  // --- rewards and trophies ---
  static int GetTotalWatchedAds(std::string_view item);
  static void SetTotalWatchedAds(std::string_view item, int n);
  // Adds one watched ad to the type's counter; true once the counter reached its target.
  static bool SetRWWatchedAndGetUnlockedStatus(REWARDED_PURCHASING_TYPE type);
  static bool SetRWWatchedWatched(REWARDED_PURCHASING_TYPE type, int value);
  // The type's counter, -1 for an unknown type.
  static int GetPurchaingRWVideosWatched(REWARDED_PURCHASING_TYPE type);
  static int GetTrophy(std::string_view name);
  static void SetTrophy(std::string_view name);
  static int GetTrophyClaim(std::string_view shortName);
  static void SetTrophyClaim(std::string_view shortName, int i);

  // --- keys named by the caller ---
  static void unlockItem(std::string_view key);
  static bool isItemUnlocked(std::string_view key);

  // --- other ---
  static void SetOfferStates(bool iapOffer, bool rewardOffer);
  static void SetCustomizationCurrentScreen(CustomizationScreenType type);
  static CustomizationScreenType GetCurrentCurrentCustomizationScreen();
};
