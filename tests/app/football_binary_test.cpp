// The football executable end to end: options, commands and their errors.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "run_output.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces what the file held. The stream is a temporary, closed at the end of the statement, so
// the text is on disk before a child process started on the next line reads it. The folder must
// exist already: a stream does not create one.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// Makes one shell word of s. Inside single quotes the shell takes each character as it stands
// except the quote itself, so a quote closes the word, adds an escaped quote and opens it again:
// it's becomes 'it'\''s'. An empty argument still becomes a word, ''.
std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What one run left behind. The status is the exit code, or -1 when the command did not end by
// exiting; the two outputs are kept apart so that a test can demand an empty err.
struct RunResult {
  int status = -1;
  std::string out, err;
};

// Every file below dir with its contents.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> m;
  // A folder that does not exist gives the same empty map as an empty one. Subfolders without
  // files leave no trace in the map, so comparing two snapshots compares file names and contents,
  // not folders.
  if (fs::exists(dir))
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file()) m[fs::relative(e.path(), dir).string()] = readFile(e.path());
  return m;
}

// Gives each test a temporary folder of its own and runs the executable in it through the shell.
// The files for input, script and output are overwritten by each run, so a test must take what it
// needs from a RunResult before the next one. The data folder stays between runs of one test:
// stored progress carries over unless the test removes it.
class Binary : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, which is why it gets the string's own buffer and why dir
    // is taken from tmpl afterwards.
    std::string tmpl = (fs::temp_directory_path() / "football-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    // Named but not created: a test that puts a prefs.txt there before the first run must create
    // the folder itself.
    data = dir / "data";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the binary with args; stdin from the given text.
  RunResult run(const std::vector<std::string>& args, const std::string& stdinText = "") {
    // Written even when the text is empty, so the child meets the end of its input at once instead
    // of reading from the terminal the tests run in.
    writeFile(dir / "stdin.txt", stdinText);
    std::string cmd = shellQuoted(FOOTBALL_BINARY);
    // Each argument is quoted by itself, so texts with spaces, quotes or a leading dash reach the
    // executable unchanged.
    for (auto& a : args) cmd += " " + shellQuoted(a);
    cmd += " <" + shellQuoted((dir / "stdin.txt").string()) + " >" + shellQuoted((dir / "out.txt").string()) + " 2>" +
           shellQuoted((dir / "err.txt").string());
    RunResult r;
    // system() returns a wait status, not the exit code: on Linux an exit code of 2 comes back as
    // 512, and WEXITSTATUS takes the 2 out again.
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(dir / "out.txt");
    r.err = readFile(dir / "err.txt");
    return r;
  }
  // Runs a script in fast mode with the test's data folder, in the built-in demo scene unless
  // another start is given.
  RunResult script(const std::string& text, std::vector<std::string> extra = {},
                   std::vector<std::string> start = {"--scene", "DemoScene"}) {
    // The whole script goes through a file, so a failed command ends the run with status 1 and a
    // malformed line refuses it with status 2. Tests that want to go on after an error call run()
    // with the commands as standard input.
    writeFile(dir / "script.txt", text);
    std::vector<std::string> args{"--fast", "--data-dir", data.string(), "--script", (dir / "script.txt").string()};
    // An empty start leaves out --scene, and the run then boots through the splash scene. As start
    // is the last parameter, such calls also pass extra, often as an empty list.
    args.insert(args.end(), start.begin(), start.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  fs::path dir, data;
};

// A plain search that minds upper and lower case; the tests use it for whole messages as well as
// for fragments.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using testutil::expectInOrder;

}  // namespace

// Covers one scripted run from the first screen to quit. The count of 2 s begins at the click, so
// the wait of 2.5 s ends after the kick-off text has replaced it.
TEST_F(Binary, ScriptDrivesTheDemoScene) {
  RunResult r = script(
      "# a comment and a blank line\n"
      "\n"
      "screen\n"
      "expect Press Play\n"
      "click Play\n"
      "expect Kick-off in 2 s\n"
      "wait 2.5\n"
      "expect Kick-off!\n"
      "quit\n"
      "expect never reached\n");
  // The line after quit would fail and give status 1, so a status of 0 also shows that quit
  // stopped the script there.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> inOrder = {
      "scene loaded: DemoScene\n",
      "screen opened: DemoMenu\n",
      "[debug] Demo menu ready\n",
      "screen DemoMenu\n  text \"Press Play\"\n",
      "  button Play \"Play\"\n  button Card \"Card 1\"\n  button Card \"Card 2\"\n",  // the locked one is not listed
      "expect: found \"Press Play\"\n",
      "click DemoMenu/Play (\"Play\")\n[debug] Play pressed\nscreen opened: DemoPopup\n",
      "screen closed: DemoPopup\n",
      "expect: found \"Kick-off!\"\n",
  };
  expectInOrder(r.out, inOrder);
  EXPECT_FALSE(has(r.out, "never reached"));
  // The log file lies in the data folder and gets the debug lines too, here without the console's
  // [debug] tag being asked for.
  std::string log = readFile(data / "football.log");
  EXPECT_TRUE(has(log, "Demo menu ready")) << log;
  EXPECT_TRUE(has(log, "Play pressed")) << log;
}

// Each case holds one command that is well formed but cannot be carried out on the demo menu, so
// the script starts and then fails, unlike a line that cannot be parsed.
TEST_F(Binary, FailedCommandsEndAScriptWithStatus1) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"ambiguous click",
       "click Card\n",
       {"click Card: 2 active, interactable buttons have that name: DemoMenu/Cards/Card (\"Card 1\"); "
        "DemoMenu/Cards/Card (\"Card 2\")"}},
      {"missing button",
       "click Start\n",
       {"click Start: no active, interactable button has that name; buttons to click: Play, Card"}},
      {"button not interactable",
       "click Locked\n",
       {"click Locked: no active, interactable button has that name (DemoMenu/Locked is not interactable)"}},
      {"expect", "expect Golden Goal\n", {"expect: no visible text contains \"Golden Goal\""}},
      {"a label of one of two buttons of a name",
       "click Card 2\n",
       {"click Card 2: no active, interactable button has that name; did you mean Card (\"Card 2\")?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The added expect would succeed on the demo menu and the added screen would print its
    // listing. If the failed command did not end the script, that listing would show up in the
    // output.
    RunResult r = script(std::string(c.script) + "expect Press\nscreen\n");
    EXPECT_EQ(r.status, 1);
    for (auto& m : c.messages) EXPECT_TRUE(has(r.err, m)) << r.err;
    EXPECT_FALSE(has(r.out, "screen DemoMenu")) << "the script went on after the failure";
  }
}

// A refused command line must leave the data folder as it was, print one line of error and nothing
// else. The stored file holds text of the test's own, so that a rewrite of it would show in the
// snapshot.
TEST_F(Binary, BadOptionsChangeNothing) {
  fs::create_directories(data);
  writeFile(data / "prefs.txt", "stored progress\n");
  auto before = snapshot(data);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--speed", "2"}, "unknown option '--speed'"},
      {{"--seed", "abc"}, "option --seed needs a whole number of 0 or more, got 'abc'"},
      {{"--seed", "-4"}, "got '-4'"},
      {{"--seconds", "-1"}, "option --seconds needs a number of seconds from 0 to 86400, got '-1'"},
      {{"--seconds", "1e308"}, "got '1e308'"},
      {{"--seed", "1", "--seed", "2"}, "option --seed is given twice"},
      {{"--fast"}, "option --fast is given twice"},
      {{"--seconds", "1x"}, "got '1x'"},
      {{"--script"}, "option --script needs a value"},
      {{"--script", (dir / "no-such-script.txt").string()}, "cannot read the script"},
      {{"--script", dir.string()}, "cannot read the script '" + dir.string() + "': it is a folder"},
      {{"--data-dir", (data / "prefs.txt").string()}, "cannot use the data folder '" +
                                                          (data / "prefs.txt").string() + "': it is not a folder"},
      {{"--content-dir", (dir / "no-such-content").string()}, "the content folder '" +
                                                                  (dir / "no-such-content").string() + "' does not exist"},
      {{"--ads", "always"}, "option --ads needs none, grant or skip, got 'always'"},
      {{"--scene", "Nowhere"}, "there is no scene named 'Nowhere'"},
      {{"--clock", "tomorrow"}, "option --clock needs a date and time \"MM/dd/yyyy HH:mm:ss\", got 'tomorrow'"},
      {{"--data-dir", "--seed", "3"}, "option --data-dir needs a value, not the option '--seed'"},
      {{"--script", "-h"}, "option --script needs a value, not the option '-h'"},
      {{"--autoplay=yes"}, "option --autoplay takes no value"},
      {{"--seed=1", "--seed", "2"}, "option --seed is given twice"},
      {{"--log", "loud"}, "option --log needs debug, warning, error or none, got 'loud'"},
      {{"stray"}, "unexpected argument 'stray'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The leading --fast is part of the case that gives --fast again: with it the option stands
    // there twice.
    std::vector<std::string> args{"--fast"};
    // Cases that begin with --data-dir bring their own value. With the usual folder put in front
    // as well, the option would be given twice and the case would no longer test its value.
    if (c.args.front() != "--data-dir") args.insert(args.end(), {"--data-dir", data.string()});
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Should an option be accepted by mistake, the quit ends that run quickly, and the checks on
    // status and output then fail.
    RunResult r = run(args, "quit\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.err, c.message)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(snapshot(data), before);
  }
  // The value would be a relative path, so a folder made from it would appear in the working
  // directory, which the child shares with the test, and not under dir, where the snapshot looks.
  EXPECT_FALSE(fs::exists("--seed")) << "a folder was made for a value that is an option";
}

TEST_F(Binary, OptionsFollowTheCommonConventions) {
  RunResult version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("football ")) << version.out;
  RunResult help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: football")) << help.out;
  EXPECT_EQ(run({"-h"}).out, help.out);

  // --name=value is --name value.
  writeFile(dir / "script.txt", "click Play\nwait 3\nscreen\n");
  // Kept as a string since one form needs it as an argument of its own and the other joined to its
  // option name.
  const std::string s = (dir / "script.txt").string();
  RunResult spaced = run({"--fast", "--seed", "3", "--data-dir", data.string(), "--scene", "DemoScene", "--script", s});
  // The two outputs are compared whole, so both runs must start from an empty store. With the
  // first run's play count still there, the menu text of the second run would differ.
  fs::remove_all(data);
  RunResult joined = run({"--fast", "--seed=3", "--data-dir=" + data.string(), "--scene=DemoScene", "--script=" + s});
  EXPECT_EQ(joined.status, 0) << joined.err;
  EXPECT_EQ(joined.out, spaced.out);

  // A refused option says so in one line that points at the help.
  RunResult bad = run({"--speed", "2"});
  EXPECT_EQ(bad.status, 2);
  // The whole of err is compared, which also shows that the message is a single line with nothing
  // before or after it.
  EXPECT_EQ(bad.err, "football: unknown option '--speed' (see football --help)\n");
}

TEST_F(Binary, HelpAtThePromptListsTheCommandsInOneScreen) {
  // The commands come from standard input because the help hint belongs to a run without a script.
  RunResult r = run({"--fast", "--data-dir", data.string(), "--scene", "DemoScene"}, "help\n?\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("commands are read from the terminal, one a line; help (or ?) lists them\n")) << r.out;
  // The second search starts one character further on, or it would find the first list again. If
  // there is no list at all, npos + 1 wraps to 0 and the second search fails too, so the one
  // assert below covers both.
  const size_t first = r.out.find("commands:\n"), second = r.out.find("commands:\n", first + 1);
  ASSERT_NE(second, std::string::npos) << r.out;
  const std::string list = r.out.substr(first, second - first);
  EXPECT_TRUE(r.out.compare(second, list.size(), list) == 0) << "? prints what help prints\n" << r.out;
  // The heading counts as one of the 24 lines.
  EXPECT_LE(std::count(list.begin(), list.end(), '\n'), 24) << list;
  // Every command listed is one the console knows.
  std::istringstream lines(list.substr(list.find('\n') + 1));
  // Takes the first word of each line after the heading. A line that names two spellings, such as
  // help and ?, has a comma after the first, which is cut off before the lookup.
  for (std::string line; std::getline(lines, line);) {
    std::string word;
    std::istringstream(line) >> word;
    if (word.ends_with(",")) word.pop_back();
    SCOPED_TRACE(word);
    // The bare word may still be refused for a missing argument, as click without a button is.
    // What matters is that the error is not the one for an unknown command.
    EXPECT_FALSE(has(app::parseCommand(word).error, "unknown command"));
  }
  EXPECT_FALSE(has(script("quit\n").out, "help (or ?)")) << "a script run has no prompt";
}

TEST_F(Binary, LogLevelChoosesTheConsolesLogLinesAndTheLogFileKeepsThemAll) {
  // Stored progress that cannot be used logs a warning; a store that cannot be read, errors.
  struct Store {
    const char* name;
    bool folder;
    const char* shown;
  };
  // The first store is a file whose text is not in the store's format; the second is a folder
  // where the file should be, so opening it as a file cannot work.
  for (const Store& store : {Store{"unusable", false, "[warning] "}, Store{"unreadable", true, "[error] "}}) {
    SCOPED_TRACE(store.name);
    auto runAt = [&](const char* level) {
      // Each level starts from the same freshly made store. Otherwise what an earlier run wrote
      // back or logged would change the lines of the next one.
      fs::remove_all(data);
      fs::create_directories(store.folder ? data / "prefs.txt" : data);
      if (!store.folder) writeFile(data / "prefs.txt", "not a store\n");
      RunResult r = script("click Play\nwait 1\n", {"--log", level});
      // The log file is appended to err, so one comparison of err further down covers both the
      // standard error and the log file's contents.
      r.err += "\n--- football.log:\n" + readFile(data / "football.log");
      return r;
    };
    const RunResult all = runAt("debug");
    // Guards the comparison below: without a debug line and the store's own line in the full
    // output, filtering would remove nothing and the levels would pass without being tested.
    ASSERT_TRUE(has(all.out, "\n[debug] ") && has(all.out, store.shown)) << all.out;
    struct Level {
      const char* name;
      std::vector<std::string> hidden;
    };
    for (const Level& level : {Level{"warning", {"[debug] "}}, Level{"error", {"[debug] ", "[warning] "}},
                               Level{"none", {"[debug] ", "[warning] ", "[error] "}}}) {
      SCOPED_TRACE(level.name);
      // The expected output is the debug run's with the hidden tags filtered out. For level error,
      // a line starting with [debug] or [warning] is dropped, while [error] lines and untagged
      // ones, such as those for opened screens, stay in their order.
      std::string expected;
      std::istringstream in(all.out);
      for (std::string line; std::getline(in, line);)
        if (std::none_of(level.hidden.begin(), level.hidden.end(), [&](auto& h) { return line.starts_with(h); }))
          expected += line + "\n";
      const RunResult r = runAt(level.name);
      EXPECT_EQ(r.status, all.status);
      EXPECT_EQ(r.out, expected);
      EXPECT_EQ(r.err, all.err) << "the log file keeps every line";
    }
  }
}

TEST_F(Binary, ABadScriptIsNotRunAtAll) {
  fs::create_directories(data);
  writeFile(data / "prefs.txt", "stored progress\n");
  auto before = snapshot(data);
  RunResult r = script("screen\njump 3\nwait soon\nclick\nquit now\n");
  EXPECT_EQ(r.status, 2);
  const std::string path = (dir / "script.txt").string();
  for (const std::string& m : {path + ":2: unknown command 'jump'", path + ":3: wait needs a number of seconds",
                              path + ":4: click needs a button name", path + ":5: command 'quit' takes no argument",
                              std::string("the script was not run")})
    EXPECT_TRUE(has(r.err, m)) << m << "\n" << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(snapshot(data), before);
}

TEST_F(Binary, ANameThatFitsNoButtonSuggestsTheButtonByItsLabelOrOtherCase) {
  // Typed commands instead of a script: the first failed click would end a script, and the three
  // after it would not be tried. Without --scene the run boots to the home screen, hence the until
  // before the first click.
  RunResult r = run({"--fast", "--data-dir", data.string()},
                    "until QUICK MATCH 30\nclick SPIN\nclick playbutton\nclick Quick Match\nclick Nothing\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* m : {"click SPIN: no active, interactable button has that name; did you mean FortuneWheelButton (\"SPIN\")?\n",
                        "click playbutton: no active, interactable button has that name; did you mean PlayButton (\"PLAY\")?\n",
                        "click Quick Match: no active, interactable button has that name; did you mean QuickMatchButton "
                        "(\"QUICK MATCH\")?\n",
                        "click Nothing: no active, interactable button has that name; buttons to click: "})
    EXPECT_TRUE(has(r.err, m)) << m << "\n" << r.err;
}

TEST_F(Binary, AButtonThatActsOnPressAndReleaseIsPressedNotClicked) {
  // The drill's description is dismissed first. The same opening serves both runs, so the way the
  // button is used is the difference between them.
  const std::string toDrill = "wait 2\nclick DescriptionOkButton\nwait 1\n";
  RunResult clicked = script(toDrill + "click PassButton\n", {}, {"--scene", "Training"});
  EXPECT_EQ(clicked.status, 1);
  EXPECT_TRUE(has(clicked.err, "click PassButton: TrainingHUD/Controls/PassButton acts on press and release; use "
                               "'press PassButton' and 'release PassButton', or 'hold PassButton SECONDS'\n"))
      << clicked.err;
  RunResult held = script(toDrill + "hold PassButton 0.2\n", {}, {"--scene", "Training"});
  EXPECT_EQ(held.status, 0) << held.err;
}

// The last expect can succeed only if the click on Play was carried out, and that comes after two
// failed commands and before a third. The final status stays 0 in spite of them.
TEST_F(Binary, TerminalCommandsReportErrorsAndGoOn) {
  RunResult r = run({"--fast", "--data-dir", data.string(), "--scene", "DemoScene"},
                    "fly away\nclick Nobody\nclick Play\nexpect Nothing\nexpect Kick-off in 2 s\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.err, "unknown command 'fly'")) << r.err;
  EXPECT_TRUE(has(r.err, "click Nobody: no active, interactable button")) << r.err;
  EXPECT_TRUE(has(r.err, "expect: no visible text contains \"Nothing\"")) << r.err;
  EXPECT_TRUE(has(r.out, "expect: found \"Kick-off in 2 s\"")) << r.out;
}

TEST_F(Binary, SecondsLimitTheRun) {
  struct Case {
    const char* script;
    const char* seconds;
    const char* stopped;
    bool reachesKickOff;
  };
  // The demo's kick-off comes 2 s after the click. A limit of 1 s stops the first case before it
  // and in the middle of the wait, so its failing expect is not reached and the status is 0. A
  // limit of 3 s lets the second case pass it.
  const Case cases[] = {
      {"click Play\nwait 10\nexpect never\n", "1", "stopped after 1 s of game time", false},  // cut short
      {"click Play\n", "3", "stopped after 3 s of game time", true},  // plays on once the script ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunResult r = script(c.script, {"--seconds", c.seconds});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, c.stopped)) << r.out;
    EXPECT_EQ(has(r.out, "screen closed: DemoPopup"), c.reachesKickOff) << r.out;
  }
}

TEST_F(Binary, StoredProgressOutlivesRunsGoodAndBad) {
  // Play is counted in the store without an explicit save: the orderly end writes it back.
  EXPECT_EQ(script("click Play\n").status, 0);
  // Reads the count the first run left and raises it to 2, the value the last run of this test
  // looks for.
  EXPECT_EQ(script("expect Plays: 1\nclick Play\nquit\n").status, 0);
  auto before = snapshot(data);
  ASSERT_TRUE(before.count("prefs.txt"));
  // The first line of this script is a valid click. It must not be counted, because the second
  // line makes the whole script invalid.
  EXPECT_EQ(script("click Play\njump\n").status, 2);  // refused before it starts
  EXPECT_EQ(run({"--fast", "--data-dir", data.string(), "--seconds", "x"}).status, 2);
  // The snapshot takes in the log file too, so a refused run may not even add to football.log.
  EXPECT_EQ(snapshot(data), before);
  // A count of 3 here would mean that one of the refused runs had played its click.
  RunResult r = script("expect Plays: 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Binary, TheSeedDecidesTheRandomSource) {
  auto toss = [&](const char* seed) {
    RunResult r = script("screen\n", {"--seed", seed});
    size_t at = r.out.find("Coin toss: ");
    // Cuts from the label to the closing quote of the listed text, which leaves for example Coin
    // toss: Heads. A run without the label gives none, which then spoils the set comparison.
    return at == std::string::npos ? std::string("none") : r.out.substr(at, r.out.find('"', at) - at);
  };
  std::set<std::string> seen;
  // The seeds are fixed, so the test gives the same result each time. Eight of them are enough for
  // both sides to appear; a seed that had no effect would leave a single entry in the set.
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) seen.insert(toss(seed));
  EXPECT_EQ(seen, (std::set<std::string>{"Coin toss: Heads", "Coin toss: Tails"}));
  EXPECT_EQ(toss("12345"), toss("12345"));
}

TEST_F(Binary, BootsThroughTheSplashToTheHomeScreenAndCountsLaunches) {
  const std::string boot = "wait 15\nscreen\nexpect PLAY\nexpect QUICK MATCH\n";
  // Both lists are passed empty to leave out --scene, so this is the full start a player gets. The
  // wait of 15 s of game time covers the splash and the cut-scene.
  RunResult r = script(boot, {}, {});
  ASSERT_EQ(r.status, 0) << r.err << "\n" << r.out;
  const std::vector<std::string> inOrder = {
      "scene loaded: SplashScene\n",
      "scene loaded: PluginScene\n",
      "Game Session : 1\n",
      "Scene Loading\n",
      "scene loaded: Environment\n",
      "scene loaded: CutScene (merged into Environment)\n",
      "screen opened: SkipCanvas\n",
      "scene loaded: Environment\n",
      "scene loaded: MainMenuScene (merged into Environment)\n",
      "screen opened: WelcomeMenu\n",
      "screen WelcomeMenu\n",
      "expect: found \"QUICK MATCH\"\n",
  };
  expectInOrder(r.out, inOrder);
  EXPECT_FALSE(has(r.out, "[error]")) << r.out;

  // Uses the same data folder as the first run, so the session number goes on from 1 to 2.
  RunResult second = script(boot, {}, {});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(has(second.out, "Game Session : 2\n")) << second.out;
}

TEST_F(Binary, EventsLogOfAShortRunShowsTheStartUpEvents) {
  struct Case {
    const char* ads;
    bool bannerKinds;  // the stand-in's banners load at once
  };
  for (const Case& c : {Case{"none", false}, Case{"grant", true}, Case{"skip", true}}) {
    SCOPED_TRACE(c.ads);
    // Each ads setting gets a first launch, with no events.log left over from the setting before
    // it.
    fs::remove_all(data);
    RunResult r = script("wait 15\n", {"--ads", c.ads}, {});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string log = readFile(data / "events.log");
    // rfind with position 0 can match only at the very start, so this checks the first line of the
    // log.
    EXPECT_EQ(log.rfind("crash-collection on\n", 0), 0u) << log;
    EXPECT_EQ(has(log, "analytics ad_banner\n"), c.bannerKinds) << log;
    EXPECT_FALSE(has(log, "ENTER_")) << log;  // no unit id or service key
  }
}

TEST_F(Binary, PlayCommandsHoldButtonsMoveTheStickAndWait) {
  // The stick and the Sprint button are not available on the demo menu at first, so the script
  // plays up to the kick-off before it uses them.
  RunResult r = script(
      "type NameField Lions\n"
      "click Play\n"
      "until Kick-off! 5\n"
      "stick 0.5 -1\n"
      "press Sprint\n"
      "wait 0.5\n"
      "screen\n"
      "release Sprint\n"
      "key space down\n"
      "wait 0.1\n"
      "expect Jump!\n"
      "key Space up\n"
      "hold Sprint 0.25\n"
      "stick 0 0\n"
      "wait 0.1\n"
      "screen\n"
      "match\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> inOrder = {
      "type DemoMenu/NameField \"Lions\"\n",
      "until: found \"Kick-off!\" after 2 s\n",
      "stick DemoMenu/Controls/Stick held at 0.5 -1\n",
      "press DemoMenu/Controls/Sprint (\"Sprint\")\n",
      // A press stays held across frames: the menu counts 30 frames in half a second.
      "  text \"Captain: Lions\"\n  text \"Move 0.5 -1\"\n  text \"Sprint\"\n  text \"Sprint held for 30 frames\"\n",
      "  input NameField \"Lions\"\n  bar Stamina 70%\n  stick Stick held at 0.5 -1\n",
      "  button Sprint \"Sprint\" (held)\n  panel SwipePanel\ntime scale 1\n",
      "release DemoMenu/Controls/Sprint\n",
      "key Space down\n",
      "expect: found \"Jump!\"\n",
      "key Space up\n",
      "hold DemoMenu/Controls/Sprint (\"Sprint\")\nrelease DemoMenu/Controls/Sprint\n",
      "stick DemoMenu/Controls/Stick released\n",
      "  text \"Move 0 0\"\n  text \"Sprint\"\n  text \"Sprint held for 45 frames\"\n",
      "  bar Stamina 55%\n  stick Stick\n",
      "no match\n",
  };
  // The held time adds up over separate presses: 30 frames from the press and its wait of 0.5 s,
  // then 15 from the hold of 0.25 s, which makes 45. The stamina bar falls by 15 points over those
  // 15 frames, from 70% to 55%.
  expectInOrder(r.out, inOrder);
  // The listing puts Jump! just above the input field. The stamina value ties the search to the
  // second listing, taken after the key went up.
  EXPECT_FALSE(has(r.out, "Jump!\"\n  input NameField \"Lions\"\n  bar Stamina 55%")) << "the key was let go";
  // The last line says how much game time ran in how many frames.
  EXPECT_TRUE(r.out.ends_with("s of game time in " + std::to_string(2 + 120 + 30 + 6 + 15 + 6) + " frames\n"))
      << r.out;
}

TEST_F(Binary, PlayCommandsRefusedAtRunTimeEndAScriptWithStatus1) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  // These lines are well formed, so they pass the check before the start and fail when the screen
  // or the held buttons do not allow them. In the case of the double press the first press
  // succeeds and the second is the one refused.
  const Case cases[] = {
      {"stick while none is shown", "stick 1 0\n", "stick: no stick is shown"},
      {"press a missing button", "press Sprint\n",
       "press Sprint: no active, interactable button has that name (DemoMenu/Controls/Sprint is inactive); "
       "buttons to press: Play, Card"},
      {"release a button not held", "release Play\n", "release Play: no held button has that name; no button is held"},
      {"press twice", "press Play\npress Play\n", "press Play: the button is held already"},
      {"type into a missing field", "type Surname Lions\n",
       "type Surname: no active, interactable input field has that name; input fields to fill: NameField"},
      {"until times out", "until Kick-off! 1\n", "until: no visible text contained \"Kick-off!\" within 1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = script(std::string(c.script) + "screen\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, c.message)) << r.err;
    EXPECT_FALSE(has(r.out, "screen DemoMenu")) << "the script went on after the failure";
    // A failed script still ends in order: the closing line with the game time is printed after
    // the error.
    EXPECT_TRUE(has(r.out, "s of game time in ")) << r.out;
  }
  // The timed-out wait ran its whole second of game time.
  EXPECT_TRUE(has(script("until Nobody 1\n").out, "ran 1.033 s of game time in 62 frames\n"));
}

TEST_F(Binary, BadPlayCommandLinesStopTheScriptBeforeItRuns) {
  RunResult r = script(
      "press\nhold Sprint\nhold Sprint soon\nstick 2 0\nstick 0.5\nkey Z sideways\nkey Jump down\n"
      "type NameField\nuntil Kick-off!\nmatch now\nrelease\n");
  EXPECT_EQ(r.status, 2);
  // The colon is part of the path here, so each expected text begins with the exact line number:
  // :1: cannot match inside :11:.
  const std::string path = (dir / "script.txt").string() + ":";
  for (const std::string& m :
       {path + "1: press needs a button name", path + "2: hold needs a button name and a number of seconds",
        path + "3: hold needs", path + "4: stick needs two numbers from -1 to 1", path + "5: stick needs",
        path + "6: key needs a key name and down or up",
        path + "7: key: unknown key 'Jump' (keys: A to Z, Alpha0 to Alpha9, Space, Return,",
        path + "8: type needs a field name and a text", path + "9: until needs a text and a number of seconds",
        path + "10: command 'match' takes no argument", path + "11: release needs a button name"})
    EXPECT_TRUE(has(r.err, m)) << m << "\n" << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(Binary, DragSwipesAPanelOverFrames) {
  RunResult r = script(
      "screen\n"
      "drag SwipePanel -300 40 0.5\n"
      "expect Swiped -300 40\n"
      "drag SwipePanel 10 0\n"
      "expect Swiped 10 0\n"
      "drag Play 1 1\n");
  // The status is 1 by intention: the last line drags a button, which is refused. The two swipes
  // before it have been carried out by then.
  EXPECT_EQ(r.status, 1) << r.err;
  expectInOrder(r.out, {"  panel SwipePanel\n", "drag DemoMenu/SwipePanel by -300 40 over 0.5 s\n",
                        "expect: found \"Swiped -300 40\"\n", "drag DemoMenu/SwipePanel by 10 0 over 0.25 s\n"});
  EXPECT_TRUE(has(r.err, "drag Play: no active panel that takes drags has that name; panels to drag: SwipePanel"))
      << r.err;
  // The press, one drag a frame over 0.5 s, the release; then the default quarter second.
  EXPECT_TRUE(r.out.ends_with("in " + std::to_string(2 + 32 + 17) + " frames\n")) << r.out;

  // One line lacks the second distance, one has a negative time and one has nothing after the
  // command. All three get the same message, told apart by their line numbers.
  RunResult bad = script("drag SwipePanel 10\ndrag SwipePanel 1 2 -1\ndrag\n");
  EXPECT_EQ(bad.status, 2);
  for (int line : {1, 2, 3}) EXPECT_TRUE(has(bad.err, ":" + std::to_string(line) + ": drag needs a panel name")) << bad.err;
}

// A scene from the content needs the service scene loaded ahead of it even when the splash is
// skipped, so the order of the three loads is what is checked.
TEST_F(Binary, ContentStartSceneBootsThroughTheServiceScene) {
  RunResult r = script("wait 1\n", {}, {"--scene", "Training"});
  EXPECT_EQ(r.status, 0) << r.err;
  expectInOrder(r.out, {"scene loaded: PluginScene\n", "scene loaded: Environment\n",
                        "scene loaded: Training (merged into Environment)\n"});
  EXPECT_FALSE(has(r.out, "SplashScene")) << r.out;
  EXPECT_FALSE(has(r.out, "CutScene")) << "no hand-over to the splash cut-scene\n" << r.out;
}

TEST_F(Binary, MatchCommandDescribesTheRunningMatch) {
  // The first match command comes before any wait and describes the match as it stands at the
  // start: minute 0, no goals and nobody in control of the ball.
  RunResult r = script("match\nwait 1\nmatch\n", {}, {"--scene", "Football_Match"});
  EXPECT_EQ(r.status, 0) << r.err;
  expectInOrder(r.out, {"scene loaded: Football_Match (merged into Environment)\n",
                        "state PREPARE_TO_KICK_OFF, minute 0, score 0-0, time scale 1, ball a, controlled none, passes 0-0, "
                        "shots 0-0\n"});
  EXPECT_FALSE(has(r.out, "[error]")) << r.out;
  EXPECT_FALSE(has(r.out, "[warning]")) << r.out;
}

TEST_F(Binary, TheClockStartsAtTheGivenMomentFollowsGameTimeAndMovesOn) {
  // Ten seconds of game time lead to 10:00:10 and a day more turns June 30 into July 1. Half a
  // second added gives 10.5, still printed as 10; the half second waited brings 11. The final +0
  // moves nothing and just prints the time.
  RunResult r = script("wait 10\nclock +86400\nclock +0.5\nwait 0.5\nclock +0\n", {"--clock", "06/30/2026 10:00:00"});
  EXPECT_EQ(r.status, 0) << r.err;
  expectInOrder(r.out, {"clock: 07/01/2026 10:00:10\n", "clock: 07/01/2026 10:00:10\n", "clock: 07/01/2026 10:00:11\n"});
  // Covers a number without the plus sign, a sign without a number, a negative number after the
  // sign and a word. Each is refused before the script starts, hence status 2.
  for (const char* bad : {"clock 5", "clock +", "clock +-3", "clock +x"}) {
    SCOPED_TRACE(bad);
    RunResult b = script(std::string(bad) + "\n");
    EXPECT_EQ(b.status, 2);
    EXPECT_TRUE(has(b.err, "clock needs a plus sign and a number of seconds")) << b.err;
  }
}

TEST_F(Binary, ShopPurchasesAndSkillStepsAreKeptForTheNextRun) {
  fs::create_directories(data);
  // A small store in the format the game reads, with just enough in it to pay for what the script
  // buys.
  writeFile(data / "prefs.txt", "# football preferences 1\ni\tCOINS_KEY\t500\nend\n");
  const std::vector<std::string> menus = {"--scene", "MainMenuScene"};
  // The item costs 100 and leaves 400, the skill step costs 40 and leaves 360. Both the screen and
  // the logged coin lines must show these amounts.
  RunResult first = script(
      "wait 2\nclick CustomizeButton\nwait 0.5\nclick 3\nclick UnlockSprite\nwait 3\nexpect 400\n"
      "click SkillsButton\nwait 1\nclick addAttack\nwait 1\nexpect 40%\nwait 2\nexpect 360\n",
      {}, menus);
  ASSERT_EQ(first.status, 0) << first.out;
  expectInOrder(first.out, {"coins -100 customisation ShirtPanel 3 -> 400", "coins -40 skill Attack of squad player 0 -> 360"});

  // Buys nothing: the balance and the skill value it finds can come only from what the first run
  // stored.
  RunResult second = script("wait 2\nexpect 360\nclick CustomizeButton\nwait 0.5\nclick SkillsButton\nwait 1\nexpect 40%\n",
                            {}, menus);
  ASSERT_EQ(second.status, 0) << second.out;
  const std::string prefs = readFile(data / "prefs.txt");
  for (const char* kept : {"i\tShirtPanel_2\t1\n", "i\tShirtPanel_\t2\n", "i\tCOINS_KEY\t360\n", "f\t0_Attack\t40\n"})
    EXPECT_TRUE(has(prefs, kept)) << kept << "\n" << prefs;
  EXPECT_FALSE(has(prefs, "ShirtPanel_3")) << "entry 3 is item index 2";
}

TEST_F(Binary, AKillDuringACoinFlightLosesNeitherTheCoinsNorTheItem) {
  fs::create_directories(data);
  writeFile(data / "prefs.txt", "# football preferences 1\ni\tCOINS_KEY\t500\nend\n");
  writeFile(dir / "script.txt",
            "wait 2\nclick EditPlayerButton\nwait 0.2\nclick ShirtsTab\nclick Lock3\nclick UnlockButton\nwait 30\n");
  // Forks directly instead of going through run(): that would wait for the end of the child, and
  // the test needs the process number to kill it in the middle.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string out = (dir / "out.txt").string();
    std::freopen(out.c_str(), "w", stdout);
    // The second reopening appends, since opening the same file for writing again would empty it.
    std::freopen(out.c_str(), "a", stderr);
    // Named strings keep the buffers alive that c_str() points into until execl has taken them
    // over.
    const std::string d = data.string(), s = (dir / "script.txt").string();
    // Without --fast the run keeps to real time, so there is a moment between the payment and the
    // end of the coin flight in which to kill it. The path is given twice, as the file to run and
    // as the program's own first argument.
    execl(FOOTBALL_BINARY, FOOTBALL_BINARY, "--data-dir", d.c_str(), "--scene", "MainMenuScene", "--script", s.c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves without the clean-up of the copied test process,
    // which would otherwise go on as a second test run.
    _exit(127);
  }
  // In real time: the card is paid and stored at the tap; the flight that shows it lasts over a second.
  bool paid = false;
  // Looks every 10 ms for up to about 10 s and stops as soon as the stored balance is 440, the 500
  // coins less the price of 60.
  for (int i = 0; i < 1000 && !paid; ++i) {
    paid = has(readFile(data / "prefs.txt"), "COINS_KEY\t440");
    if (!paid) usleep(10000);
  }
  // SIGKILL cannot be caught, so the child gets no chance to save on the way out: what prefs.txt
  // holds now was written before.
  kill(child, SIGKILL);
  int raw = 0;
  // Waits until the child is gone and collects it before any assert can leave the test, so a
  // failure leaves no process behind.
  waitpid(child, &raw, 0);
  ASSERT_TRUE(paid) << readFile(dir / "out.txt");
  // The script still had most of its 30 s wait ahead, so an end by signal confirms that the run
  // was cut off and had not finished by itself.
  EXPECT_TRUE(WIFSIGNALED(raw));
  // Read again after the child's end, for the item itself and for the choice of it. Lock3 stands
  // for item index 3 here, while entry 3 in the shop test is index 2.
  const std::string prefs = readFile(data / "prefs.txt");
  EXPECT_TRUE(has(prefs, "i\tShirtPanel_3\t1\n")) << prefs;
  EXPECT_TRUE(has(prefs, "i\tShirtPanel_\t3\n")) << prefs;
}

TEST_F(Binary, TheDailySpinPaysItsPrizeAndComesBackADayLater) {
  // After the spin and the 5 s wait, a little less than a day is left, about 23:59:55. The
  // expected text stops after the first digit of the seconds, so any value from 50 to 59 fits and
  // the exact frame of the spin does not matter.
  RunResult r = script(
      "until Choose a mode 20\n"
      "click FortuneWheelButton\n"
      "wait 0.5\n"
      "expect spin available\n"
      "click SpinButton\n"
      "wait 5\n"
      "until next free spin: 23:59:5 1\n"
      "clock +86400\n"
      "until spin available 1\n"
      "click SpinButton\n"
      "wait 5\n"
      "expect next free spin: 23:59:5\n",
      {"--clock", "06/30/2026 10:00:00"}, {});
  ASSERT_EQ(r.status, 0) << r.err << "\n" << r.out;
  // The moments are cut off after the minutes for the same reason. The date going from 06/30 to
  // 07/01 shows that the second prize belongs to the day after.
  expectInOrder(r.out, {"screen opened: FortuneWheel\n", "click FortuneWheel/SpinButton", "[debug] 06/30/2026 10:00:",
                        "fortune wheel -> ", "clock: 07/01/2026 10:00:", "click FortuneWheel/SpinButton",
                        "[debug] 07/01/2026 10:00:", "fortune wheel -> "});
  EXPECT_FALSE(has(r.out, "[error]")) << r.out;
}

TEST_F(Binary, TheMatchLengthChosenInTheSettingsOutlivesTheRun) {
  const std::string openSettings = "until Choose a mode 20\nclick SettingsButton\nwait 0.1\n";
  // No command saves the setting: the script simply ends after the two clicks, and the second run
  // reads what was stored.
  RunResult first = script(openSettings + "expect MATCH LENGTH\nclick TimeUpButton\nclick TimeUpButton\n", {}, {});
  ASSERT_EQ(first.status, 0) << first.err;
  RunResult second = script(openSettings + "screen\n", {}, {});
  ASSERT_EQ(second.status, 0) << second.err;
  // The length is matched together with its title and the minus button's text, because a 5 alone
  // could come from elsewhere on the screen.
  expectInOrder(second.out, {"screen SettingMenu\n", "  text \"MATCH LENGTH (MIN)\"\n  text \"-\"\n  text \"5\"\n"});
}

TEST_F(Binary, OpenedAddressesArePrinted) {
  RunResult r = script("until Choose a mode 20\nclick StorePageButton\n", {}, {});
  ASSERT_EQ(r.status, 0) << r.err;
  // Checks that an address is printed after the click, and leaves open which one.
  expectInOrder(r.out, {"click WelcomeMenu/StorePageButton", "url opened: "});
}

TEST_F(Binary, TheProgressScreenShowsTheStoredCareer) {
  fs::create_directories(data);
  writeFile(data / "prefs.txt",
            "# football preferences 1\ni\tMatchesPlayed\t4\ni\tMatchesWon\t3\ni\tGoals\t11\n"
            "i\tPlayedChallenges\t7\ni\tWinChallenges\t2\nend\n");
  // Three wins in four matches give 75%, and two of seven challenges appear as 2/7. The script
  // waits for the percentage and then a second longer, so the listing shows the values at rest.
  RunResult r = script("until Choose a mode 20\nclick ProgressButton\nuntil 75% 5\nwait 1\nscreen\n", {}, {});
  ASSERT_EQ(r.status, 0) << r.err << "\n" << r.out;
  expectInOrder(r.out, {"screen opened: PlayerAchievement\n", "until: found \"75%\"", "screen PlayerAchievement\n",
                        "  text \"3\"\n", "  text \"4\"\n", "  text \"75%\"\n", "  text \"11\"\n", "  text \"2/7\"\n"});
  // The whole output is searched, so a percentage that ran past 75 at a listing would be noticed
  // too.
  EXPECT_FALSE(has(r.out, "76%"));
}

// A content folder whose files are missing, empty, cut or junk: the run goes on, and each file the game looks
// for and cannot use is warned about once.
TEST_F(Binary, AContentFolderWithUnreadableFilesWarnsOncePerFile) {
  const fs::path content = dir / "content";
  fs::create_directories(content / "animation");
  // The content folder holds nothing but an empty animation folder at this point. The home screen
  // must still be reached, with its buttons named in the built-in text.
  RunResult empty = script("until QUICK MATCH 30\n", {"--content-dir", content.string()}, {});
  EXPECT_EQ(empty.status, 0) << empty.err << empty.out;
  const std::string noFolder = "No localisation folder at " + (content / "localization").string();
  size_t warned = 0;
  // Counts the places where the warning starts; a single has() could not tell one warning from
  // several.
  for (size_t at = empty.out.find(noFolder); at != std::string::npos; at = empty.out.find(noFolder, at + 1)) ++warned;
  EXPECT_EQ(warned, 1u) << empty.out;

  fs::create_directories(content / "localization");
  // None of its lines has a tab, so there is no term to read. The length given, 14, covers the
  // whole literal, control bytes included.
  writeFile(content / "localization" / "English.tsv", std::string("\x7f\x45\x4c\x46 junk\n\x01\x02\x03\n", 14));
  writeFile(content / "localization" / "French.tsv", "");
  writeFile(content / "localization" / "Spanish.tsv", "PLAY\tJUGAR\nQUICK MATCH\tPARTIDO R");  // cut short
  writeFile(content / "localization" / "German.tsv", "PLAY\tSPIELEN\nQUICK MAT");
  writeFile(content / "animation" / "Footballer.controller", "junk");
  // A match is the start here because it needs the animation data as well as the texts, so both
  // kinds of broken file are met in one run.
  RunResult broken = script("wait 3\n", {"--content-dir", content.string()}, {"--scene", "Football_Match"});
  EXPECT_EQ(broken.status, 0) << broken.err << broken.out;
  // Demands exactly one occurrence, so both a missing warning and a repeated one fail. The output
  // is cut to 3000 characters in the message to keep a failure readable.
  auto once = [&](const std::string& line) {
    size_t n = 0;
    for (size_t at = broken.out.find(line); at != std::string::npos; at = broken.out.find(line, at + 1)) ++n;
    EXPECT_EQ(n, 1u) << line << "\n" << broken.out.substr(0, 3000);
  };
  const fs::path loc = content / "localization";
  once("The localisation file " + (loc / "English.tsv").string() + " holds no terms");
  once("The localisation file " + (loc / "French.tsv").string() + " holds no terms");
  once("Localisation file " + (loc / "German.tsv").string() + " line 2: no tab; 1 line without a tab skipped");
  // Both lines of this table have their tab before the cut, so the shortened last value is taken
  // as it stands and no warning names the file.
  EXPECT_FALSE(has(broken.out, (loc / "Spanish.tsv").string())) << "a table cut after a tab reads whole lines";
  once("Animator controller " + (content / "animation" / "Footballer.controller").string());
  // This file was never written, while Footballer.controller exists with junk in it: a missing
  // file and an unusable one are each reported.
  once("Animation data " + (content / "animation" / "GoalKeeper.controller").string() + " could not be read");
}
