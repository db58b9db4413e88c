// The game state's reset gives a run the start a fresh process has: every mutable static of
// GameConstants is one of the fields the reset restores, and each comes back to its value at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "competitions/TeamFlagSelection.h"
#include "content/content_dir.h"
#include "flow/MenuManager.h"
#include "match/CoreGame.h"
#include "menus/MainMenuListener.h"
#include "modes/PaneltyPlayerScript.h"
#include "presentation/GoalCameras.h"
#include "services/AdConstants.h"
#include "shell/AlertDialogManager.h"
#include "sound/SoundEffectManager.h"
#include "state/GameConstants.h"
#include "state/GameState.h"

namespace {

using Winner = GameConstants::Winner;
using AdRewardStates = GameConstants::AdRewardStates;
using CustomizationScreenType = GameConstants::CustomizationScreenType;

// The fields as the process started, taken before any test runs.
struct Fields {
// Expands the shared field list into one member per static, so a field added to
// GAME_CONSTANTS_FIELDS is covered here without any edit. The initial value is ignored, because
// the snapshot is copied from the running process.
#define FIELD(type, name, initial) type name;
  GAME_CONSTANTS_FIELDS(FIELD)
#undef FIELD
};
Fields& atStart() {
  static Fields f;
  return f;
}
// googletest runs an environment's SetUp once, after static initialisation and before the first
// test, so the snapshot sees values that no test has touched.
struct TakeStart : testing::Environment {
  void SetUp() override {
#define TAKE(type, name, initial) atStart().name = GameConstants::name;
    GAME_CONSTANTS_FIELDS(TAKE)
#undef TAKE
  }
};
// Registration happens while this variable is initialised. googletest takes ownership of the
// object, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const kTakeStart = testing::AddGlobalTestEnvironment(new TakeStart);

// A value other than the one held.
template <class T>
void change(T& v) {
  if constexpr (std::is_same_v<T, bool>) v = !v;
  else if constexpr (std::is_enum_v<T>) v = static_cast<T>(static_cast<int>(v) + 1);
  else if constexpr (std::is_arithmetic_v<T>) v += 3;
  else if constexpr (std::is_same_v<T, std::string>) v += "x";
  else v.emplace_back();
}
template <class T>
bool same(const T& a, const T& b) {
  // Comparing sizes is enough for the team lists, because change() alters them by adding an
  // element.
  if constexpr (std::is_same_v<T, tournamentTeamList> || std::is_same_v<T, leaguaeTeamList>) return a.size() == b.size();
  else return a == b;
}

// A file that cannot be opened gives an empty string, so the caller has to check the text before
// relying on it.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names of the static data members a class body declares outside preprocessor lines, constants
// and functions aside.
std::set<std::string> declaredStatics(const std::string& header, const std::string& cls) {
  // The class must be present: if it is not found, substr throws std::out_of_range.
  std::string body = header.substr(header.find("class " + cls + " {"));
  // Ends at the first closing brace in column one; nested types are indented, so their ends do not
  // match.
  body = body.substr(0, body.find("\n};"));
  // Drop preprocessor lines (with their continuations) and line comments.
  std::string text;
  std::istringstream lines(body);
  bool continued = false;
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find_first_not_of(" \t");
    // A line belongs to a directive if it starts with '#' or if the previous directive line ended
    // in a backslash. This keeps the body of a multi-line macro out of the scan.
    const bool directive = continued || (first != std::string::npos && line[first] == '#');
    continued = directive && !line.empty() && line.back() == '\\';
    if (directive) continue;
    if (size_t c = line.find("//"); c != std::string::npos) line.erase(c);
    text += line + "\n";
  }
  std::set<std::string> out;
  size_t from = 0;
  // Cuts the text at semicolons, so a piece may still begin with the tail of an inline function
  // body.
  for (size_t end = text.find(';'); end != std::string::npos; from = end + 1, end = text.find(';', from)) {
    std::string st = text.substr(from, end - from);
    // What follows the last brace before "static" (the end of an earlier body).
    const size_t word = st.find("static");
    if (word == std::string::npos) continue;
    if (size_t brace = st.find_last_of("{}", word); brace != std::string::npos) st = st.substr(brace + 1);
    std::istringstream words(st);
    std::string first;
    // Only a piece that begins with static, optionally after inline, is a declaration of interest.
    // An opening parenthesis marks it as a function, and constants need no reset.
    words >> first;
    if (first == "inline") words >> first;
    if (first != "static" || st.find('(') != std::string::npos || st.find("constexpr") != std::string::npos ||
        st.find("const ") != std::string::npos)
      continue;
    // Template arguments aside, each declarator's name is its last word before any initialiser.
    std::string flat;
    int depth = 0;
    // Keeps commas inside template arguments from splitting a declaration: "static std::map<int,
    // int> c{}" becomes "static std::map c{}". The closing '>' is dropped too, since the depth
    // falls only after the test.
    for (char ch : st) {
      if (ch == '<') ++depth;
      if (depth == 0) flat += ch;
      if (ch == '>') --depth;
    }
    // Skips the six letters of "static". From "int a, b = 2" the pieces are "int a" and " b = 2",
    // which reduce to a and b.
    std::istringstream declarators(flat.substr(flat.find("static") + 6));
    for (std::string d; std::getline(declarators, d, ',');) {
      d = d.substr(0, d.find_first_of("={"));
      while (!d.empty() && !std::isalnum(static_cast<unsigned char>(d.back())) && d.back() != '_') d.pop_back();
      // Finds the last character that cannot be part of an identifier; with none, the whole piece
      // is the name and the start is 0.
      size_t start = d.find_last_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
      out.insert(d.substr(start == std::string::npos ? 0 : start + 1));
    }
  }
  return out;
}

}  // namespace

TEST(GameConstantsStatics, EveryMutableStaticIsAFieldTheResetRestores) {
  const std::set<std::string> fields = {
#define NAME(type, name, initial) #name,
      GAME_CONSTANTS_FIELDS(NAME)
#undef NAME
  };
  // The header is read as source text, located relative to the content directory, so the test
  // needs the source tree beside it.
  const auto header = std::filesystem::path(content::contentDir()).parent_path() / "src/state/GameConstants.h";
  const std::string text = slurp(header);
  ASSERT_NE(text.find("class GameConstants {"), std::string::npos) << header;
  // The scan itself finds a static declared outside the field list.
  EXPECT_EQ(declaredStatics("class GameConstants {\n  static int a, b = 2;\n  static std::map<int, int> c{};\n"
                            "  static constexpr int d = 1;\n  static void e(int f);\n};",
                            "GameConstants"),
            (std::set<std::string>{"a", "b", "c"}));
  // Checked in one direction: a static in the class but not in the list fails, since no reset
  // would reach it.
  for (const std::string& name : declaredStatics(text, "GameConstants"))
    EXPECT_TRUE(fields.count(name)) << name << " is declared outside GAME_CONSTANTS_FIELDS, so no reset restores it";
}

TEST(GameConstantsStatics, TheGameStateResetGivesEveryFieldItsValueAtTheStart) {
// Confirms that each change took hold; otherwise the comparison after the reset could pass without
// the reset having done anything.
#define CHANGE(type, name, initial)                         \
  change(GameConstants::name);                              \
  EXPECT_FALSE(same(GameConstants::name, atStart().name)) << #name;
  GAME_CONSTANTS_FIELDS(CHANGE)
#undef CHANGE
  GameState::ResetStatics();
#define CHECK(type, name, initial) EXPECT_TRUE(same(GameConstants::name, atStart().name)) << #name;
  GAME_CONSTANTS_FIELDS(CHECK)
#undef CHECK
}

// Does nothing; its address serves as a handler that makes the goal event non-empty.
void noGoalLine() {}

TEST(GameStateReset, EveryGameFolderAddsOneResetAndItPutsThatFoldersStaticsBack) {
  // Each folder of the game beside the host and the state itself adds its reset, once.
  const auto src = std::filesystem::path(content::contentDir()).parent_path() / "src";
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(src)) {
    const std::string name = entry.path().filename().string();
    // Plain files are skipped, as are the two folders that add no reset of their own.
    if (entry.is_directory() && name != "host" && name != "state") folders.push_back(name);
  }
  std::vector<std::string> added = GameState::resetFolders();
  // Directory order is unspecified, so both lists are sorted. Comparing them as vectors, not sets,
  // also catches a folder that adds its reset twice.
  std::sort(folders.begin(), folders.end());
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, folders);

  // One static of each folder, changed, then back at its fresh-process value.
  struct Case {
    const char* folder;
    std::function<void()> change;
    std::function<bool()> fresh;
  };
  const Case cases[] = {
      {"flow", [] { MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU; },
       [] { return MenuManager::state == MenuManager::MenuState::WELCOME; }},
      {"sound", [] { SoundEffectManager::onGoalCommentary.add(&noGoalLine); },
       [] { return SoundEffectManager::onGoalCommentary.empty(); }},
      {"shell", [] { AlertDialogManager::descriptionText = "left over"; },
       [] { return AlertDialogManager::descriptionText.empty(); }},
      {"match", [] { CoreGame::gameTime = 44; }, [] { return CoreGame::gameTime == 0; }},
      {"presentation", [] { GoalCameras::CurrentCam = 3; }, [] { return GoalCameras::CurrentCam == 0; }},
      {"competitions", [] { TeamFlagSelection::playerNames[4] = "Left Over"; },
       [] { return TeamFlagSelection::playerNames[4] == "a"; }},
      {"modes", [] { PaneltyPlayerScript::ownGoal = 4; }, [] { return PaneltyPlayerScript::ownGoal == 0; }},
      {"menus", [] { MainMenuListener::randomOpponent = 6; }, [] { return MainMenuListener::randomOpponent == 0; }},
      {"services", [] { AdConstants::sawRewarded = true; }, [] { return !AdConstants::sawRewarded; }},
  };
  // Everything is changed before the single reset, so that one call has to restore all the folders
  // together. The check inside the loop proves that each static really left its starting value.
  for (const Case& c : cases) {
    c.change();
    EXPECT_FALSE(c.fresh()) << c.folder;
  }
  GameState::ResetStatics();
  for (const Case& c : cases) EXPECT_TRUE(c.fresh()) << c.folder;
}
