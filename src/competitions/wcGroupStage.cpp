/*
 * Runs the world cup's group stage screen: it loads the stored cup or draws a new one, shows the
 * four tables and leads on to the next match or the bracket. The cup list
 * GameConstants::wcPlayingTeams holds the records, while each wcTournament holds positions in it,
 * so sorting a table leaves the list in place. Start has to line up the teams first, then load the
 * list, then build the groups from it. Showing a group also publishes its top two names in the
 * static fields, which is why nextButtonClicked walks through all groups before it decides where
 * to go.
 */
#include "competitions/wcGroupStage.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/ui/image.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Log;
using host::str;

std::string wcGroupStage::a1, wcGroupStage::b1, wcGroupStage::c1, wcGroupStage::d1;
std::string wcGroupStage::a2, wcGroupStage::b2, wcGroupStage::c2, wcGroupStage::d2;
host::Ref<wcGroupStage> wcGroupStage::share;

void wcGroupStage::ResetStatics() {
  for (std::string* s : {&a1, &b1, &c1, &d1, &a2, &b2, &c2, &d2}) s->clear();
  share = nullptr;
}

// ---------------- wcTournament ----------------

void wcTournament::intialized(const tournamentTeamList& list, int start, int end) {
  // Appends without clearing, so a second call on the same object would list its teams twice.
  // Positions outside the list are dropped: an empty list leaves the group empty.
  for (int i = start; i <= end; ++i)
    if (i >= 0 && i < static_cast<int>(list.size())) wcTeams.push_back(i);
}

bool wcTournament::valid() const {
  const int n = static_cast<int>(GameConstants::wcPlayingTeams.size());
  // An empty group passes too, so a caller that needs four teams has to check size() as well.
  return std::all_of(wcTeams.begin(), wcTeams.end(), [n](int i) { return i >= 0 && i < n; });
}

// No bounds check: call valid() first and keep i below size(). The reference points into the cup
// list and must not be kept across a reload or a redraw.
tournamentTeam& wcTournament::team(int i) const { return GameConstants::wcPlayingTeams[wcTeams[i]]; }

void wcTournament::sortByPoints() {
  if (!valid()) return;
  // Only the positions move. Group B with points 2, 4, 4, 0 at positions 4, 5, 6, 7 becomes 5, 6,
  // 4, 7; the records stay put, as the match summary enters results by list position.
  std::stable_sort(wcTeams.begin(), wcTeams.end(), [](int a, int b) {
    return GameConstants::wcPlayingTeams[a].pointss > GameConstants::wcPlayingTeams[b].pointss;
  });
}

// ---------------- draw ----------------

std::array<std::string, wcGroupStage::kTeams> wcGroupStage::drawFor(const std::string& playerTeam) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  std::array<std::string, kTeams> slots;
  slots[0] = playerTeam;
  // Keeps the player's team from appearing twice: if it is top[5], slot 5 gets top[16] instead.
  // The source list therefore needs seventeen entries. A player's team outside entries 1 to 15
  // causes no swap.
  for (int i = 1; i < kTeams; ++i) slots[i] = top[i] == playerTeam ? top[kTeams] : top[i];
  return slots;
}

const std::array<int, wcGroupStage::kTeams>& wcGroupStage::cupOrder() {
  // Index is the place in the cup list, value the draw position. Each run of four is one group, so
  // place 4, the first of group B, takes draw position 11.
  static const std::array<int, kTeams> order = {0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  return order;
}

// ---------------- screen ----------------

wcGroupStage::wcGroupStage() {
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("resetWorldCup", [this] { resetWorldCup(); });
  exposeMethod("resetWorldCupAllSettings", [this] { resetWorldCupAllSettings(); });
  exposeMethod("groupA", [this] { groupA(); });
  exposeMethod("groupB", [this] { groupB(); });
  exposeMethod("groupC", [this] { groupC(); });
  exposeMethod("groupD", [this] { groupD(); });
}

void wcGroupStage::Awake() {
  share = this;
  GameConstants::loadMySelectedTeam();
}

void wcGroupStage::Start() {
  updateTextLocalization(matchTitleLabel.get());
  GameConstants::loadMySelectedTeam();
  GameConstants::wcLoadWinningTeam();
  // Must run before loadtournamentTeams, because a new draw takes its names from wcTeamArray.
  teamLineUp();
  loadtournamentTeams();

  const auto& cup = GameConstants::wcPlayingTeams;
  // The list has to be loaded or drawn by now, since positions are checked against its current
  // size.
  tournament1.intialized(cup, 0, 3);
  tournament2.intialized(cup, 4, 7);
  tournament3.intialized(cup, 8, 11);
  tournament4.intialized(cup, 12, 15);
  // Once the knock-outs have begun showGroup no longer sorts, so this is what puts the tables in
  // order then.
  if (GameConstants::wcMatchNumber >= 2)
    for (wcTournament* t : {&tournament1, &tournament2, &tournament3, &tournament4}) t->sortByPoints();
  groupA();
  // Marks at most one record, the first whose matchNumber equals the current count.
  for (tournamentTeam& r : GameConstants::wcPlayingTeams)
    if (r.matchNumber == GameConstants::wcMatchNumber) {
      r.playing = true;
      break;
    }
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([this] { backButtonClicked(); }, &gameObject(), factory->WorldcupMenu);
}

void wcGroupStage::teamLineUp() {
  wcTeamArray = drawFor(ControllerScript::team1Name);
  if (gA) gA->SetActive(true);
  for (auto* panel : {&gB, &gC, &gD})
    if (*panel) (*panel)->SetActive(false);
}

void wcGroupStage::resetCup() {
  // A broken save costs no second entry fee.
  const int unlocked = GameConstants::isWC_Unlocked();
  // The reset stands between reading the unlock value and writing it back, so the value survives
  // it.
  GameConstants::wcQuitAndResetStaticVariables();
  GameConstants::wcUnlock(unlocked);
}

void wcGroupStage::loadtournamentTeams() {
  GameConstants::wcLoadtournamentStaticVariablesValue();
  const auto& cup = GameConstants::wcPlayingTeams;
  const int md = GameConstants::wcMatchNumber, ko = GameConstants::wcknockoutMatch;
  // Two states are accepted: a cup not yet begun, with no teams and both counters at 0, or a full
  // one with sixteen teams and both counters from 0 to 3. Twelve teams on matchday 1 fit neither
  // and lead to a reset.
  const bool notStarted = cup.empty() && md == 0 && ko == 0;
  const bool whole = cup.size() == kTeams && md >= 0 && md <= 3 && ko >= 0 && ko <= 3;
  if (!notStarted && !whole) {
    Log::Error(str("The stored world cup is broken (", cup.size(), " teams, matchday ", md, ", knock-out stage ", ko,
                   "): a new cup is drawn"));
    resetCup();
  }
  // Comes after the check, so the title shows the matchday that is really in force.
  GetMatchNumer();
  // A stored draw with no match played yet is kept, because its list is not empty.
  if (GameConstants::wcMatchNumber == 0 && GameConstants::wcPlayingTeams.empty()) tournamentRandomTeamSelection();
}

void wcGroupStage::GetMatchNumer() {
  const int md = GameConstants::wcMatchNumber;
  // The stored number counts matches already played, so the title shows one more: 0 gives "Match #
  // 1". Out-of-range values leave the title unchanged.
  if (md < 0 || md > 3 || !matchTitleLabel) return;
  matchTitleLabel->setText("Match # " + std::to_string(md + 1));
  updateTextLocalization(matchTitleLabel.get());
}

// Nothing here is random: the same player's team and the same source list give the same draw.
// Records are appended, so the list has to be empty beforehand.
void wcGroupStage::tournamentRandomTeamSelection() {
  auto& cup = GameConstants::wcPlayingTeams;
  for (int i : cupOrder()) {
    // The name list may be shorter than the draw; positions beyond it get an empty player name.
    const std::string player = i < static_cast<int>(wcTeamPlayerName.size()) ? wcTeamPlayerName[i] : std::string();
    cup.emplace_back(wcTeamArray[i], player, 0, i, false, 0, 0, 0, false);
  }
}

void wcGroupStage::updateTextLocalization(host::Text* text) {
  if (!text) return;
  if (auto* localize = text->GetComponent<host::Localize>()) {
    localize->modifier = host::TermModifier::ToUpper;
    // The text on display serves as the lookup term, so callers set the plain text first and call
    // this after each change.
    localize->SetTerm(text->text());
  }
}

// ---------------- groups ----------------

void wcGroupStage::groupA() { showGroup(Group::A); }
void wcGroupStage::groupB() { showGroup(Group::B); }
void wcGroupStage::groupC() { showGroup(Group::C); }
void wcGroupStage::groupD() { showGroup(Group::D); }

namespace {
// A row's child 0 holds the flag and, as its second child, the caption; children 1 to 4 hold the
// figures. A missing child gives null, which callers skip.
host::Text* rowText(host::GameObject& row, int child, int grandChild = 0) {
  host::Transform* c = row.transform().GetChild(child);
  host::Transform* t = c ? c->GetChild(grandChild) : nullptr;
  return t ? t->gameObject().GetComponent<host::Text>() : nullptr;
}
host::Image* rowFlag(host::GameObject& row) {
  host::Transform* c = row.transform().GetChild(0);
  host::Transform* t = c ? c->GetChild(0) : nullptr;
  return t ? t->gameObject().GetComponent<host::Image>() : nullptr;
}
}  // namespace

void wcGroupStage::showGroup(Group g) {
  struct View {
    wcTournament* list;
    std::array<host::Ref<host::GameObject>, 4>* rows;
    host::Ref<host::GameObject>* panel;
    std::string* first;
    std::string* second;
    char letter;
  };
  const View views[] = {{&tournament1, &wcGroupA, &gA, &a1, &a2, 'A'},
                        {&tournament2, &wcGroupB, &gB, &b1, &b2, 'B'},
                        {&tournament3, &wcGroupC, &gC, &c1, &c2, 'C'},
                        {&tournament4, &wcGroupD, &gD, &d1, &d2, 'D'}};
  // Indexed by the enum value, so the entries of views must stay in the order of Group.
  const View& v = views[static_cast<int>(g)];

  if (g == Group::A) GameConstants::loadMySelectedTeam();
  // Sorting stops once the knock-outs begin; the order set by Start then stands.
  if (GameConstants::wcknockoutMatch == 0) v.list->sortByPoints();
  // Compares addresses, so exactly the chosen group's panel is switched on.
  for (const View& other : views)
    if (*other.panel) (*other.panel)->SetActive(&other == &v);
  if (group) {
    group->setText(std::string("Group: ") + v.letter);
    updateTextLocalization(group.get());
  }
  // Leaves before the names are published, so a broken group keeps its former winner and
  // runner-up.
  if (v.list->size() < 4 || !v.list->valid()) {
    Log::Error(str("Not enough teams in wcTeams to populate Group ", v.letter, "."));
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const tournamentTeam& r = v.list->team(i);
    host::GameObject* row = (*v.rows)[i].get();
    if (!row) continue;
    if (host::Image* flag = rowFlag(*row)) flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + r.name));
    // The flag's caption, where the row has one, names the team.
    if (host::Text* caption = rowText(*row, 0, 1)) caption->setText(r.name);
    // Column order on screen: losses come before draws.
    const int values[] = {r.win, r.lose, r.draw, r.pointss};
    for (int k = 0; k < 4; ++k)
      if (host::Text* t = rowText(*row, k + 1)) t->setText(std::to_string(values[k]));
  }
  const std::string& x = v.list->team(0).name;
  const std::string& y = v.list->team(1).name;
  if (g != Group::A) {
    *v.first = x;
    *v.second = y;
    return;
  }
  const std::string& me = ControllerScript::team1Name;
  // The player goes into a1 even as runner-up: with X first and the player second, a1 is the
  // player and a2 is X. If the player is in neither place both names stay as they were, empty on a
  // new screen, and nextButtonClicked reads that as not qualified.
  if (x == me) {
    a1PlayerName = x;
    a2PlayerName = y;
  } else if (y == me) {
    a1PlayerName = y;
    a2PlayerName = x;
  }
  a1 = a1PlayerName;
  a2 = a2PlayerName;
}

// ---------------- next ----------------

void wcGroupStage::nextButtonClicked() {
  GameConstants::wcSavetournamentStaticVariablesValue();
  // Each call publishes a group's top two names, which live in memory alone and are gone after a
  // restart of the game. Group A comes last, so its panel is the one left showing.
  groupB();
  groupC();
  groupD();
  groupA();
  if (GameConstants::wcMatchNumber == 3) {
    const std::string& me = ControllerScript::team1Name;
    const bool qualified = a1PlayerName == me || a2PlayerName == me;
    if (qualified && GameConstants::wcknockoutMatch == 0) {
      groupA();
      groupB();
      groupC();
      groupD();
      // The congratulation appears once: the flag set below sends later presses straight to the
      // bracket.
      if (GameConstants::GetQualifiesForKnockout()) {
        AlertDialogConfirmButtonClicked();
      } else {
        auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
        // Removed first so that repeated presses leave one registration.
        confirm.remove(this, &wcGroupStage::AlertDialogConfirmButtonClicked);
        confirm.add(this, &wcGroupStage::AlertDialogConfirmButtonClicked);
        screens::showAlert(kQualified, true);
        GameConstants::SetQualifiesForKnockout(1);
      }
    } else if (!qualified) {
      // The player is outside the top two of group A. This screen stays open beneath the loss
      // menu, unlike in the other branches.
      screens::open("wcLossMenu");
    } else {
      screens::open("wcknockOuts");
      screens::close(*this);
    }
    return;
  }
  // The opponent has to be set before the versus menu opens.
  chooseOpponent();
  screens::open("versusMenu");
  screens::close(*this);
}

void wcGroupStage::chooseOpponent() {
  const std::string& me = ControllerScript::team1Name;
  if (!tournament1.valid()) return;
  // Goes down the table in its current order and stops at the first team that is neither the
  // player's nor already met. With the player first, a team already met second and Y third, Y is
  // chosen.
  for (int i = 0; i < tournament1.size(); ++i) {
    tournamentTeam& r = tournament1.team(i);
    GameConstants::OpponentPlayerName = r.PlayerName;
    GameConstants::OpponentTeamName = r.name;
    // The upper bound is inclusive, giving seventeen numbers: one more than the cup has teams,
    // because drawFor can bring in a seventeenth.
    for (int t = 0; t <= kTeams; ++t)
      if (ControllerScript::getTeamNameInt(t) == GameConstants::OpponentTeamName) ControllerScript::team2 = t;
    if (!r.alreadyPlayedWithHost && r.name != me) {
      // Marks the team as met when it is chosen, not when the match ends, so the next search
      // passes over it.
      r.alreadyPlayedWithHost = true;
      ControllerScript::team2Name = r.name;
      GameConstants::tournamentOppenentTeam = r.name;
      break;
    }
  }
}

// Reached through the dialog, or directly from nextButtonClicked when the congratulation was shown
// before; in that case this screen may have no handler registered.
void wcGroupStage::AlertDialogConfirmButtonClicked() {
  screens::open("wcknockOuts");
  screens::close(*this);
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::AlertDialogConfirmButtonClicked);
}

// ---------------- back and reset ----------------

void wcGroupStage::backButtonClicked() {
  // At knock-out stage 2 going back means giving up the cup, so it asks first. At other stages the
  // cup is left as it is and the welcome menu opens.
  if (GameConstants::wcknockoutMatch == 2) {
    auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
    confirm.remove(this, &wcGroupStage::resetWorldCupAllSettings);
    confirm.add(this, &wcGroupStage::resetWorldCupAllSettings);
    screens::showAlert(kResetQuestion, true);
    return;
  }
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("welcomeMenu");
  screens::close(*this);
}

// Handler of the confirm dialog opened by backButtonClicked; it wipes the cup and then removes
// itself from the shared event.
void wcGroupStage::resetWorldCupAllSettings() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("mainMenu");
  GameConstants::wcQuitAndResetStaticVariables();
  resetCount = 0;
  screens::close(*this);
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::resetWorldCupAllSettings);
}

void wcGroupStage::resetWorldCup() {
  // Takes two taps: the first arms the button and changes its label, the second resets the cup.
  // The count belongs to this screen object, so a new screen starts unarmed.
  if (resetCount == 0) {
    resetCount = 1;
    if (resetWC) resetWC->setText("Tap Again");
    return;
  }
  screens::open("mainMenu");
  GameConstants::wcQuitAndResetStaticVariables();
  resetCount = 0;
  if (resetWC) resetWC->setText("Reset All");
  screens::close(*this);
}
