/*
 * Exercises the saved settings, counters and unlock flags that three static classes keep in one
 * key-value preference store. A test usually writes through a setter or straight into the store by
 * key, then reads back through a getter, which pins both the behaviour and the key name. Several
 * loads and setters also fill static fields, so some checks look at those as well as at the store.
 * The default checks hold only when the fixture starts a test with no saved keys, and one test
 * closes and reopens a file of its own to prove that values persist.
 */
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <variant>

#include "host/prefs.h"
#include "host/random.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/UniversalPlayerConstants.h"
#include "state_fixture.h"

using GC = GameConstants;
using UPC = UniversalPlayerConstants;
using host::Prefs;

namespace {

using Value = std::variant<int, float, bool, std::string>;
// One row of the defaults table. The getter is wrapped in a function, so it runs inside the test
// loop and not while the table is built. Two variants are equal only when they hold the same
// alternative, so a row checks the type too: an expected 0 does not match a getter that returns
// 0.f or false.
struct DefaultCase {
  const char* what;
  std::function<Value()> read;
  Value expected;
};

}  // namespace

using GameConstantsStore = StateTest;

TEST_F(GameConstantsStore, FreshInstallDefaults) {
  // Expected strings are spelled as std::string because a bare literal is a pointer, which older
  // variant rules could turn into the bool alternative. Unlock flags expected as 0 come from
  // getters that return int, while those expected as false return bool.
  const DefaultCase cases[] = {
      {"coins", [] { return Value(GC::getCoins()); }, 50},
      {"coins (twin)", [] { return Value(UPC::getCoins()); }, 50},
      {"sound", [] { return Value(ControllerScript::isSoundOn()); }, true},
      {"snow", [] { return Value(ControllerScript::isSnowOn()); }, true},
      {"recording", [] { return Value(ControllerScript::isRecordingOn()); }, true},
      {"match length", [] { return Value(ControllerScript::getGamePlayTimeFactor()); }, 3},
      {"team choice done", [] { return Value(ControllerScript::isPlayingFirstTime()); }, false},
      {"substitution menu seen", [] { return Value(ControllerScript::isClickedFirstTime()); }, false},
      {"rated", [] { return Value(ControllerScript::hasUserRatedApp()); }, false},
      {"second played counter", [] { return Value(ControllerScript::totalNumberOfMatchesPlayed()); }, 0},
      {"second win counter", [] { return Value(ControllerScript::totalNumberOfMatchesWon()); }, 0},
      {"language index", [] { return Value(GC::loadMyLanguage()); }, 0},
      {"language", [] { return Value(GC::GetLanguage()); }, std::string()},
      {"language text", [] { return Value(GC::GetLanguageText()); }, std::string()},
      {"menu started before", [] { return Value(GC::isPlayedFirstTime()); }, false},
      {"launch counter", [] { return Value(GC::GetGameSession()); }, 0},
      {"knock-out notice", [] { return Value(GC::GetQualifiesForKnockout()); }, false},
      {"trophy first visit", [] { return Value(GC::GetTrophyFTF()); }, false},
      {"special offer available", [] { return Value(GC::getSpecialOfferStatus()); }, true},
      {"matches played", [] { return Value(GC::totalNumberOfMatchesPlayed()); }, 0},
      {"matches won", [] { return Value(GC::totalNumberOfMatchesWon()); }, 0},
      {"shoot-outs", [] { return Value(GC::GettotalNumberOfPaneltyPlayed()); }, 0},
      {"goals", [] { return Value(GC::totalNumberOfGoals()); }, 0},
      {"passes", [] { return Value(GC::totalNumberOfPasses()); }, 0},
      {"possession", [] { return Value(GC::getPossession()); }, 0.f},
      {"possession %", [] { return Value(GC::getPossessionPercentage()); }, 0.f},
      {"challenges won", [] { return Value(GC::getTotalWinsChallenges()); }, 0},
      {"challenges played", [] { return Value(GC::getTotalPlayedChallenges()); }, 0},
      {"power kicks", [] { return Value(GC::getPowerKickRemaining()); }, 5},
      {"team", [] { return Value(GC::loadMySelectedTeam()); }, std::string("USA")},
      {"club", [] { return Value(GC::getClubName()); }, std::string("RMD")},
      {"kit", [] { return Value(GC::getUniform()); }, 1},
      {"opponent kit", [] { return Value(GC::getUniformOpponent()); }, 1},
      {"opponent shoe", [] { return Value(GC::getShoeOpponent()); }, 0},
      {"ball", [] { return Value(GC::selectedBall()); }, 0},
      {"stadium", [] { return Value(GC::GetSelectedStadium()); }, 0},
      {"speed", [] { return Value(GC::getSpeed()); }, 30.f},
      {"defence", [] { return Value(GC::getDefence()); }, 30.f},
      {"attack", [] { return Value(GC::getAttack()); }, 30.f},
      {"kick", [] { return Value(GC::getKick()); }, 30.f},
      {"performance", [] { return Value(GC::getPerformance()); }, 30.f},
      {"squad speed", [] { return Value(UPC::getSpeed()); }, 30.f},
      {"squad attack", [] { return Value(UPC::getAttack()); }, 30.f},
      {"squad power", [] { return Value(UPC::getPower()); }, 30.f},
      {"all kits", [] { return Value(GC::isAllKitUnlocked()); }, false},
      {"all stadiums", [] { return Value(GC::isAllStadiumUnlocked()); }, false},
      {"world cup paid", [] { return Value(GC::isWC_Unlocked()); }, 0},
      {"soccer cup", [] { return Value(GC::IsSoccerCupIsUnlocked()); }, false},
      {"knock-out unlock", [] { return Value(GC::isKO_Unlocked()); }, 0},
      {"challenge unlock", [] { return Value(GC::getUnlockChallange()); }, 0},
      {"requested ladder level", [] { return Value(GC::GetChallengeRequestedLevel()); }, 1},
      {"unlocked ladder levels", [] { return Value(GC::GetChallengeTotalLevelUnlocked()); }, 1},
      {"current ladder level", [] { return Value(GC::GetCurrentChallengeToPlay()); }, 1},
      {"current level played", [] { return Value(GC::IsCurrentLevelPlayed()); }, false},
      {"player rank", [] { return Value(GC::GetCurrentPlayerRank()); }, 1.f},
      {"watched ads", [] { return Value(GC::GetTotalWatchedAds("kits")); }, 0},
      {"rewarded counter",
       [] { return Value(GC::GetPurchaingRWVideosWatched(GC::REWARDED_PURCHASING_TYPE::REMOVE_ADS)); }, 0},
      {"trophy", [] { return Value(GC::GetTrophy("GoldTrophy")); }, 0},
      {"trophy claim", [] { return Value(GC::GetTrophyClaim("Gold")); }, 0},
      {"item", [] { return Value(GC::isItemUnlocked("ShirtPanel_3")); }, false},
      {"worn item", [] { return Value(UPC::getShirt("ShirtPanel_")); }, 0},
  };
  // EXPECT and not ASSERT, so one changed default does not hide the rows after it; the label says
  // which row failed.
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;

  // These two loads return nothing and put their result in static fields, so they do not fit the
  // table. With nothing stored, the match number starts at 1, not 0, and the winning team name is
  // empty.
  GC::LoadSuddenDeathTournament();
  EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
  GC::wcLoadWinningTeam();
  EXPECT_EQ(GC::winningTeamName, "");
}

// The setters take a fraction and store it times 100, while the getters return the stored number
// as it is: 0.37 goes in, 37 is stored and 37 comes out. A value read here must therefore not be
// handed back to its setter unscaled, or 37 would be stored as 3700.
TEST_F(GameConstantsStore, PercentagesAreStoredTimes100) {
  struct Case {
    std::function<void(float)> set;
    std::function<float()> get;
    const char* key;
  } cases[] = {
      {GC::setPossessionPercentage, GC::getPossessionPercentage, "Possession_Percentage"},
      {GC::setPassingPercentage, GC::getPassingPercentage, "Passing_Percentage"},
      {GC::setAttackingPercentage, GC::getAttackPercentage, "Attack_Percentage"},
  };
  for (const auto& c : cases) {
    c.set(0.37f);
    // The fallback of -1 tells a key that was never written from one that holds a real percentage.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(c.key, -1), 37) << c.key;
    EXPECT_FLOAT_EQ(c.get(), 37) << c.key;
  }
}

TEST_F(GameConstantsStore, CountersAddToTheStoredValue) {
  // Seeding the store directly shows that recording adds to what is saved: 10 + 3 gives 13, where
  // a count kept only in memory would give 3.
  Prefs::SetInt("Goals", 10);
  GC::recordTotalGoals(3);
  EXPECT_EQ(GC::totalNumberOfGoals(), 13);
  GC::recordTotalPasses(4);
  GC::recordTotalPasses(5);
  EXPECT_EQ(GC::totalNumberOfPasses(), 9);
  for (int i = 0; i < 3; ++i) {
    GC::recordAMatchPlay();
    GC::setPaneltyPlay();
  }
  // The two classes count wins separately. One win recorded here and two in ControllerScript must
  // end as 1 and 2, not as a shared 3.
  GC::recordAMatchWon();
  ControllerScript::recordAMatchWon();
  ControllerScript::recordAMatchWon();
  EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), 2);
  EXPECT_EQ(GC::totalNumberOfMatchesPlayed(), 3);
  EXPECT_EQ(GC::GettotalNumberOfPaneltyPlayed(), 3);
  EXPECT_EQ(GC::totalNumberOfMatchesWon(), 1);
}

TEST_F(GameConstantsStore, SavedValuesSurviveAReopenedStore) {
  const std::string file = ::testing::TempDir() + "state_prefs_reopen.txt";
  // A file left by an interrupted run would already hold counters, and the additions below would
  // then land on top of them: one match played would read back as 2.
  std::remove(file.c_str());
  Prefs::open(file);
  // The coin update sets the balance and does not add to it: from the default of 50 it must read
  // back as 275, not 325. The values saved below also differ from their defaults, so a lost write
  // cannot pass as a saved one.
  GC::updateCoins(275, "test");
  GC::recordAMatchPlay();
  GC::recordTotalGoals(4);
  GC::setPossession(0.5f);
  GC::setPowerKickRemaining(2);
  GC::SetSelectedStadium(3);
  GC::SetChallengeTotalLevelUnlocked(7);
  GC::SetCurrentChallengeToPlay(6);
  GC::SetLanguageInGameConstant("English");
  ControllerScript::setGamePlayTimeFactor(5);
  // Snow is on by default, so only a saved 0 can make it read as off after the reopening.
  ControllerScript::toggleSnowOnOff(0);
  ControllerScript::userHasRatedApp();
  GC::unlockItem("ShirtPanel_4");
  UPC::setShirt("ShirtPanel_", 2);
  GC::SetRWWatchedAndGetUnlockedStatus(GC::REWARDED_PURCHASING_TYPE::COINS_500);

  // Closing and reopening the store stands in for a restart. The test asks for no explicit save,
  // so the setters and the store itself have to get the values into the file.
  Prefs::reset();
  Prefs::open(file);
  EXPECT_EQ(GC::getCoins(), 275);
  EXPECT_EQ(GC::totalNumberOfMatchesPlayed(), 1);
  EXPECT_EQ(GC::totalNumberOfGoals(), 4);
  EXPECT_FLOAT_EQ(GC::getPossession(), 0.5f);
  EXPECT_EQ(GC::getPowerKickRemaining(), 2);
  EXPECT_EQ(GC::GetSelectedStadium(), 3);
  EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), 7);
  EXPECT_EQ(GC::GetCurrentChallengeToPlay(), 6);
  EXPECT_EQ(GC::GetLanguage(), "English");
  EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 5);
  EXPECT_FALSE(ControllerScript::isSnowOn());
  EXPECT_TRUE(ControllerScript::hasUserRatedApp());
  EXPECT_TRUE(GC::isItemUnlocked("ShirtPanel_4"));
  EXPECT_EQ(UPC::getShirt("ShirtPanel_"), 2);
  EXPECT_EQ(GC::GetPurchaingRWVideosWatched(GC::REWARDED_PURCHASING_TYPE::COINS_500), 1);
  // The store is reset before the file is deleted, so later tests do not run on a store still
  // bound to it.
  Prefs::reset();
  std::remove(file.c_str());
}

// The flag has no level parameter: its key is "Level" plus the current challenge number, so 12
// uses "Level12". Moving on to 13 makes the same getter look at "Level13", which is unset. The
// current challenge must therefore be set before the flag is written or read.
TEST_F(GameConstantsStore, LevelPlayedFollowsTheCurrentChallenge) {
  GC::SetCurrentChallengeToPlay(12);
  GC::SetCurrentLevelPlayed();
  EXPECT_EQ(Prefs::GetInt("Level12", 0), 1);
  EXPECT_TRUE(GC::IsCurrentLevelPlayed());
  GC::SetCurrentChallengeToPlay(13);
  EXPECT_FALSE(GC::IsCurrentLevelPlayed());
}

TEST_F(GameConstantsStore, TeamSkillsAndTheAllSkillsGrant) {
  Prefs::SetFloat("Speed", 44);
  Prefs::SetFloat("Defence", 55);
  // Copies the saved skills into the static fields. Attack and kick have no saved value here, so
  // they come out as the default 30.
  GC::loadAllPlayerGymValues();
  EXPECT_EQ(GC::PLAYER_SPEED_VALUE, 44);
  EXPECT_EQ(GC::PLAYER_DEFENCE_VALUE, 55);
  EXPECT_EQ(GC::PLAYER_ATTACK_VALUE, 30);
  EXPECT_EQ(GC::PLAYER_KICK_VALUE, 30);

  // Writes 90 to all five saved skills, over the 44 and 55 from above, and refreshes the static
  // performance value without another load.
  GC::unlimitedEnergy();
  for (const char* key : {"Speed", "Kick", "Defence", "Attack", "Performance"})
    EXPECT_EQ(Prefs::GetFloat(key, 0), 90) << key;
  EXPECT_EQ(GC::PLAYER_PERFORMANCE_VALUE, 90);
}

// The result is the mean of three averages (speed, attack, power) over players 0 to 9, and it goes
// both to the static field and to the "Performance" key. Players with nothing saved count as 30,
// hence 30 for an untouched squad.
TEST_F(GameConstantsStore, SquadAverageBecomesTheTeamPerformance) {
  UPC::setTotalPerformance();
  EXPECT_FLOAT_EQ(GC::PLAYER_PERFORMANCE_VALUE, 30);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Performance", 0), 30);

  for (int i = 0; i < 10; ++i) {
    Prefs::SetFloat(std::to_string(i) + "_Speed", 90);
    Prefs::SetFloat(std::to_string(i) + "_Attack", 90);
    Prefs::SetFloat(std::to_string(i) + "_Power", 90);
  }
  Prefs::SetFloat("10_Speed", 0);  // the goalkeeper is not part of the average
  // Player 10 has speed 0 and falls back to 30 for attack and power, so counting that player would
  // pull the result below 90.
  UPC::setTotalPerformance();
  EXPECT_FLOAT_EQ(GC::PLAYER_PERFORMANCE_VALUE, 90);

  Prefs::SetFloat("0_Speed", 60);  // one speed 30 lower: the speed average drops 3, the total 1
  // Worked through: speed is (60 + 9 * 90) / 10 = 87, and (87 + 90 + 90) / 3 = 89.
  UPC::setTotalPerformance();
  EXPECT_FLOAT_EQ(GC::PLAYER_PERFORMANCE_VALUE, 89);
}

// Squad skills are saved under the player index, an underscore and the skill name, so the index
// must be set before saving or loading. The setter takes no argument and saves whatever the static
// field holds.
TEST_F(GameConstantsStore, SquadPlayerSkillsUseThePlayerIndex) {
  UPC::playerIndex = 4;
  UPC::PLAYER_POWER_VALUE = 65;
  UPC::setPower();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("4_Power", 0), 65);
  // Clearing the field shows that the getter reads the store and also writes the value back into
  // the field.
  UPC::PLAYER_POWER_VALUE = 0;
  EXPECT_FLOAT_EQ(UPC::getPower(), 65);
  EXPECT_FLOAT_EQ(UPC::PLAYER_POWER_VALUE, 65);
}

// The upper bound is exclusive: a draw from 1 to 3 can give 1 or 2, and with kit 1 stored only 2
// is left.
TEST_F(GameConstantsStore, OpponentKitDrawNeverGivesTheStoredKit) {
  GC::setUniform(1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(GC::GetOpponentRandomValue(1, 3), 2);

  GC::setUniform(3);
  // Comparing the whole set checks both ends at once: 0 can be drawn, 6 cannot, and the stored 3
  // is left out. With even draws over five values, the chance that 300 draws miss one of them is
  // negligible.
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(GC::GetOpponentRandomValue(0, 6));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 4, 5}));
}

// Drawing again until the kit differs would never finish when the range holds only the stored kit
// (1 to 2) or nothing at all (4 to 4). In both cases the lower bound comes back, even though it
// equals the stored kit in the first, and the log says so.
TEST_F(GameConstantsStore, OpponentKitDrawWithNoOtherValueEnds) {
  GC::setUniform(1);
  EXPECT_EQ(GC::GetOpponentRandomValue(1, 2), 1);
  EXPECT_EQ(GC::GetOpponentRandomValue(4, 4), 4);
  EXPECT_TRUE(host::Log::contains("No opponent kit"));
}

// A call adds one view and answers whether the target is reached. For 500 coins the first four
// calls say no and the fifth says yes. Reaching the target does not reset the count, so the sixth
// also says yes and the count stands at 6.
TEST_F(GameConstantsStore, RewardedUnlockCounters) {
  using T = GC::REWARDED_PURCHASING_TYPE;
  struct Case {
    T type;
    const char* key;
    int target;
  } cases[] = {
      {T::REMOVE_ADS, "RW_RemoveAds", 10}, {T::COINS_500, "RW_500Coins", 5}, {T::UnlockKits, "RW_UnlockKits", 5}};
  for (const auto& c : cases) {
    for (int i = 1; i < c.target; ++i) EXPECT_FALSE(GC::SetRWWatchedAndGetUnlockedStatus(c.type)) << c.key << i;
    EXPECT_TRUE(GC::SetRWWatchedAndGetUnlockedStatus(c.type)) << c.key;
    EXPECT_TRUE(GC::SetRWWatchedAndGetUnlockedStatus(c.type)) << c.key << " past the target";
    EXPECT_EQ(GC::GetPurchaingRWVideosWatched(c.type), c.target + 1);
    // This call overwrites the count where the other one adds to it, and its answer is no because
    // 2 is below the targets in the table.
    EXPECT_FALSE(GC::SetRWWatchedWatched(c.type, 2));
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 2);
  }
  // A type with no counter behind it reads as -1, which callers can tell from a counter that
  // stands at 0.
  const auto unknown = static_cast<T>(7);
  EXPECT_FALSE(GC::SetRWWatchedAndGetUnlockedStatus(unknown));
  EXPECT_EQ(GC::GetPurchaingRWVideosWatched(unknown), -1);
}

// Opening the league sets the world-cup flag as a side effect, and quitting the world cup puts
// that flag back to 0.
TEST_F(GameConstantsStore, LeagueOpeningAlsoOpensTheWorldCup) {
  GC::leaguaeUnlock(1);
  EXPECT_EQ(GC::isWC_Unlocked(), 1);
  GC::wcQuitAndResetStaticVariables();
  EXPECT_EQ(GC::isWC_Unlocked(), 0);
}

TEST_F(GameConstantsStore, CallerNamedKeysAndWornItems) {
  // The caller supplies the whole key here, with no prefix added.
  UPC::unlockItem("BallPanel_2");
  EXPECT_TRUE(UPC::isItemUnlocked("BallPanel_2"));
  EXPECT_TRUE(UPC::isAccessoriesUnlocked("BallPanel_2"));
  Prefs::SetInt("BallPanel_3", 2);
  EXPECT_FALSE(GC::isItemUnlocked("BallPanel_3")) << "only exactly 1 counts as unlocked";

  // Besides saving the worn number, the setter remembers the prefix and the number in static
  // fields. The name field checked here and the one checked after the next call differ only by
  // "To", so they are easy to mix up.
  UPC::setShirt("ShirtPanel_", 5);
  EXPECT_EQ(UPC::saveTeamNameToGetShirt, "ShirtPanel_");
  EXPECT_EQ(UPC::saveTeamNumber, 5);
  UPC::setSpecialCharacter("S", "K", "H", "F", 3);
  EXPECT_EQ(UPC::saveTeamNameGetShirt, "S");
  // The getter adds up its four prefixes: 3 saved for each gives 12.
  EXPECT_EQ(UPC::getSpecialCharacter("S", "K", "H", "F"), 12);

  GC::unlockPlayers();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Prefs::GetInt("Players" + std::to_string(i), 0), 1) << i;
  // HasKey is used because reading a missing key would only give the fallback. It proves that the
  // grant stops after index 14.
  EXPECT_FALSE(Prefs::HasKey("Players15"));
}

// Loading the team is more than a read: it also copies the name into ControllerScript, where the
// match side picks it up as team 1.
TEST_F(GameConstantsStore, LoadingTheTeamSetsThePlayersTeamName) {
  GC::saveMySelectedTeam("Japan");
  EXPECT_EQ(GC::loadMySelectedTeam(), "Japan");
  EXPECT_EQ(ControllerScript::team1Name, "Japan");
}
