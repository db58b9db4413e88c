#include <optional>
#include <string>
#include <vector>

#include "host/prefs.h"
#include "state/GameConstants.h"
#include "state_fixture.h"

using GC = GameConstants;
using host::Prefs;

namespace {

// Tournament files kept in memory; records the order of the writes.
class MemoryFiles : public ITournamentFiles {
 public:
  std::optional<tournamentTeamList> group, semiFinal, final;
  std::optional<leaguaeTeamList> league;
  std::vector<std::string> writes;

  void saveGroup(const tournamentTeamList& l) override {
    group = l;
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
  void saveLeague(const leaguaeTeamList& l) override {
    league = l;
    writes.push_back("league");
  }
  void loadGroup(tournamentTeamList& into) override {
    if (group) into = *group;
  }
  void loadSemiFinal(tournamentTeamList& into) override {
    if (semiFinal) into = *semiFinal;
  }
  void loadFinal(tournamentTeamList& into) override {
    if (final) into = *final;
  }
  void loadLeague(leaguaeTeamList& into) override {
    if (league) into = *league;
  }
};

tournamentTeam team(const char* name, int points = 0) { return {name, "Player", points, 1, true, 0, 0, 0, false}; }
leaguaeTeam leagueTeam(const char* name, int points = 0) { return {name, points, 0, true, 0, 0, 0, false}; }

class CompetitionSave : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GC::setTournamentFiles(&files);
  }
  MemoryFiles files;
};

}  // namespace

TEST_F(CompetitionSave, WorldCupSaveWithOneTeamOrFewerWritesNothing) {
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
  EXPECT_TRUE(GC::wcPlayingTeams.empty());
}

TEST_F(CompetitionSave, WorldCupResetClearsListsCountersAndTheEntryFee) {
  GC::wcPlayingTeams = {team("Brazil"), team("Japan")};
  GC::wcKOTeams = GC::wcSFTeams = GC::wcFinalTeams = {team("Brazil")};
  GC::wcMatchNumber = GC::wcknockoutMatch = GC::wctournamentSave = 1;
  GC::wcSavetournamentStaticVariablesValue();
  GC::wcUnlock(1);
  GC::wcQuitAndResetStaticVariables();
  EXPECT_TRUE(GC::wcPlayingTeams.empty() && GC::wcKOTeams.empty() && GC::wcSFTeams.empty() && GC::wcFinalTeams.empty());
  EXPECT_EQ(GC::wcMatchNumber + GC::wcknockoutMatch + GC::wctournamentSave, 0);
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

  GC::leaguaePlayingTeams = {leagueTeam("Kept")};
  GC::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(GC::leaguaePlayingTeams.size(), 1u) << "no save: the list is left alone";
}

TEST_F(CompetitionSave, SuddenDeathReset) {
  GC::suddenDeathMatchNumber = 6;
  GC::saveSuddenDeathTournament();
  GC::koUnlock(1);
  GC::SuddenDeathQuitAndResetStaticVariables();
  EXPECT_EQ(Prefs::GetInt("SuddenDeathMatchNumber", -1), 1);
  EXPECT_EQ(GC::isKO_Unlocked(), 0);
  EXPECT_EQ(GC::isSuddenMatchWinner, 1);
  EXPECT_EQ(Prefs::GetInt("isSuddenMatchWinner", -1), 1);
  GC::LoadSuddenDeathTournament();
  EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
}
