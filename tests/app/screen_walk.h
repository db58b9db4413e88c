// A seeded random walk over the screens of the football executable: from the home screen it taps one of
// the buttons on show at random, again and again, with the automatic player in the matches it reaches, and
// notes what a person must never meet: a screen open twice, a dialog under a dialog, two menu pages at once,
// a match that plays on or shows its HUD under the screens that close it, an error line, a run that ends or
// hangs, or screens that offer no way on. The commands it sent are kept as a script, which replays the walk
// exactly (--fast runs nothing between commands).
#pragma once

#include "test_paths.h"
#include "screen_output.h"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace testutil {

struct WalkScreen {
  std::string name;
  std::vector<std::string> buttons;
  std::vector<std::string> texts;
  bool panels = false;  // it has panels that take drags
};

struct WalkResult {
  std::vector<std::string> findings;  // what went wrong, each with the step it was seen at
  std::string script;                 // the commands sent, one a line
  std::string output;                 // everything the run printed
  int steps = 0;
  int matches = 0;  // match scenes loaded
  std::set<std::string> screensSeen;
};

struct WalkOptions {
  uint64_t seed = 1;
  int steps = 120;
  std::string dataDir;
  std::string ads = "grant";
  std::string prefs;  // stored progress to start from ("" for a fresh folder)
  // When set, only the buttons of these screens are tapped, others only while none of these is usable.
  std::set<std::string> screens;
};

// The dialogs: screens over everything under them; two of them are never open at once.
inline bool isDialog(const std::string& screen) {
  static const std::set<std::string> dialogs = {
      "AlertMenu",      "InsufficientAmoutDialog", "EntryFeeDialog",     "InAppPopUp",   "KoFinalDialog",
      "LeaguaeFinalDialog", "WcFinalDialog",     "WcLooseAlert",       "WcLossMenu",   "WorldCupUnlockDialog",
      "NativeRateDialog", "RateMenu",            "IOSWaitMenu",        "NoAdsAlert"};
  return dialogs.count(screen) > 0;
}

// The menu pages: one is open at a time.
inline bool isPage(const std::string& screen) {
  static const std::set<std::string> pages = {
      "BallGrid",          "BallSelectionMenu",  "CountrySelection",  "FortuneWheel",
      "GrassSelection",    "GymMenu",            "KitSelection",      "MainMenu",
      "PlayerAchievement", "PlayerCustomizationMenu", "PlayerLineUpMenu3d", "PlayerNameMenu",
      "RegionTeamSelection", "SelectStadium",    "StadiumSelectionMenu", "SuddenDeathMenu",
      "TeamSelection",     "TournamentLevelsMenu", "TrainingLevelsSelection", "UILeaguaeLevelsMenu",
      "UniformSelection",  "UniversalPlayerCustomization", "UpgrateSkill", "VersusMenu",
      "WcKnockOuts",       "WelcomeMenu",        "WorldMap",          "WorldcupMenu"};
  return pages.count(screen) > 0;
}

// The screens that close a match: the match plays on under none of them, and neither the match's HUD nor the
// shoot-out's canvas shows with them.
inline bool endsMatch(const std::string& screen) {
  static const std::set<std::string> ends = {"SummaryMenu",     "SummaryMenuManager", "MatchEndQuick",
                                             "CollectCoins",    "UILeagueSummary",    "MatchEndLeague",
                                             "WCMatchEndMenu",  "WCMatchCollectCoins", "MatchEndMenu_Tournament"};
  return ends.count(screen) > 0;
}

class ScreenWalk {
 public:
  explicit ScreenWalk(WalkOptions o) : o_(std::move(o)), rng_(o_.seed) {}

  WalkResult run() {
    if (!start()) {
      r_.findings.push_back("the run did not start");
      return r_;
    }
    std::vector<WalkScreen> shown;
    if (!look("until QUICK MATCH 60", shown)) return finish();
    double idle = 0;  // game seconds with no button on show
    for (r_.steps = 0; r_.steps < o_.steps; ++r_.steps) {
      std::vector<std::string> taps, preferred;
      bool match = false;
      for (const WalkScreen& s : shown) {
        if (s.name == "HUD" || s.name == "PenaltyCanvas") match = true;
        for (const std::string& b : s.buttons)
          if (tappable(b)) (o_.screens.count(s.name) ? preferred : taps).push_back(path(shown, s, b));
      }
      if (!preferred.empty()) taps = std::move(preferred);
      std::string command;
      if (taps.empty()) {
        idle += 5;
        if (idle > 120) {
          finding("no way on: no button for 2 minutes of game time");
          break;
        }
        command = "wait 5";
      } else {
        idle = 0;
        // In a match the automatic player plays; a tap now and then (pause, its menu) goes in between.
        if (match && pick(4) != 0) command = "wait 4";
        // A tap as press and release, which also serves the buttons that act on those alone.
        else command = "hold " + choose(taps) + " 0\nwait 0.5";
      }
      if (!look(command, shown)) break;
    }
    return finish();
  }

 private:
  WalkOptions o_;
  std::mt19937_64 rng_;
  WalkResult r_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;  // read but not yet taken
  std::set<std::string> wrong_;  // the wrong states at the last look
  std::string endClock_;         // the match clock at the last look, while a screen that closes the match shows

  std::map<std::string, int> tapped_;  // taps so far by button path

  size_t pick(size_t n) { return static_cast<size_t>(rng_() % n); }

  // A button at random, those tapped less often in this walk more likely (weight 1 / (1 + taps so far)),
  // so that the walk goes on into screens it has not seen yet.
  std::string choose(const std::vector<std::string>& taps) {
    std::vector<uint64_t> weight;
    uint64_t total = 0;
    for (const std::string& t : taps) total += weight.emplace_back(720720 / (1 + static_cast<uint64_t>(tapped_[t])));
    uint64_t at = rng_() % total;
    size_t i = 0;
    while (at >= weight[i]) at -= weight[i++];
    ++tapped_[taps[i]];
    return taps[i];
  }

  // The match controls are the automatic player's, and EXIT ends the run.
  static bool tappable(const std::string& button) {
    static const std::set<std::string> skipped = {"Pass", "Kick", "Sprint", "Switch", "PowerKick", "PowerShot",
                                                  "ExitButton"};
    return skipped.count(button) == 0;
  }

  // "Screen/Button", or "Screen#k/Button" for the k-th of a screen open more than once.
  static std::string path(const std::vector<WalkScreen>& all, const WalkScreen& s, const std::string& b) {
    int k = 0, of = 0;
    for (const WalkScreen& o : all)
      if (o.name == s.name) {
        ++of;
        if (&o <= &s) ++k;
      }
    return of > 1 ? s.name + "#" + std::to_string(k) + "/" + b : s.name + "/" + b;
  }

  void finding(const std::string& what) {
    r_.findings.push_back("step " + std::to_string(r_.steps) + ": " + what);
  }

  bool start() {
    std::filesystem::create_directories(o_.dataDir);
    if (!o_.prefs.empty()) std::ofstream(o_.dataDir + "/prefs.txt") << o_.prefs;
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
    const std::string slave = ptsname(master);
    int pipeIn[2];
    if (pipe(pipeIn) != 0) return false;
    const std::string seed = std::to_string(o_.seed);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      int s = open(slave.c_str(), O_RDWR);
      termios t{};
      tcgetattr(s, &t);
      cfmakeraw(&t);
      tcsetattr(s, TCSANOW, &t);
      dup2(pipeIn[0], STDIN_FILENO);
      dup2(s, STDOUT_FILENO);
      dup2(s, STDERR_FILENO);
      close(pipeIn[0]);
      close(pipeIn[1]);
      close(master);
      close(s);
      std::vector<std::string> args = {FOOTBALL_BINARY, "--fast",    "--autoplay", "--seed", seed,
                                       "--ads",         o_.ads,      "--data-dir", o_.dataDir};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(FOOTBALL_BINARY, argv.data());
      _exit(127);
    }
    close(pipeIn[0]);
    in_ = pipeIn[1];
    out_ = master;
    ::signal(SIGPIPE, SIG_IGN);
    return pid_ > 0;
  }

  // Sends the command, then `screen`, and reads up to the end of the screens; false when the run ended.
  bool look(const std::string& command, std::vector<WalkScreen>& shown) {
    const std::string text = command + "\nscreen\n";
    r_.script += text;
    if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      finding("the run ended before " + command.substr(0, command.find('\n')));
      return false;
    }
    shown.clear();
    std::set<std::string> open;
    bool inScreens = false;
    for (;;) {
      std::string line;
      if (!readLine(line)) {
        finding("the run ended (or hung) after " + command.substr(0, command.find('\n')));
        return false;
      }
      r_.output += line + "\n";
      // An error, or a button whose kick-off leads nowhere.
      if (line.rfind("[error]", 0) == 0 || line.rfind("[warning] Kick-off goes nowhere", 0) == 0)
        finding(line + " (after " + command.substr(0, command.find('\n')) + ")");
      if (line.rfind("scene loaded: Football_Match", 0) == 0) ++r_.matches;
      if (line.rfind("football: ", 0) == 0) finding(line);
      if (line.rfind("time scale ", 0) == 0 && inScreens) break;
      if (line.rfind("screen ", 0) == 0 && line.find(':') == std::string::npos) {
        inScreens = true;
        shown.push_back({line.substr(7), {}, {}, false});
        r_.screensSeen.insert(shown.back().name);
      } else if (line == "no open screen") {
        inScreens = true;
      } else if (!shown.empty() && line.rfind("  text ", 0) == 0) {
        shown.back().texts.push_back(line.substr(7));
      } else if (!shown.empty() && line.rfind("  button ", 0) == 0) {
        if (line.find(" (held)") == std::string::npos) shown.back().buttons.push_back(buttonName(line.substr(9)));
      } else if (!shown.empty() && line.rfind("  panel ", 0) == 0) {
        shown.back().panels = true;
      }
    }
    // Each wrong state is noted when it begins.
    std::set<std::string> wrong;
    std::vector<std::string> dialogs, pages;
    for (const WalkScreen& s : shown) {
      if (!open.insert(s.name).second) wrong.insert(s.name + " is open twice");
      if (isDialog(s.name)) dialogs.push_back(s.name);
      if (isPage(s.name)) pages.push_back(s.name);
    }
    const WalkScreen *end = nullptr, *play = nullptr, *clock = nullptr;
    for (const WalkScreen& s : shown) {
      if (endsMatch(s.name)) end = &s;
      if (s.name == "HUD" || s.name == "PenaltyCanvas") play = &s;
      if (s.name == "ScorerBarAndTime" && !s.texts.empty()) clock = &s;
    }
    if (end && play) wrong.insert(play->name + " shows with " + end->name);
    // The match clock stands still under a screen that closes the match.
    const std::string clockNow = end && clock ? clock->texts[0] : "";
    if (!clockNow.empty() && !endClock_.empty() && clockNow != endClock_)
      wrong.insert("the match plays on under " + end->name + ": " + endClock_ + " then " + clockNow);
    endClock_ = clockNow;
    if (dialogs.size() > 1) wrong.insert("a dialog under a dialog: " + dialogs[0] + " under " + dialogs[1]);
    if (pages.size() > 1) wrong.insert("two pages at once: " + pages[0] + " under " + pages[1]);
    const std::string after = command.substr(0, command.find('\n'));
    for (const std::string& w : wrong)
      if (!wrong_.count(w)) finding(w + " (after " + after + ")");
    wrong_ = std::move(wrong);
    return true;
  }

  // One line of the output; false at its end, or after 3 minutes of wall time without one.
  bool readLine(std::string& line) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    for (;;) {
      if (size_t nl = pending_.find('\n'); nl != std::string::npos) {
        line = pending_.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pending_.erase(0, nl + 1);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buf[65536];
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return false;
      pending_.append(buf, static_cast<size_t>(n));
    }
  }

  WalkResult finish() {
    if (in_ >= 0) {
      const std::string quit = "quit\n";
      r_.script += quit;
      [[maybe_unused]] ssize_t w = write(in_, quit.data(), quit.size());
      close(in_);
      in_ = -1;
    }
    std::string rest;
    while (readLine(rest)) {
      r_.output += rest + "\n";
      if (rest.rfind("[error]", 0) == 0) finding(rest + " (at the end)");
    }
    int status = 0;
    for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      finding("the run did not end after quit");
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      finding("the run ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
    return r_;
  }
};

}  // namespace testutil
