/*
 * Runs a ten-team league through screens that share static state in GameConstants: the table, the
 * match number and the opponent's name. The league screen loads that state, draws a new league
 * when needed and chooses the next opponent. After the match, the match end screen pays coins,
 * enters results for the whole table, sorts it, and either saves it for the next fixture or
 * settles the champion at match number 8. Losing the league resets it at once, while winning
 * leaves the reset to the final dialog. Records are matched by team name throughout, so a name
 * must stay unique and unchanged while a league lasts.
 */
#include "competitions/League.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "match/CoreGame.h"
#include "presentation/CountingLabelScript.h"
#include "services/InsufficientAmountDialogListener.h"
#include "services/AchievementManager.h"
#include "services/GameAnalyticsManager.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StepCoins.h"

using host::Log;
using host::str;
using Winner = GameConstants::Winner;

namespace {
// An unset label is skipped, so a screen can be shown with some of its labels left unassigned.
void setText(const host::Ref<host::Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}
// The team name doubles as the sprite's file name, so renaming a team means renaming its flag
// resource too.
void showFlag(const host::Ref<host::Image>& image, const std::string& team) {
  if (image) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}
void addCoins(int amount, std::string_view reason) { CoinLedger::change(amount, reason); }
// The match number is zeroed along with the rest because loadleaguaeTeams treats only an empty
// table with number 0 as a league not yet started.
void resetLeague() {
  GameConstants::leaguaeQuitAndResetStaticVariables();
  GameConstants::leaguaeMatchNumber = 0;
}
}  // namespace

// ---------------- league screen ----------------

UILeaguaeLevelsMenuManager::UILeaguaeLevelsMenuManager() {
  // The string is separate from the C++ method name, so renaming a method does not rename it and
  // the compiler cannot notice a mismatch.
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
}

void UILeaguaeLevelsMenuManager::Start() {
  loadleaguaeTeams();
  // The header's back belongs to the screen in front.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([this] { backButtonClicked(); }, &gameObject(), factory->UILeaguaeLevelsMenu);
}

// The references below point at the shared statics, not at copies, so what the load, a reset or a
// new draw does to them shows at once in list and number.
void UILeaguaeLevelsMenuManager::loadleaguaeTeams() {
  GameConstants::LoadleaguaeStaticVariablesValue();
  auto& list = GameConstants::leaguaePlayingTeams;
  int& number = GameConstants::leaguaeMatchNumber;
  Log::Debug(str("league match number ", number));
  // Two states are accepted: nothing drawn yet, or ten teams with a match number from 0 to 8, one
  // for each of the nine opponents. An empty table with number 3, or ten teams with number 9, fits
  // neither and is discarded.
  const bool notStarted = list.empty() && number == 0;
  const bool whole = list.size() == kTeams && number >= 0 && number <= 8;
  if (!notStarted && !whole) {
    Log::Error(str("The stored league is broken (", list.size(), " teams, match number ", number,
                   "): a new league is drawn"));
    resetLeague();
  }
  setText(matchTitleLabel, std::to_string(number));
  Log::Debug("enter in leaguae playing teams.   2   ");
  // Tested after the reset above, so a league that was just discarded is drawn again in the same
  // call.
  if (number == 0 && list.empty()) {
    Log::Debug("checking leaguae sledon ");
    leaguaeRandomTeamSelection();
  }

  // Row i shows record i, and neither side has to be the longer one: the loop stops at the
  // shorter, and the loop after it hides the rows left over.
  const size_t rows = leaguaeTeamsRankingArray.size();
  for (size_t i = 0; i < list.size() && i < rows; ++i) {
    host::GameObject* row = leaguaeTeamsRankingArray[i].get();
    if (!row) continue;
    const leaguaeTeam& r = list[i];
    std::vector<host::Text*> texts = row->GetComponentsInChildren<host::Text>(true);
    // Only the displayed text becomes the club name. The record keeps team1Name, which the result
    // and opponent lookups compare against.
    const std::string name = r.name == ControllerScript::team1Name ? GameConstants::getClubName() : r.name;
    const std::string values[] = {std::to_string(r.win), std::to_string(r.lose), std::to_string(r.draw),
                                  std::to_string(r.pointss), name};
    for (size_t k = 0; k < 5 && k < texts.size(); ++k) texts[k]->setText(values[k]);
    Log::Debug("in loop ");
  }
  // The decrement happens inside the test, so the unsigned index cannot wrap. With 12 rows and 10
  // teams it hides rows 11 and 10; with 10 rows the body does not run.
  for (size_t i = rows; i-- > list.size();)
    if (leaguaeTeamsRankingArray[i]) leaguaeTeamsRankingArray[i]->SetActive(false);

  // Marks the record whose matchNumber equals the league's current number. This flag does not
  // choose the opponent; nextButtonClicked does that from alreadyPlayedWithHost.
  for (leaguaeTeam& r : list)
    if (r.matchNumber == number) {
      r.playing = true;
      break;
    }
  Log::Debug(str(" Result ", number, "  ", "9"));
}

// Appends to the shared table, so it must be called with an empty one. The player goes in first,
// then up to nine other teams in the order getArrayOfLeagueTeams returns them.
void UILeaguaeLevelsMenuManager::leaguaeRandomTeamSelection() {
  std::vector<std::string> names = ControllerScript::getArrayOfLeagueTeams();
  auto& list = GameConstants::leaguaePlayingTeams;
  if (list.empty()) Log::Debug(" leaguae playing teams was null . ");
  const std::string& me = ControllerScript::team1Name;
  // The player's record gets 10 where the opponents get fixtures 0 to 8, so it cannot be taken for
  // one of them.
  list.emplace_back(me, 0, 10, true, 0, 0, 0, false);
  int fixture = 0;
  for (const std::string& name : names) {
    // Nine opponents and the player make the ten records that loadleaguaeTeams demands of a
    // started league. The player's own name is skipped without using up a fixture number.
    if (fixture == 9) break;
    if (name == me) continue;
    list.emplace_back(name, 0, fixture++, false, 0, 0, 0, false);
    Log::Debug(str("/s////////// enter in loop . ", list.size()));
  }
}

// Takes the first record in table order that the player has not met. Since the table is sorted by
// points after each match, that order shifts during the league and need not follow the matchNumber
// values.
void UILeaguaeLevelsMenuManager::nextButtonClicked() {
  if (GameConstants::leaguaeMatchNumber == 9) {
    GameConstants::SaveleaguaeStaticVariablesValue();
    return;
  }
  // The opponent's index is looked up in the league's own table. It is marked as met when its result
  // is entered, so backing out of the fixture offers it again.
  GameModeManager::mode = GameModeManager::GameMode::LEAGUE;
  const std::string& me = ControllerScript::team1Name;
  for (const leaguaeTeam& r : GameConstants::leaguaePlayingTeams) {
    if (r.name == me || r.alreadyPlayedWithHost) continue;
    GameConstants::leaguaeOppenentTeam = r.name;
    // Turns the name back into the index the match code uses. If no index has that name, team2
    // keeps its previous value.
    for (int t = 0; t < static_cast<int>(ControllerScript::LeagueTeams.size()); ++t)
      if (ControllerScript::getTeamNameInt(t) == r.name) ControllerScript::team2 = t;
    Log::Debug(str("opponnet team is ", r.name, " myselectedteam ", ControllerScript::team1, " ", me,
                   "  leaguaopponeteam", GameConstants::leaguaeOppenentTeam));
    break;
  }
  // Both name fields are set from the league's own opponent name, the same string the match end
  // screen later uses to find the record.
  GameConstants::OpponentTeamName = ControllerScript::team2Name = GameConstants::leaguaeOppenentTeam;
  screens::open("versusMenu");
  screens::close(*this);
}

void UILeaguaeLevelsMenuManager::backButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("mainMenu");
  screens::close(*this);
}

// Each position swaps with one from the part not yet settled, so a placed name is not moved again.
// The upper bound n must be exclusive, since names[n] lies past the end.
std::vector<std::string>& UILeaguaeLevelsMenuManager::reshuffle(std::vector<std::string>& names) {
  const int n = static_cast<int>(names.size());
  for (int i = 0; i < n; ++i) std::swap(names[i], names[host::Random::Range(i, n)]);
  return names;
}

// ---------------- match end ----------------

UILeaguaeMatchEndMenuManager::UILeaguaeMatchEndMenuManager() {
  exposeMethod("nextMatchButtonClicked", [this] { nextMatchButtonClicked(); });
  exposeMethod("restartButtonClicked", [this] { restartButtonClicked(); });
  exposeMethod("QuitMatchButtonClicked", [this] { QuitMatchButtonClicked(); });
  exposeMethod("Quitleaguae", [this] { Quitleaguae(); });
  exposeMethod("AlertDialogConfirmButtonClicked", [this] { AlertDialogConfirmButtonClicked(); });
  exposeMethod("AlertDialogCancelButtonClicked", [this] { AlertDialogCancelButtonClicked(); });
  exposeMethod("tellFriendButtonClicked", [this] { tellFriendButtonClicked(); });
  exposeMethod("dispayStoreItemDialog", [this] { dispayStoreItemDialog(); });
  exposeMethod("AlertDialogDeductCoinsCancelButtonClicked", [this] { AlertDialogDeductCoinsCancelButtonClicked(); });
}

// Ascending order puts the leader last, and leaguaeWinnersF relies on that by taking list.back()
// as the top record.
void UILeaguaeMatchEndMenuManager::sortTable(leaguaeTeamList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const leaguaeTeam& a, const leaguaeTeam& b) { return a.pointss < b.pointss; });
}

// The order matters: pay the prize, show the score, clear the statistics, copy the table, enter
// the results, sort, then advance and save. The score has to be read before resetStatsData, and
// the copy has to be made before any points are added.
void UILeaguaeMatchEndMenuManager::Start() {
  int coins = GameConstants::coinsEarnLeaguaeMatchLose;
  if (GameConstants::winner == Winner::PLAYER) coins = GameConstants::coinsEarnLeaguaeMatchWin;
  else if (GameConstants::winner == Winner::DRAW) coins = GameConstants::coinsEarnLeaguaeMatchDraw;
  setText(coinsEarn, std::to_string(coins));
  // The prize belongs to the fixture this screen stores: paid and noted before the table is.
  StepCoins::change(StepCoins::Competition::League, GameConstants::leaguaeMatchNumber + 1, coins, "league match");
  ++GameConstants::NewLeagueMatchNumber;

  const std::string& me = ControllerScript::team1Name;
  const std::string opponent = ControllerScript::getTeamNameInt(ControllerScript::team2);
  setText(team1Label, me);
  setText(team2Label, opponent);
  showFlag(team1Sprite, me);
  showFlag(team2Sprite, opponent);
  // The match controller's score; its statistics copy when the screen opens outside a match.
  if (CoreGame* match = CoreGame::inGame.get())
    setText(goalsLabel, str(match->score_local, "-", match->score_visiting));
  else
    setText(goalsLabel, str(GameStatsScript::ownTeamGoals, "-", GameStatsScript::otherTeamGoals));
  // Shown: the next match counts its own statistics.
  GameStatsScript::resetStatsData();

  // Each fixture's results are entered once, here, whatever button leaves the screen.
  beforeResults_ = GameConstants::leaguaePlayingTeams;
  // Tells the restart handler that beforeResults_ holds a table to go back to and that the match
  // number has moved on by one.
  entered_ = true;
  assignleaguaePoints();
  assignleaguaePointsToOtherTeams();
  sortTable(GameConstants::leaguaePlayingTeams);
  // Set after the copy was taken, so a restart that restores the copy also makes this opponent
  // unmet again.
  for (leaguaeTeam& r : GameConstants::leaguaePlayingTeams)
    if (r.name == GameConstants::leaguaeOppenentTeam) r.alreadyPlayedWithHost = true;

  int& number = GameConstants::leaguaeMatchNumber;
  // Fixtures count from 0, so 8 is the ninth and last. The number is not raised and the table is
  // not saved in this branch, and entered_ is cleared so that a later restart cannot rewind a
  // finished league.
  if (number == 8) {
    GameAnalyticsManager::SendCustomEvent("leaguae:win");
    // A champion's league ends with the final dialog's prize, in its save; any other ends here.
    FindWinner();
    entered_ = false;
    return;
  }
  GameAnalyticsManager::SendCustomEvent("leaguae:matchesplay:" + std::to_string(number));
  ++number;
  GameConstants::SaveleaguaeStaticVariablesValue();
  Log::Debug(str("league match number ", number));
}

// The confirm event is static and outlives this screen, so a handler left registered would be
// called on a destroyed object. Both handlers are removed, whichever was registered.
void UILeaguaeMatchEndMenuManager::OnDestroy() {
  Log::Debug("Removed From Listener");
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  confirm.remove(this, &UILeaguaeMatchEndMenuManager::AlertDialogConfirmButtonClicked);
  confirm.remove(this, &UILeaguaeMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked);
}

void UILeaguaeMatchEndMenuManager::nextMatchButtonClicked() {
  host::Time::setTimeScale(1);
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameConstants::SaveleaguaeStaticVariablesValue();
  ControllerScript::LoadMainMenuScene();
}

// Updates two records from one result. The winner is told from the player's side, so for AI the
// player's record takes the loss and the opponent's takes the win; a draw treats both alike.
void UILeaguaeMatchEndMenuManager::assignleaguaePoints() {
  const std::string& me = ControllerScript::team1Name;
  const std::string& opponent = GameConstants::leaguaeOppenentTeam;
  for (leaguaeTeam& r : GameConstants::leaguaePlayingTeams) {
    const bool mine = r.name == me;
    if (!mine && r.name != opponent) continue;
    switch (GameConstants::winner) {
      case Winner::DRAW:
        ++r.draw;
        r.pointss += GameConstants::leaguaeMatchDrawPoints;
        break;
      case Winner::AI:
        if (mine) ++r.lose, r.pointss += GameConstants::leaguaeMatchLosePoints;
        else ++r.win, r.pointss += GameConstants::leaguaeMatchWinPoints;
        break;
      case Winner::PLAYER:
        if (mine) ++r.win, r.pointss += GameConstants::leaguaeMatchWinPoints;
        else ++r.lose, r.pointss += GameConstants::leaguaeMatchLosePoints;
        break;
    }
  }
}

// Gives each remaining team a random result, paired in table order with the player and the
// opponent left out. Ten records give eight results, in pairs 0-1, 2-3, 4-5 and 6-7. It has to run
// before the table is sorted for this fixture only in the sense that pairs follow the order found
// here.
void UILeaguaeMatchEndMenuManager::assignleaguaePointsToOtherTeams() {
  auto& list = GameConstants::leaguaePlayingTeams;
  Log::Debug(str("leaguae playing team total ", list.size()));
  // The size test keeps the unsigned subtraction from wrapping when the table has fewer than two
  // records.
  std::vector<int> results(list.size() >= 2 ? list.size() - 2 : 0, 0);
  for (size_t p = 0; p + 1 < results.size() && p < 8; p += 2) {
    // A 0 gives the pair 0 and 2, a loss and a win; otherwise both get 1, a draw. Either way a
    // pair shares two points.
    const int r = host::Random::Range(0, 2);
    results[p] = r == 0 ? 0 : 1;
    results[p + 1] = r == 0 ? 2 : 1;
  }
  for (int v : results) Log::Debug(str("the random array value is. ", v));
  size_t k = 0;
  for (leaguaeTeam& r : list) {
    Log::Debug(str("leaguae teamm ", r.name, "  ", ControllerScript::team1, "   ", GameConstants::leaguaeOppenentTeam));
    if (r.name == ControllerScript::team1Name || r.name == GameConstants::leaguaeOppenentTeam) continue;
    // Guards the index when the player or the opponent is not found by name, which leaves more
    // teams than results.
    if (k >= results.size()) break;
    const int result = results[k++];
    if (result == 2) ++r.win;
    else if (result == 1) ++r.draw;
    else ++r.lose;
    // The result code is also the points: 2, 1 or 0. These teams do not use the
    // leaguaeMatch...Points constants, so changing those constants affects only the player and the
    // opponent.
    r.pointss += result;
  }
}

std::vector<leaguaeTeam> UILeaguaeMatchEndMenuManager::leaguaeWinnersF(const leaguaeTeamList& list) {
  std::vector<leaguaeTeam> winners;
  if (list.empty()) return winners;
  // The last record leads only in a sorted table, so sortTable must have run first, as it has when
  // Start calls FindWinner.
  const leaguaeTeam& top = list.back();
  winners.push_back(top);
  Log::Debug(str("first winner is ", top.name, " ", top.pointss));
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i].pointss != top.pointss) {
      Log::Debug(str("other losers is ", list[i].name, " ", list[i].pointss));
      break;
    }
    Log::Debug(str("other winner is ", list[i].name, " ", list[i].pointss));
    winners.push_back(list[i]);
  }
  return winners;
}

void UILeaguaeMatchEndMenuManager::FindWinner() {
  Log::Debug(str("my selected team is ", ControllerScript::team1));
  const std::vector<leaguaeTeam> winners = leaguaeWinnersF(GameConstants::leaguaePlayingTeams);
  const std::string& me = ControllerScript::team1Name;
  bool mine = false;
  for (const leaguaeTeam& w : winners) {
    if (winners.size() > 1) Log::Debug(str(" team ", w.name, "  ", ControllerScript::team1));
    mine = mine || w.name == me;
  }
  if (mine) YouWon();
  else YouLose();
}

// The league is left in place here; the final dialog resets it together with paying the prize.
void UILeaguaeMatchEndMenuManager::YouWon() {
  using A = AchievementManager::AchievementNames;
  if (!AchievementManager::IsAchievementUnlock(A::WINLEAGUAE)) AchievementManager::UnlockAchievement(A::WINLEAGUAE);
  ControllerScript::LoadVictoryMenuScene();
}

void UILeaguaeMatchEndMenuManager::YouLose() {
  {
    // The inner block closes the transaction before the scene change begins.
    host::Prefs::Transaction end;
    resetLeague();
    host::Prefs::Save();
  }
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
}

// Nothing is charged yet; the handler registered here does that once the alert is confirmed.
// Removing it before adding keeps repeated presses from registering it twice and charging twice.
void UILeaguaeMatchEndMenuManager::restartButtonClicked() {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  confirm.remove(this, &UILeaguaeMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked);
  confirm.add(this, &UILeaguaeMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked);
  screens::showAlert(std::to_string(GameConstants::coinsToRestartKnockoutMatch) + " coins will be deduct ", true);
}

void UILeaguaeMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked() {
  // Unregistered first, on every path, because other alerts share this event and a later
  // confirmation must not charge the fee. After a refused payment, pressing restart registers it
  // again.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(
      this, &UILeaguaeMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked);
  const int cost = GameConstants::coinsToRestartKnockoutMatch;
  const int balance = GameConstants::getCoins();
  if (balance < cost) {
    Log::Debug("...... alert coin ");
    InsufficientAmountDialogListener::Show();
    return;
  }
  // The fee belongs to the rewound fixture: paid and noted before the rewind is stored.
  StepCoins::change(StepCoins::Competition::League, GameConstants::leaguaeMatchNumber - (entered_ ? 1 : 0), -cost,
                    "league match restart");
  // The replay enters the fixture again: its first results are taken back.
  if (entered_) {
    // Undoes the fixture in one go. If fixture 3 was just entered, the number is 4: the fee is
    // noted under 3, the old table returns, the number goes back to 3 and that is saved. Clearing
    // entered_ stops a second rewind.
    GameConstants::leaguaePlayingTeams = beforeResults_;
    --GameConstants::leaguaeMatchNumber;
    entered_ = false;
    GameConstants::SaveleaguaeStaticVariablesValue();
  }
  ControllerScript::LoadGamePlayScene();
}

void UILeaguaeMatchEndMenuManager::QuitMatchButtonClicked() { Quitleaguae(); }

// Returns to the league menu rather than the main menu and does not save, since Start has already
// stored the table for a fixture before the last.
void UILeaguaeMatchEndMenuManager::Quitleaguae() {
  host::Time::setTimeScale(1);
  MenuManager::state = MenuManager::MenuState::LEAGUAE_MENU;
  ControllerScript::LoadMainMenuScene();
}

void UILeaguaeMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
  Log::Debug("onclick Event recieved in button listener");
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameConstants::SaveleaguaeStaticVariablesValue();
  ControllerScript::LoadMainMenuScene();
}

// Cancelling drops the whole league, whereas confirming saves it; both lead to the main menu.
void UILeaguaeMatchEndMenuManager::AlertDialogCancelButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  resetLeague();
  ControllerScript::LoadMainMenuScene();
}

// ---------------- final dialog ----------------

std::string leaguageFinalDialogueListener::descriptionText;
bool leaguageFinalDialogueListener::enableCloseButton = false;
host::Event<> leaguageFinalDialogueListener::AlertDialogConfirmButtonClicked;
host::Event<> leaguageFinalDialogueListener::AlertDialogCancelButtonClicked;

// Statics outlive any one dialog, so without this the old text and listeners would carry over to
// the next.
void leaguageFinalDialogueListener::ResetStatics() {
  descriptionText.clear();
  enableCloseButton = false;
  AlertDialogConfirmButtonClicked.clear();
  AlertDialogCancelButtonClicked.clear();
}

leaguageFinalDialogueListener::leaguageFinalDialogueListener() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("destory", [this] { destory(); });
}

void leaguageFinalDialogueListener::Awake() { setText(descriptionLabel, descriptionText); }

// Replaces the text Awake put in the label and ends the league as soon as the dialog appears,
// without waiting for a button.
void leaguageFinalDialogueListener::Start() {
  setText(descriptionLabel, "congratulations!!! you win the tournament.");
  setText(coinLabel, std::to_string(GameConstants::coinsToWinLeaguae));
  if (coinLabel)
    if (auto* counting = coinLabel->GetComponent<CountingLabelScript>())
      counting->endingValue = GameConstants::coinsToWinLeaguae;
  // The prize and the league's end: one save.
  host::Prefs::Transaction end;
  addCoins(GameConstants::coinsToWinLeaguae, "league prize");
  resetLeague();
}

void leaguageFinalDialogueListener::closeButtonClicked() {
  Log::Debug("cancel button click");
  okButtonClicked();
}

// Start has already reset the league; repeating it leaves the same empty state. The close button
// comes through here too, so both buttons end in the main menu.
void leaguageFinalDialogueListener::okButtonClicked() {
  resetLeague();
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

void leaguageFinalDialogueListener::destory() { screens::close(*this); }
