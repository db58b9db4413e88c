// Names of the preference-store keys of the game state, and the builders of the key families.
// Spellings are the stored ones: changing one loses the players' progress.
#pragma once

#include <string>
#include <string_view>

namespace keys {

// Coins and settings.
inline constexpr std::string_view COINS = "COINS_KEY";
inline constexpr std::string_view soundEnabled = "soundEnabled";
inline constexpr std::string_view snowEnabled = "snowEnabled";
inline constexpr std::string_view GamePlayTimeCounter = "GamePlayTimeCounter";
inline constexpr std::string_view recordingEnabled = "recordingEnabled";
inline constexpr std::string_view MyLanguage = "MyLanguage";
// MyLanguage, lang and langt are three separate entries; writing one leaves the others as they
// were.
inline constexpr std::string_view lang = "lang";
inline constexpr std::string_view langt = "langt";
// The stored key is the bare word "set", so searching stored data for the constant's name finds
// nothing.
inline constexpr std::string_view languageSet = "set";
// The stored strings of ADS and RATE end in _KEY, as that of COINS does, though the constants do
// not.
inline constexpr std::string_view ADS = "ADS_KEY";
inline constexpr std::string_view RATE = "RATE_KEY";

// First-use flags and counters.
inline constexpr std::string_view FirstMatch = "FirstMatch";
inline constexpr std::string_view FirstClick = "FirstClick";
inline constexpr std::string_view isAppRate = "isAppRate";
// The trailing dash is part of the stored string, and dropping it would address another entry.
inline constexpr std::string_view FirstTime = "FirstTime-";
inline constexpr std::string_view IsFirstTimePlayed = "IsFirstTimePlayed";
inline constexpr std::string_view GameSession = "GameSession";
inline constexpr std::string_view SessionCount = "SessionCount";
inline constexpr std::string_view firstEntry = "firstEntry";
inline constexpr std::string_view MatchCutSceneShowed = "MatchCutSceneShowed";
inline constexpr std::string_view PenaltyCutSceneShowed = "PenaltyCutSceneShowed";
inline constexpr std::string_view TrainingCutSceneShowed = "TrainingCutSceneShowed";
inline constexpr std::string_view uTraining = "uTraining";
inline constexpr std::string_view QualifyKO = "QualifyKO";
inline constexpr std::string_view TrophyFTF = "TrophyFTF";
inline constexpr std::string_view OfferAvail = "OfferAvail";

// Statistics.
inline constexpr std::string_view MatchesPlayed = "MatchesPlayed";
inline constexpr std::string_view MatchesWon = "MatchesWon";
// MatchedPlayed and MatchedWon differ by one letter from MatchesPlayed and MatchesWon but are
// entries of their own. Mixing them up still compiles and silently reads the other value.
inline constexpr std::string_view MatchedPlayed = "MatchedPlayed";
inline constexpr std::string_view MatchedWon = "MatchedWon";
// Spelled the same in the constant and the store; renaming the constant is harmless, changing the
// string is not.
inline constexpr std::string_view ContinounsMatchedWon = "ContinounsMatchedWon";
inline constexpr std::string_view ScoreLocal = "ScoreLocal";
inline constexpr std::string_view ScoreVisit = "ScoreVisit";
inline constexpr std::string_view PaneltyPlayed = "PaneltyPlayed";
inline constexpr std::string_view Goals = "Goals";
inline constexpr std::string_view Passes = "Passes";
inline constexpr std::string_view Possession = "Possession";
inline constexpr std::string_view Passing = "Passing";
inline constexpr std::string_view AttackSlider = "AttackSlider";
// The three percentage strings have an underscore that their constants lack. "Possession" and
// "Possession_Percentage" are therefore separate entries, as are "Attack", "AttackSlider" and
// "Attack_Percentage".
inline constexpr std::string_view PossessionPercentage = "Possession_Percentage";
inline constexpr std::string_view PassingPercentage = "Passing_Percentage";
inline constexpr std::string_view AttackPercentage = "Attack_Percentage";
inline constexpr std::string_view WinChallenges = "WinChallenges";
inline constexpr std::string_view PlayedChallenges = "PlayedChallenges";
inline constexpr std::string_view PowerKickRemaining = "PowerKickRemaining";

// Team, look and skills.
inline constexpr std::string_view mySelectedTeam = "mySelectedTeam";
inline constexpr std::string_view clubName = "clubName";
// Kit and KitOppo are separate entries, and neither is used as a prefix by the builders below.
inline constexpr std::string_view Kit = "Kit";
inline constexpr std::string_view KitOppo = "KitOppo";
inline constexpr std::string_view ShoeOppo = "ShoeOppo";
inline constexpr std::string_view selectedBall = "selectedBall";
inline constexpr std::string_view SelectedStadium = "SelectedStadium";
// Speed and Attack carry no player number. The squad players' skills are stored under keys such as
// "3_Speed", built by squadSpeed() and its siblings, so writing one kind does not touch the other.
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Defence = "Defence";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Kick = "Kick";
inline constexpr std::string_view Performance = "Performance";
// These five keys have no underscore after "all", while allCategory() puts one in:
// allCategory("kit") gives "all_kit", which is not a spelling of any key here.
inline constexpr std::string_view allkitunlock = "allkitunlock";
inline constexpr std::string_view allshortunlock = "allshortunlock";
inline constexpr std::string_view allshoesunlock = "allshoesunlock";
inline constexpr std::string_view allskinunlock = "allskinunlock";
inline constexpr std::string_view allballsunlock = "allballsunlock";
inline constexpr std::string_view isAllStadiumUnlocked = "isAllStadiumUnlocked";
inline constexpr std::string_view Stadiums = "Stadiums_";  // the saved stadium; with a number: owned
// Stored as plain "unlock", without any mention of stadiums, so a new key with that string would
// share this entry.
inline constexpr std::string_view stadiumsUnlock = "unlock";
inline constexpr std::string_view Ground = "Ground";

// Competitions and the challenge ladder.
inline constexpr std::string_view wcSave = "wcSave";
inline constexpr std::string_view wcMatchNumber = "wcMatchNumber";
// Held apart from wcMatchNumber, so storing one of the two numbers does not move the other.
inline constexpr std::string_view wcKOMatchNumber = "wcKOMatchNumber";
inline constexpr std::string_view WinningTeam = "WinningTeam";
inline constexpr std::string_view WorldCupUnlock = "WorldCupUnlock";
inline constexpr std::string_view WorldCup = "WorldCup";  // the world-cup button bought
inline constexpr std::string_view CareerUnlocked = "CareerUnlocked";
inline constexpr std::string_view KO_Unlock = "KO_Unlock";
inline constexpr std::string_view SuddenDeathMatchNumber = "SuddenDeathMatchNumber";
inline constexpr std::string_view isSuddenMatchWinner = "isSuddenMatchWinner";
// The spelling "leaguae" runs through the league's keys, types and record class name; a key typed
// as "league" would miss the stored value.
inline constexpr std::string_view leaguaeSave = "leaguaeSave";
inline constexpr std::string_view leaguaeMatchNumber = "leaguaeMatchNumber";
// Coins paid for a step of a competition that its step has not stored yet (StepCoins): the step and the
// coins, per competition.
inline constexpr std::string_view wcPendingStep = "wcPendingStep";
// Written by StepCoins::note() together with wcPendingStep and deleted with it. The value is
// signed: positive for coins paid out, negative for a fee. StepCoins::noted() looks only for the
// step key, so coins without a step do not count as a note.
inline constexpr std::string_view wcPendingCoins = "wcPendingCoins";
// Each competition has its own pair, so a league note cannot overwrite one of the world cup.
inline constexpr std::string_view leaguaePendingStep = "leaguaePendingStep";
inline constexpr std::string_view leaguaePendingCoins = "leaguaePendingCoins";
inline constexpr std::string_view SuddenDeathPendingStep = "SuddenDeathPendingStep";
inline constexpr std::string_view SuddenDeathPendingCoins = "SuddenDeathPendingCoins";
inline constexpr std::string_view UnlockChallange = "UnlockChallange";
inline constexpr std::string_view ChallengeRequestedLevel = "ChallengeRequestedLevel";
inline constexpr std::string_view ChallengeUnlockedLevel = "ChallengeUnlockedLevel";
// The constant repeats the stored spelling letter for letter, as UnlockChallange does.
inline constexpr std::string_view CurrenrChallenge = "CurrenrChallenge";
inline constexpr std::string_view PlayerRank = "PlayerRank";
inline constexpr std::string_view Challenge = "Challenge";
inline constexpr std::string_view Sawa = "Sawa";

// Rewards and achievements.
inline constexpr std::string_view TotalSpin = "TotalSpin";
// The fortune wheel's prize while the wheel turns: stored with the spin it costs, paid when the wheel stops.
inline constexpr std::string_view WheelPrizeOwed = "WheelPrizeOwed";
inline constexpr std::string_view PlayDate = "PlayDate";
inline constexpr std::string_view RW_RemoveAds = "RW_RemoveAds";
inline constexpr std::string_view RW_500Coins = "RW_500Coins";
inline constexpr std::string_view RW_UnlockKits = "RW_UnlockKits";
inline constexpr std::string_view playerLevel = "playerLevel";
inline constexpr std::string_view NumberOfUnlockedAchievements = "NumberOfUnlockedAchievements";
// The constants of this group leave out the underscores of the stored strings:
// FreeCoinsRewardTrainingDouble stands for "FreeCoinsReward_Training_Double".
inline constexpr std::string_view FreeCoinsRewardMainMenu = "FreeCoinsReward_MainMenu";
inline constexpr std::string_view FreeCoinsRewardInsufficientCoins = "FreeCoinsReward_InsufficientCoins";
inline constexpr std::string_view FreeCoinsRewardTrainingDouble = "FreeCoinsReward_Training_Double";
inline constexpr std::string_view FreeCoinsRewardQuickMatchEndDouble = "FreeCoinsReward_QuickMatchEnd_Double";

// Key families: a prefix and a decimal number without leading zeros, or a name and a suffix.
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }
// Both views are turned into strings before joining, because std::string_view has no operator+ of
// its own.
inline std::string suffixed(std::string_view name, std::string_view suffix) {
  return std::string(name) + std::string(suffix);
}
// level(12) gives "Level12", with no separator between name and number.
inline std::string level(int n) { return numbered("Level", n); }
inline std::string players(int n) { return numbered("Players", n); }
// Here the fixed part comes first and the item is the suffix.
inline std::string watchedAd(std::string_view item) { return suffixed("WatchedAd_", item); }
// The other way round from watchedAd(): the variable part leads, so a short name "Cup" gives
// "CupClaim".
inline std::string trophyClaim(std::string_view shortName) { return suffixed(shortName, "Claim"); }
// The player number leads in the three squad keys: player 0's speed is "0_Speed".
// UniversalPlayerConstants passes playerIndex here, and 0 to 9 when it averages the squad.
inline std::string squadSpeed(int player) { return std::to_string(player) + "_Speed"; }
inline std::string squadAttack(int player) { return std::to_string(player) + "_Attack"; }
inline std::string squadPower(int player) { return std::to_string(player) + "_Power"; }
// stadium(2) gives "Stadiums_2". The prefix alone is a key too, so the number must not be left
// out.
inline std::string stadium(int n) { return numbered(Stadiums, n); }
// The underscore belongs to the prefix: opponent(4) gives "Opponent_4", while players(4) gives
// "Players4".
inline std::string opponent(int n) { return numbered("Opponent_", n); }
inline std::string allCategory(std::string_view prefix) { return suffixed("all_", prefix); }

}  // namespace keys
