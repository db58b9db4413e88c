/*
 * Checks how the world cup, the league and the sudden-death ladder survive a restart when their
 * state is split between counters in the prefs store and, for the first two, team tables behind
 * ITournamentFiles. Saving copies the GameConstants statics out to both places, and loading brings
 * them back only while the competition's save flag is set. Most tests keep the tables in memory,
 * where the order of writes can be read back. The last two open a real prefs file, since they
 * depend on what is on disk between one write and the next, and on how the start reconciles a
 * store and a table that disagree.
 */
#include <optional>
#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "host/files.h"
#include "host/prefs.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"
#include "state/StepCoins.h"
#include "state_fixture.h"

using GC = GameConstants;
using host::Prefs;

namespace {

// Tournament files kept in memory; records the order of the writes.
class MemoryFiles : public ITournamentFiles {
 public:
  // An empty optional means the table was never written; the load methods then leave their target
  // untouched.
  std::optional<tournamentTeamList> group, semiFinal, final;
  std::optional<leaguaeTeamList> league;
  // Separate from the tables, because a table can exist without carrying a matchday, as one of the
  // repair cases sets up.
  std::optional<int> groupMatchday, leagueMatchday;
  std::vector<std::string> writes;

  void saveGroup(const tournamentTeamList& l, int matchday) override {
    group = l;
    groupMatchday = matchday;
    writes.push_back("group");
  }
  void saveSemiFinal(const tournamentTeamList& l) override {
    semiFinal = l;
    writes.push_back("semi");
  }
  void saveFinal(const tournamentTeamList& l) override {
    final = l;
    writes.push_back("final");
  }
  void saveLeague(const leaguaeTeamList& l, int matchday) override {
    league = l;
    leagueMatchday = matchday;
    writes.push_back("league");
  }
  // Gives nullopt both when there is no table and when the table carries no matchday, so the
  // result alone does not tell the two apart.
  std::optional<int> loadGroup(tournamentTeamList& into) override {
    if (group) into = *group;
    return group ? groupMatchday : std::nullopt;
  }
  void loadSemiFinal(tournamentTeamList& into) override {
    if (semiFinal) into = *semiFinal;
  }
  void loadFinal(tournamentTeamList& into) override {
    if (final) into = *final;
  }
  std::optional<int> loadLeague(leaguaeTeamList& into) override {
    if (league) into = *league;
    return league ? leagueMatchday : std::nullopt;
  }
};

tournamentTeam team(const char* name, int points = 0) { return {name, "Player", points, 1, true, 0, 0, 0, false}; }
leaguaeTeam leagueTeam(const char* name, int points = 0) { return {name, points, 0, true, 0, 0, 0, false}; }

class CompetitionSave : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // GameConstants works through this pointer from here on, so a test that installs another
    // object must put this one back before that object goes out of scope.
    GC::setTournamentFiles(&files);
  }
  MemoryFiles files;
};

}  // namespace

TEST_F(CompetitionSave, WorldCupSaveWithOneTeamOrFewerWritesNothing) {
  // Both sizes below two are refused, in the store as well as in the files, so an empty or nearly
  // empty list cannot replace an earlier save.
  for (int teams : {0, 1}) {
    GC::wcPlayingTeams.assign(teams, team("Brazil"));
    GC::wcMatchNumber = 3;
    GC::wcSavetournamentStaticVariablesValue();
    EXPECT_FALSE(Prefs::HasKey("wcSave")) << teams;
    EXPECT_FALSE(Prefs::HasKey("wcMatchNumber")) << teams;
    EXPECT_TRUE(files.writes.empty()) << teams;
  }
}

TEST_F(CompetitionSave, WorldCupSaveAndLoadRoundTrip) {
  GC::wcPlayingTeams = {team("Brazil", 4), team("Japan", 2), team("USA", 1), team("Ghana", 0)};
  GC::wcSFTeams = {team("Brazil"), team("Spain")};
  GC::wcFinalTeams = {team("Brazil")};
  GC::wcMatchNumber = 3;
  GC::wcknockoutMatch = 1;
  GC::winningTeamName = "Brazil";
  GC::wcSavetournamentStaticVariablesValue();
  EXPECT_EQ(files.writes, (std::vector<std::string>{"group", "semi", "final"}));
  EXPECT_EQ(Prefs::GetInt("wcSave", 0), 1);
  EXPECT_EQ(Prefs::GetString("WinningTeam"), "Brazil");

  const auto saved = GC::wcPlayingTeams;
  // Wipes the statics so that the values checked below can only have come from storage. The stale
  // entry then shows that loading replaces the list and does not append to it.
  GC::ResetStatics();
  GC::wcPlayingTeams = {team("Stale")};
  GC::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(GC::wctournamentSave, 1);
  EXPECT_EQ(GC::wcPlayingTeams, saved);
  EXPECT_EQ(GC::wcSFTeams.size(), 2u);
  EXPECT_EQ(GC::wcFinalTeams.size(), 1u);
  EXPECT_EQ(GC::wcMatchNumber, 3);
  EXPECT_EQ(GC::wcknockoutMatch, 1);
  EXPECT_EQ(GC::winningTeamName, "Brazil");
}

TEST_F(CompetitionSave, WorldCupLoadWithoutASaveLeavesEverything) {
  // A table and a stored matchday are both present but the wcSave flag is not, so the load has to
  // ignore them: the matchday stays 2 and does not become 5.
  files.group = tournamentTeamList{team("FromFile")};
  Prefs::SetInt("wcMatchNumber", 5);
  GC::wcPlayingTeams = {team("Brazil"), team("Japan")};
  GC::wcMatchNumber = 2;
  GC::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(GC::wctournamentSave, 0);
  EXPECT_EQ(GC::wcPlayingTeams.size(), 2u);
  EXPECT_EQ(GC::wcPlayingTeams[0].name, "Brazil");
  EXPECT_EQ(GC::wcMatchNumber, 2);
}

TEST_F(CompetitionSave, WorldCupLoadWithAMissingGroupFileGivesAnEmptyGroup) {
  Prefs::SetInt("wcSave", 1);
  GC::wcPlayingTeams = {team("Brazil"), team("Japan")};
  GC::wcLoadtournamentStaticVariablesValue();
  // loadGroup leaves its target alone when there is no table, so the loading code itself has to
  // drop the two teams that were in memory.
  EXPECT_TRUE(GC::wcPlayingTeams.empty());
}

TEST_F(CompetitionSave, WorldCupResetClearsListsCountersAndTheEntryFee) {
  GC::wcPlayingTeams = {team("Brazil"), team("Japan")};
  GC::wcKOTeams = GC::wcSFTeams = GC::wcFinalTeams = {team("Brazil")};
  GC::wcMatchNumber = GC::wcknockoutMatch = GC::wctournamentSave = 1;
  // Saved first so that the reset has stored values to overwrite, not just statics to clear.
  GC::wcSavetournamentStaticVariablesValue();
  GC::wcUnlock(1);
  GC::wcQuitAndResetStaticVariables();
  EXPECT_TRUE(GC::wcPlayingTeams.empty() && GC::wcKOTeams.empty() && GC::wcSFTeams.empty() && GC::wcFinalTeams.empty());
  EXPECT_EQ(GC::wcMatchNumber + GC::wcknockoutMatch + GC::wctournamentSave, 0);
  // Reading with a default of -1 tells a stored 0 from a key that is absent; the reset must write
  // zeros, not merely delete.
  for (const char* key : {"wcSave", "wcMatchNumber", "wcKOMatchNumber", "WorldCupUnlock"})
    EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
  EXPECT_EQ(Prefs::GetString("WinningTeam", "x"), "");
  EXPECT_TRUE(files.group.has_value()) << "the files stay; they are not read while wcSave is 0";
}

TEST_F(CompetitionSave, LeagueSaveLoadAndReset) {
  GC::leaguaePlayingTeams = {leagueTeam("Russia")};
  GC::SaveleaguaeStaticVariablesValue();
  EXPECT_FALSE(Prefs::HasKey("leaguaeSave"));
  EXPECT_TRUE(files.writes.empty());

  GC::leaguaePlayingTeams = {leagueTeam("Russia", 6), leagueTeam("Egypt", 2)};
  GC::leaguaeMatchNumber = 4;
  GC::SaveleaguaeStaticVariablesValue();
  // Exactly one entry: the save refused above for having a single team added none.
  EXPECT_EQ(files.writes, std::vector<std::string>{"league"});

  GC::ResetStatics();
  GC::leaguaePlayingTeams = {leagueTeam("Stale")};
  GC::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(GC::leaguaeSave, 1);
  EXPECT_EQ(GC::leaguaeMatchNumber, 4);
  ASSERT_EQ(GC::leaguaePlayingTeams.size(), 2u);
  EXPECT_EQ(GC::leaguaePlayingTeams[0].pointss, 6);

  GC::leaguaeQuitAndResetStaticVariables();
  EXPECT_TRUE(GC::leaguaePlayingTeams.empty());
  EXPECT_EQ(GC::leaguaeSave, 0);
  EXPECT_EQ(Prefs::GetInt("leaguaeSave", -1), 0);
  EXPECT_EQ(Prefs::GetInt("leaguaeMatchNumber", -1), 0);

  // The reset stored a flag of 0, so this load has nothing to bring back.
  GC::leaguaePlayingTeams = {leagueTeam("Kept")};
  GC::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(GC::leaguaePlayingTeams.size(), 1u) << "no save: the list is left alone";
}

TEST_F(CompetitionSave, SuddenDeathReset) {
  GC::suddenDeathMatchNumber = 6;
  GC::saveSuddenDeathTournament();
  GC::koUnlock(1);
  GC::SuddenDeathQuitAndResetStaticVariables();
  // The ladder counts from 1, so a reset takes match 6 back to 1 and not to 0; the winner flag
  // also returns to 1.
  EXPECT_EQ(Prefs::GetInt("SuddenDeathMatchNumber", -1), 1);
  EXPECT_EQ(GC::isKO_Unlocked(), 0);
  EXPECT_EQ(GC::isSuddenMatchWinner, 1);
  EXPECT_EQ(Prefs::GetInt("isSuddenMatchWinner", -1), 1);
  GC::LoadSuddenDeathTournament();
  EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
}

// A matchday's table file is written before the store's save of its number, and both in one step.
TEST_F(CompetitionSave, AMatchdayWritesItsTableBeforeTheStoreSavesItsNumber) {
  testutil::TempDir dir;
  const std::string store = dir.file("prefs.txt");
  Prefs::open(store);
  // Looks at the store's file at the very moment a table is written, which is the only way to see
  // which of the two came first.
  struct StoreAtWrite : MemoryFiles {
    std::string path;
    std::optional<std::string> seen;
    void saveGroup(const tournamentTeamList& l, int matchday) override {
      MemoryFiles::saveGroup(l, matchday);
      seen = host::Files::ReadText(path);
    }
    void saveLeague(const leaguaeTeamList& l, int matchday) override {
      MemoryFiles::saveLeague(l, matchday);
      seen = host::Files::ReadText(path);
    }
  } atWrite;
  atWrite.path = store;
  GC::setTournamentFiles(&atWrite);
  GC::wcPlayingTeams = {team("Brazil"), team("Japan")};
  GC::leaguaePlayingTeams = {leagueTeam("Russia"), leagueTeam("Egypt")};
  for (bool cup : {true, false}) {
    SCOPED_TRACE(cup ? "world cup" : "league");
    const std::string key = cup ? "wcMatchNumber" : "leaguaeMatchNumber";
    // Puts a known 1 on disk. While the table is being written the file must still show 1, and
    // after the save it must show 2.
    Prefs::SetInt(key, 1);
    Prefs::Save();
    // The counter runs on across saves, so only the difference counts. The tables go to memory
    // here, which leaves the store's save as the one durable write.
    const int writes = host::Files::durableWrites();
    if (cup) {
      GC::wcMatchNumber = 2;
      GC::wcSavetournamentStaticVariablesValue();
    } else {
      GC::leaguaeMatchNumber = 2;
      GC::SaveleaguaeStaticVariablesValue();
    }
    EXPECT_EQ(cup ? atWrite.groupMatchday : atWrite.leagueMatchday, 2) << "the table carries its matchday";
    ASSERT_TRUE(atWrite.seen);
    EXPECT_NE(atWrite.seen->find("i\t" + key + "\t1\n"), std::string::npos) << "the table comes first";
    EXPECT_EQ(host::Files::durableWrites() - writes, 1) << "then one save of the store";
    EXPECT_NE(host::Files::ReadText(store)->find("i\t" + key + "\t2\n"), std::string::npos);
  }
  // atWrite is local to this test, so the fixture's files are put back before GameConstants is
  // left with a dangling pointer.
  GC::setTournamentFiles(&files);
}

// A run killed between the saves of one step leaves the store and the tables disagreeing, or coins paid
// for a step that was never stored; the start puts it right, warns and saves.
TEST_F(CompetitionSave, AStartRepairsAStepKilledBetweenItsSaves) {
  using C = StepCoins::Competition;
  struct Case {
    const char* what;
    C competition;
    int storedStep;                 // the store's number (world cup: matchday, knock-out round in `knockOut`)
    int knockOut;
    std::optional<int> tableStep;   // what the table file carries (nothing: none, or a file from before)
    // The step for which coins changed hands and the amount: positive for a prize, negative for a
    // fee.
    std::optional<StepCoins::Note> noted;
    int coinsAfter;                 // from 100 stored
    int stepAfter;
    int warnings;
  };
  // The note decides about the coins, the table about the step. A prize of 10 noted for matchday
  // 2, with store and table both at 1, is taken back: 100 - 10 = 90. If the table already carries
  // 2, the step is completed instead: the number becomes 2 and the coins stay at 100. An undone
  // fee of -30 gives 100 + 30 = 130. Knock-out rounds count on top of the matchday: 3 with round 0
  // falls short of noted step 4, while 3 with round 1 reaches it.
  const Case cases[] = {
      {"cup: prize paid, matchday never stored", C::WorldCup, 1, 0, 1, StepCoins::Note{2, 10}, 90, 1, 1},
      {"cup: table stored, its number not", C::WorldCup, 1, 0, 2, StepCoins::Note{2, 10}, 100, 2, 1},
      {"cup: a lost matchday's table stored, its number not", C::WorldCup, 1, 0, 2, std::nullopt, 100, 2, 1},
      {"cup: restart fee paid, rewind never stored", C::WorldCup, 2, 0, 2, StepCoins::Note{1, -30}, 130, 2, 1},
      {"cup: rewind in the table only", C::WorldCup, 2, 0, 1, StepCoins::Note{1, -30}, 100, 1, 1},
      {"cup: knock-out prize paid, round never stored", C::WorldCup, 3, 0, 3, StepCoins::Note{4, 10}, 90, 3, 1},
      {"cup: knock-out round stored", C::WorldCup, 3, 1, 3, StepCoins::Note{4, 10}, 100, 3, 0},
      {"cup: a table from before carries no matchday", C::WorldCup, 2, 0, std::nullopt, std::nullopt, 100, 2, 0},
      {"cup: whole", C::WorldCup, 2, 0, 2, std::nullopt, 100, 2, 0},
      {"league: prize paid, fixture never stored", C::League, 3, 0, 3, StepCoins::Note{4, 15}, 85, 3, 1},
      {"league: table stored, its number not", C::League, 3, 0, 4, StepCoins::Note{4, 15}, 100, 4, 1},
      {"ladder: prize paid, step never stored", C::SuddenDeath, 2, 0, std::nullopt, StepCoins::Note{3, 20}, 80, 2, 1},
      {"ladder: step stored", C::SuddenDeath, 3, 0, std::nullopt, StepCoins::Note{3, 20}, 100, 3, 0},
  };
  testutil::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::reset();
    Prefs::open(dir.file("prefs.txt"));
    // The cases share one prefs file, so whatever the previous one stored is removed before this
    // one is laid out.
    Prefs::DeleteAll();
    host::Log::clear();
    // Assigns over the same object, so the pointer GameConstants holds stays valid.
    files = MemoryFiles{};
    Prefs::SetInt("COINS_KEY", 100);
    switch (c.competition) {
      case C::WorldCup:
        Prefs::SetInt("wcSave", 1);
        Prefs::SetInt("wcMatchNumber", c.storedStep);
        Prefs::SetInt("wcKOMatchNumber", c.knockOut);
        files.group = tournamentTeamList{team("Brazil"), team("Japan")};
        files.groupMatchday = c.tableStep;
        break;
      case C::League:
        Prefs::SetInt("leaguaeSave", 1);
        Prefs::SetInt("leaguaeMatchNumber", c.storedStep);
        files.league = leaguaeTeamList{leagueTeam("Russia"), leagueTeam("Egypt")};
        files.leagueMatchday = c.tableStep;
        break;
      case C::SuddenDeath: Prefs::SetInt("SuddenDeathMatchNumber", c.storedStep); break;
    }
    // Written before the save below, so that the note is on disk just as an interrupted run would
    // leave it.
    if (c.noted) StepCoins::note(c.competition, c.noted->step, c.noted->coins);
    Prefs::Save();

    GC::repairStoredCompetitions();
    int warned = 0;
    // The comparison adds 1 for each warning and 0 for other lines. A case with nothing to repair
    // must stay at zero.
    for (const auto& l : host::Log::lines()) warned += l.level == host::LogLevel::Warning;
    EXPECT_EQ(warned, c.warnings);
    // Discards the values in memory and reads the file again; a repair that was made but not saved
    // would fail the checks below.
    Prefs::reset();
    Prefs::open(dir.file("prefs.txt"));  // what the next start reads
    EXPECT_EQ(CoinLedger::balance(), c.coinsAfter);
    EXPECT_FALSE(StepCoins::noted(c.competition)) << "the note goes";
    const char* key = c.competition == C::WorldCup ? "wcMatchNumber"
                      : c.competition == C::League ? "leaguaeMatchNumber"
                                                   : "SuddenDeathMatchNumber";
    EXPECT_EQ(Prefs::GetInt(key), c.stepAfter);
    if (c.competition == C::WorldCup) {
      // Repairing never moves the knock-out round, even where a noted knock-out prize is taken
      // back.
      EXPECT_EQ(Prefs::GetInt("wcKOMatchNumber"), c.knockOut);
    }
  }
}
