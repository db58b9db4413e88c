// The console under hostile input and signals: long lines, endless input, signals, a closed output, limits,
// control bytes in names, a name on two screens, scripts that are streams, and the log file's size.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <atomic>
#include <climits>
#include <thread>

#include "../host/temp_dir.h"
#include "app/log_file.h"
#include "app/screen_view.h"
#include "host/engine.h"
#include "host/ui/ui.h"
#include "child_process.h"

namespace fs = std::filesystem;
using testutil::ChildProcess;
using testutil::fileText;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Console : ::testing::Test {
  testutil::TempDir dir;
  fs::path data = fs::path(dir.path) / "data";
  std::vector<std::string> demo(std::vector<std::string> extra = {}) {
    std::vector<std::string> a{"--fast", "--data-dir", data.string(), "--scene", "DemoScene"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
  int demoPlays() {
    const std::string s = fileText(data / "prefs.txt");
    size_t at = s.find("i\tDemoPlays\t");
    return at == std::string::npos ? 0 : std::stoi(s.substr(at + 12));
  }
};

TEST_F(Console, AnOverlongLineIsDroppedUpToItsNewlineAndTheRunGoesOn) {
  ChildProcess p(demo(), dir.path);
  const std::string huge(8 << 20, 'x');  // 8 MB without a newline, then more of the same line
  ASSERT_TRUE(p.send("click Play\n" + huge));
  ASSERT_TRUE(p.send("click Play\nexpect Plays\n"));  // the end of the long line: still dropped
  ASSERT_TRUE(p.send("click Play\n"));
  p.closeInput();
  EXPECT_EQ(p.wait(), 0) << p.err();
  const std::string err = p.err();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(has(err, "football: line too long (over 4096 bytes); it is dropped up to the next newline"));
  EXPECT_EQ(demoPlays(), 2);

  const fs::path script = fs::path(dir.path) / "long.txt";
  std::ofstream(script) << "screen\nexpect " << std::string(5000, 'y') << "\nquit\n";
  ChildProcess s(demo({"--script", script.string()}), dir.path);
  EXPECT_EQ(s.wait(), 2);
  EXPECT_TRUE(has(s.err(), script.string() + ":2: line too long")) << s.err();
}

// Each signal that ends a run saves first, also while input without a newline keeps coming.
TEST_F(Console, SignalsEndTheRunInOrderWithTheirStatus) {
  struct Case {
    int sig;
    int status;
    const char* shown;
  } cases[] = {{SIGINT, 130, "interrupted (SIGINT)"}, {SIGTERM, 143, "interrupted (SIGTERM)"},
               {SIGHUP, 129, "interrupted (SIGHUP)"}};
  int plays = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const fs::path files = fs::path(dir.path) / ("child-" + std::to_string(c.sig));  // no stale output
    fs::create_directories(files);
    ChildProcess p(demo(), files);
    ASSERT_TRUE(p.send("click Play\n"));  // written to the store only when the run ends
    std::atomic<bool> stop{false};
    std::thread flood([&] {
      const std::string chunk(65536, 'z');
      while (!stop && p.send(chunk)) {
      }
    });
    ASSERT_TRUE(p.waitForOutput("Play pressed")) << p.out().substr(0, 2000);
    p.signal(c.sig);
    const int status = p.wait(20);
    stop = true;
    p.closeInput();
    flood.join();
    EXPECT_EQ(status, c.status) << p.err();
    EXPECT_TRUE(has(p.out(), c.shown)) << p.out().substr(0, 2000);
    EXPECT_EQ(demoPlays(), ++plays);
  }
}

// The output goes out line by line, also into a file: each command's lines are there while the run waits for the
// next command.
TEST_F(Console, EachCommandsOutputGoesOutBeforeTheNextCommand) {
  ChildProcess p(demo(), dir.path);
  const std::pair<const char*, const char*> steps[] = {{"click Play\n", "[debug] Play pressed\n"},
                                                       {"screen\n", "time scale 1\n"},
                                                       {"expect Plays: 1\n", "found \"Plays: 1\"\n"}};
  for (auto [command, shown] : steps) {
    ASSERT_TRUE(p.send(command));
    EXPECT_TRUE(p.waitForOutput(shown, 10)) << command << p.out();
  }
  p.closeInput();
  EXPECT_EQ(p.wait(), 0) << p.err();
}

// A closed output is the end of the output: the run saves and ends instead of playing on unseen. Here the output is
// a pipe that is read until the click has shown, then closed.
TEST_F(Console, AClosedOutputEndsTheRunAndSaves) {
  const fs::path out = fs::path(dir.path) / "child.out";
  ASSERT_EQ(mkfifo(out.c_str(), 0600), 0);
  const int reader = open(out.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // the child keeps no reading end
  ASSERT_GE(reader, 0);
  ChildProcess p(demo(), dir.path);
  ASSERT_TRUE(p.send("click Play\n"));
  std::string seen;
  for (int i = 0; i < 2000 && !has(seen, "Play pressed"); ++i) {
    pollfd poll{reader, POLLIN, 0};
    char buffer[4096];
    if (::poll(&poll, 1, 10) > 0)
      if (const ssize_t n = read(reader, buffer, sizeof buffer); n > 0) seen.append(buffer, static_cast<size_t>(n));
  }
  close(reader);
  ASSERT_TRUE(has(seen, "Play pressed")) << seen;
  std::string commands;
  for (int i = 0; i < 300; ++i) commands += "screen\n";
  p.send(commands + "wait 86400\n");
  EXPECT_EQ(p.wait(30), 0) << p.err();
  EXPECT_TRUE(has(p.err(), "the output was closed")) << p.err();
  EXPECT_EQ(demoPlays(), 1);
}

TEST_F(Console, TimesOverADayAreRefusedAndNamesAreShownEscapedAndShort) {
  const fs::path script = fs::path(dir.path) / "script.txt";
  std::ofstream(script) << "screen\nwait 1e308\nhold Play 86401\nuntil Kick-off! 1e9\n";
  ChildProcess s(demo({"--script", script.string()}), dir.path);
  EXPECT_EQ(s.wait(), 2);
  for (const char* line : {":2: wait needs a number of seconds from 0 to 86400", ":3: hold needs", ":4: until needs"})
    EXPECT_TRUE(has(s.err(), script.string() + line)) << s.err();

  ChildProcess t(demo(), dir.path);
  t.send("wait 90000\nclick \x1b[2J\x07Play\nclick " + std::string(3000, 'A') + "\nfrob\x1b]0;x\x07\n");
  t.closeInput();
  EXPECT_EQ(t.wait(), 0);
  const std::string err = t.err();
  EXPECT_TRUE(has(err, "wait needs a number of seconds from 0 to 86400")) << err;
  EXPECT_TRUE(has(err, "click \\x1b[2J\\x07Play: no active, interactable button has that name")) << err;
  EXPECT_TRUE(has(err, "click " + std::string(64, 'A') + "...: no active")) << err;
  EXPECT_TRUE(has(err, "unknown command 'frob\\x1b]0;x\\x07'")) << err;
  EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a raw escape byte reached the terminal";
  EXPECT_LT(err.size(), 2000u);
}

// A name on two open screens is named by its screen, or by its whole path, as the message suggests.
TEST(ScreenSlashButton, PicksOneOfTwoButtonsOfOneName) {
  host::Engine e;
  auto screen = [](const char* name) {
    host::GameObject* root = host::GameObject::Create(name);
    root->AddComponent<host::RectTransform>();
    root->AddComponent<host::Canvas>();
    host::GameObject* panel = host::GameObject::Create("Panel", &root->transform());
    panel->AddComponent<host::RectTransform>();
    host::GameObject* b = host::GameObject::Create("SoundButton", &panel->transform());
    b->AddComponent<host::RectTransform>();
    return &b->AddComponent<host::Button>();
  };
  host::Button* header = screen("Header");
  host::Button* settings = screen("SettingMenu");
  auto both = app::findButton("SoundButton");
  EXPECT_EQ(both.widget, nullptr);
  EXPECT_TRUE(has(both.message, "click SoundButton: 2 active, interactable buttons have that name: "
                                "Header/Panel/SoundButton; SettingMenu/Panel/SoundButton; name one by its screen, "
                                "as in 'click Header/SoundButton'")) << both.message;
  struct Case {
    const char* name;
    host::Button* found;
  } cases[] = {{"SettingMenu/SoundButton", settings}, {"Header/SoundButton", header},
               {"Header/Panel/SoundButton", header}, {"SettingMenu/Panel/SoundButton", settings},
               {"Panel/SoundButton", nullptr}, {"Nowhere/SoundButton", nullptr}, {"Header/", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = app::findButton(c.name);
    EXPECT_EQ(r.widget, c.found) << r.message;
  }
}

// A screen open twice: "Name#k" picks the k-th, every candidate is listed by a path that picks it alone, and
// the suggested command picks one.
TEST(ScreenSlashButton, PicksOneOfAScreenOpenTwice) {
  host::Engine e;
  auto screen = [](const char* name) {
    host::GameObject* root = host::GameObject::Create(name);
    root->AddComponent<host::RectTransform>();
    root->AddComponent<host::Canvas>();
    host::GameObject* b = host::GameObject::Create("OkButton", &root->transform());
    b->AddComponent<host::RectTransform>();
    return &b->AddComponent<host::Button>();
  };
  host::Button* first = screen("AlertMenu");
  host::Button* second = screen("AlertMenu");
  auto both = app::findButton("AlertMenu/OkButton");
  EXPECT_EQ(both.widget, nullptr);
  EXPECT_TRUE(has(both.message, "AlertMenu#1/OkButton; AlertMenu#2/OkButton; name one by its screen, as in "
                                "'click AlertMenu#1/OkButton'")) << both.message;
  struct Case {
    const char* name;
    host::Button* found;
  } cases[] = {{"AlertMenu#1/OkButton", first}, {"AlertMenu#2/OkButton", second}, {"AlertMenu#3/OkButton", nullptr},
               {"AlertMenu#2", nullptr}, {"OkButton", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = app::findButton(c.name);
    EXPECT_EQ(r.widget, c.found) << r.message;
  }
  EXPECT_EQ(app::pathOf(*second), "AlertMenu#2/OkButton");
  host::Destroy(&first->transform().root().gameObject());
  e.step(1.0 / 60);
  EXPECT_EQ(app::pathOf(*second), "AlertMenu/OkButton") << "alone again";
}

// A script may be a stream (a FIFO, a process substitution): it is read whole, then checked and run.
TEST_F(Console, AScriptFromAFifoIsReadAsAStream) {
  const fs::path fifo = fs::path(dir.path) / "script.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << "click Play\nexpect Plays: 1\n"; });
  ChildProcess p(demo({"--script", fifo.string()}), dir.path);
  EXPECT_EQ(p.wait(), 0) << p.err();
  writer.join();
  EXPECT_EQ(demoPlays(), 1);
}

TEST(LogFileTest, RepeatsAreCountedAndTheFileIsRotatedAtItsLimit) {
  testutil::TempDir dir;
  const std::string path = dir.file("football.log");
  {
    app::LogFile log;
    ASSERT_TRUE(log.open(path));
    log.add("debug: start");
    for (int i = 0; i < 1000; ++i) {
      log.add("debug: Static failed to load");
      log.add("debug: Interstitial failed to load");
    }
    log.add("debug: Scene Loading");
    log.add("debug: Static failed to load");
  }
  EXPECT_EQ(fileText(path),
            "debug: start\ndebug: Static failed to load\ndebug: Interstitial failed to load\n"
            "debug: Static failed to load \u2026 repeated 999 times\n"
            "debug: Interstitial failed to load \u2026 repeated 999 times\n"
            "debug: Scene Loading\n"
            "debug: Static failed to load \u2026 repeated 1 time\n");

  // Distinct lines past the limit: the older part moves to football.log.1, nothing is lost but older files.
  app::LogFile log;
  ASSERT_TRUE(log.open(path));
  const std::string pad(100, '.');
  const int lines = 3 * static_cast<int>(app::LogFile::kMaxBytes / 110);
  for (int i = 0; i < lines; ++i) log.add("debug: line " + std::to_string(i) + pad);
  log.close();
  EXPECT_LE(fs::file_size(path), app::LogFile::kMaxBytes);
  EXPECT_LE(fs::file_size(path + ".1"), app::LogFile::kMaxBytes);
  EXPECT_FALSE(fs::exists(path + ".2"));
  const std::string last = fileText(path);
  EXPECT_TRUE(has(last, "debug: line " + std::to_string(lines - 1) + pad + "\n"));
  const std::string previous = fileText(path + ".1");
  EXPECT_EQ(previous.substr(previous.size() - 112 + 5).back(), '\n');
}

}  // namespace
