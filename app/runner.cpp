/*
 * Runs the game from options to exit status. start refuses bad input, connects the log, scene and
 * screen callbacks to the output and loads the first scene; run then takes commands and steps
 * frames until something stops it. The main loop and the commands that wait both advance the game
 * through stepFrame, which sets stop_ when the engine quits or the output closes. finish removes
 * the clock callback, which reads the engine, before the engine itself, and needs a start that
 * returned 0.
 */
#include "app/runner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <thread>
#include <unistd.h>

#include "app/platform_setup.h"
#include "app/screen_view.h"
#include "content/content_dir.h"
#include "content/scenes.h"
#include "host/application.h"
#include "host/clock.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/input.h"
#include "host/services/analytics.h"
#include "host/text_escape.h"
#include "host/services/share.h"
#include "host/ui/ui.h"
#include "match/MatchLine.h"

namespace app {

struct Runner::Pace {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Runner::Runner(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// Covers a run destroyed without finish: the sink's lambda captures this and must not outlive the
// runner.
Runner::~Runner() {
  if (logSink_) host::Log::removeSink(logSink_);
}

namespace {
const char* levelName(host::LogLevel l) {
  switch (l) {
    case host::LogLevel::Debug: return "debug";
    case host::LogLevel::Warning: return "warning";
    case host::LogLevel::Error: return "error";
  }
  return "log";
}

bool shownOnConsole(host::LogLevel level, ConsoleLog shown) {
  switch (shown) {
    case ConsoleLog::Debug: return true;
    case ConsoleLog::Warning: return level != host::LogLevel::Debug;
    case ConsoleLog::Error: return level == host::LogLevel::Error;
    case ConsoleLog::None: return false;
  }
  return true;
}

// The texts of "A|B" separated by '|', without the blanks around them; empty ones are left out.
std::vector<std::string> alternatives(std::string_view texts) {
  std::vector<std::string> out;
  // " Play ||OK" gives "Play" and "OK": the empty piece between the bars is dropped. A text of
  // blanks and bars alone gives an empty list.
  for (size_t at = 0;;) {
    const size_t bar = texts.find('|', at);
    std::string_view one = texts.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty()) out.emplace_back(one);
    if (bar == std::string_view::npos) return out;
    at = bar + 1;
  }
}

std::string lineTooLong() {
  return "line too long (over " + std::to_string(LineSplitter::kMaxLineBytes) +
         " bytes); it is dropped up to the next newline";
}
}  // namespace

int Runner::prepare(std::unique_ptr<LineSource>& source) {
  // Everything that can be refused is checked before the game starts, so a bad run changes nothing.
  if (!options_.script.empty()) {
    std::vector<InputLine> read;
    std::string why;
    if (!readScript(options_.script, read, why)) {
      err_ << "football: cannot read the script '" << options_.script << "': " << why << "\n";
      // An interrupted read ends with the shell's convention for signals, so SIGINT (2) gives 130.
      return interrupted() ? 128 + interruptSignal() : 2;
    }
    std::vector<std::string> lines;
    std::string errors;
    for (InputLine& line : read) {
      // Each line read is pushed to lines, bad or not, so the size plus one is the 1-based number
      // of the current line.
      const std::string at = options_.script + ":" + std::to_string(lines.size() + 1) + ": ";
      if (line.tooLong) errors += at + lineTooLong() + "\n";
      else if (CommandResult r = parseCommand(line.text); !r.error.empty()) errors += at + r.error + "\n";
      lines.push_back(std::move(line.text));
    }
    if (!errors.empty()) {
      err_ << errors << "football: the script was not run\n";
      return 2;
    }
    source = std::make_unique<ScriptLines>(std::move(lines));
    scripted_ = true;
  } else {
    source = std::make_unique<DescriptorLines>(STDIN_FILENO);
  }
  if (!options_.contentDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options_.contentDir, ec)) {
      err_ << "football: the content folder '" << options_.contentDir << "' "
           << (std::filesystem::exists(options_.contentDir, ec) ? "is not a folder" : "does not exist") << "\n";
      return 2;
    }
  }
  content::registerScenes();
  if (!options_.scene.empty() && !host::SceneManager::Exists(options_.scene)) {
    err_ << "football: there is no scene named '" << options_.scene << "'\n";
    return 2;
  }
  // The data folder comes after the option checks because this step can create it: a mistyped
  // scene or content folder is refused before that happens.
  std::string error;
  if (!useDataFolder(options_.dataDir, error)) {
    err_ << "football: " << error << "\n";
    return 2;
  }
  if (!lockDataFolder(error)) {  // two runs on one folder would overwrite each other's progress
    err_ << "football: " << error << "\n";
    return 2;
  }
  return 0;
}

int Runner::start() {
  if (int status = prepare(source_)) return status;
  if (!options_.contentDir.empty()) content::setContentDir(options_.contentDir);
  seedRandom(options_.seed.value_or(0));
  if (!scripted_) out_ << "commands are read from the terminal, one a line; help (or ?) lists them\n";
  // Added before the log file is opened, so that a warning about that file can still reach the
  // console.
  logSink_ = host::Log::addSink([this](const host::LogLine& l) {
    if (!shownOnConsole(l.level, options_.log)) return;
    out_ << "[" << levelName(l.level) << "] " << l.text << "\n";
  });
  host::Log::setKeptLines(64);  // the lines go to the console and the log file; a few stay in memory
  openLogFile();
  openStore();
  host::setAdStandInMode(options_.ads);
  host::setEventsLogPath(host::Files::pathFor("events.log"));

  engine_ = std::make_unique<host::Engine>();
  if (options_.autoplay) autoplay_ = std::make_unique<AutoPlayer>();
  pace_ = std::make_unique<Pace>();
  if (options_.clock) installClock();
  host::SceneManager::addSceneLoaded([this](host::Scene s, host::LoadSceneMode mode, const std::string& loaded) {
    out_ << "scene loaded: " << loaded;
    if (loaded != s.name()) out_ << " (merged into " << s.name() << ")";
    else if (mode == host::LoadSceneMode::Additive) out_ << " (additive)";
    out_ << "\n";
  });
  host::Screens::current().changed.add(nullptr, "console", [this](const host::ScreenChange& c) {
    using K = host::ScreenChange::Kind;
    if (c.kind == K::Shown) out_ << "screen opened: " << c.name << "\n";
    else if (c.kind == K::Hidden || c.wasOpen) out_ << "screen closed: " << c.name << "\n";
  });
  host::SceneManager::LoadScene(content::bootScene(options_.scene));
  // The load takes effect at the end of the first frame; the scene's objects start in the second.
  stepFrame();
  stepFrame();
  return 0;
}

int Runner::run() {
  if (int status = start()) return status;
  // A pass takes one line if there is one and otherwise, in real time, steps a frame. out_ turns
  // false after a failed write, which is how a closed output ends the run.
  while (!stop_ && out_ && !timeUp() && !interrupted()) {
    // -1 stays for fast runs and scripts. In fast mode no frame is stepped below, so game time
    // stands still while waiting for a command.
    int timeout = -1;
    if (!options_.fast && !scripted_) {
      // Counted from the start of pacing, not from the last frame, so delays do not add up: after
      // 120 frames the next is due at 121/60, about 2.017 s. A frame already late gives a timeout
      // of 0.
      auto due = pace_->start + std::chrono::duration<double>((paceFrames_ + 1) * kFrame);  // the next frame
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
      timeout = static_cast<int>(std::max<long long>(0, left.count()));
    }
    if (auto line = source_->next(timeout)) {
      if (line->tooLong) {
        err_ << "football: " << lineTooLong() << "\n";  // nothing happens
        continue;
      }
      CommandResult r = parseCommand(line->text);
      if (!r.error.empty()) {
        err_ << "football: " << r.error << "\n";  // nothing happens
        continue;
      }
      if (r.command && !execute(*r.command)) break;
      continue;
    }
    // With a limit of 30 s and 12 s played, the game runs on for 18 s.
    if (source_->finished()) {
      // Without commands left, a run with a time limit plays on to it; any other run ends here.
      if (options_.seconds) runFor(*options_.seconds - gameTime());
      break;
    }
    if (!options_.fast) stepFrame();  // real time: the game goes on while waiting for a command
  }
  if (!out_) err_ << "football: the output was closed; the run ends\n";
  if (timeUp()) out_ << "stopped after " << host::formatFloat(gameTime()) << " s of game time\n";
  if (interrupted()) {
    out_ << "interrupted (" << signalName(interruptSignal()) << ")\n";
    status_ = 128 + interruptSignal();
  }
  // The game ends before the summary, and the summary is printed before finish, which destroys the
  // engine that gameTime and the frame count read.
  endGame();
  out_ << "ran " << host::formatFloat(std::round(gameTime() * 1000) / 1000) << " s of game time in " << engine_->clock().frameCount
       << " frames\n";
  finish();
  return status_;
}

bool Runner::command(std::string_view line) {
  CommandResult r = parseCommand(line);
  if (!r.error.empty()) {
    err_ << "football: " << r.error << "\n";
    return true;
  }
  return !r.command || execute(*r.command);
}

bool Runner::execute(const Command& c) {
  // A person sees and touches a screen opened in the last frame only after its Start.
  switch (c.kind) {
    case CommandKind::Screen:
    case CommandKind::Expect:
    case CommandKind::Click:
    case CommandKind::ClickIf:
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Hold:
    case CommandKind::Type:
    case CommandKind::Drag: engine_->startPending(); break;
    default: break;
  }
  // The same failure is just a message at the terminal but ends a script with status 1, since
  // false stops the main loop.
  auto failed = [&](const std::string& msg) {
    err_ << "football: " << msg << "\n";
    if (!scripted_) return true;  // at the terminal the run goes on
    status_ = 1;
    return false;
  };
  switch (c.kind) {
    case CommandKind::Wait:
      runFor(c.seconds);
      return true;
    case CommandKind::Screen:
      out_ << describeScreens();
      return true;
    case CommandKind::Click:
    case CommandKind::ClickIf: {
      const bool optional = c.kind == CommandKind::ClickIf;
      auto r = findButton(c.arg, optional ? "click-if" : "click");
      // A skip needs no usable button at all. Several matches also give no widget, but usable is
      // then above 0 and click-if fails as click does.
      if (!r.widget && optional && r.usable == 0) {
        out_ << "click-if " << host::escaped(c.arg) << ": no such button, skipped\n";
        return true;
      }
      if (!r.widget) return failed(r.message);
      if (actsOnPressAndRelease(*r.widget)) {
        const std::string name = host::escaped(c.arg);
        return failed(std::string(optional ? "click-if " : "click ") + name + ": " + pathOf(*r.widget) +
                      " acts on press and release; use 'press " + name + "' and 'release " + name + "', or 'hold " +
                      name + " SECONDS'");
      }
      // Printed first, so that the line stands ahead of the screens and log lines the press brings
      // about.
      out_ << "click " << r.message << "\n";
      r.widget->Press();
      reportScreens();
      return !stop_;
    }
    case CommandKind::Press:
    case CommandKind::Hold: {
      const char* verb = c.kind == CommandKind::Press ? "press" : "hold";
      auto r = findButton(c.arg, verb);
      if (!r.widget) return failed(r.message);
      for (auto& h : held_)
        if (h.get() == r.widget)
          return failed(std::string(verb) + " " + host::escaped(c.arg) + ": the button is held already");
      out_ << verb << " " << r.message << "\n";
      // PointerDown runs game code that may destroy the button, so from here on it is reached
      // through the Ref and tested first.
      host::Ref<host::Button> button(r.widget);
      r.widget->PointerDown();
      if (button && button->pressed()) held_.push_back(button);
      reportScreens();
      if (c.kind == CommandKind::Press) return !stop_;
      runFor(c.seconds);
      // The button may have been destroyed or let go during the wait; a hold cut short by the end
      // of the run still lets go here.
      if (button && button->pressed()) letGo(*button);
      return !stop_;
    }
    case CommandKind::Release: {
      std::string message;
      if (!release(c.arg, message)) return failed(message);
      return !stop_;
    }
    case CommandKind::Stick: {
      auto r = findStick();
      if (!r.widget) return failed(r.message);
      r.widget->Hold({c.x, c.y});
      if (r.widget->held())
        out_ << "stick " << r.message << " held at " << host::formatFloat(c.x) << " " << host::formatFloat(c.y) << "\n";
      else
        out_ << "stick " << r.message << " released\n";
      return true;
    }
    case CommandKind::Key:
      if (c.down) host::Input::pressKey(c.key);
      else host::Input::releaseKey(c.key);
      out_ << "key " << host::keyName(c.key) << (c.down ? " down" : " up") << "\n";
      return true;
    case CommandKind::Type: {
      auto r = findInputField(c.arg);
      if (!r.widget) return failed(r.message);
      out_ << "type " << r.message << " " << host::quoted(c.text) << "\n";
      r.widget->Enter(c.text);
      reportScreens();
      return !stop_;
    }
    case CommandKind::Until: {
      double start = gameTime();
      // Built once, outside the loop, so that its cached answer carries over frames in which no
      // text changed.
      TextSearch::Query texts(alternatives(c.arg));
      while (!texts_.anyVisible(texts)) {
        // Text is looked for before the time is checked, so a wait of 0 s still succeeds when the
        // text is there already. The 1e-9 absorbs the rounding of many added 1/60 steps.
        if (gameTime() - start >= c.seconds - 1e-9)
          return failed("until: no visible text contained " + host::quoted(c.arg) + " within " +
                        host::formatFloat(c.seconds) + " s");
        if (stop_ || timeUp() || interrupted()) return true;  // the run is ending anyway
        stepFrame();
      }
      out_ << "until: found " << host::quoted(c.arg) << " after " << host::formatFloat(gameTime() - start) << " s\n";
      return true;
    }
    case CommandKind::Expect:
      if (TextSearch::Query text({c.arg}); !texts_.anyVisible(text)) return failed("expect: no visible text contains " + host::quoted(c.arg));
      out_ << "expect: found " << host::quoted(c.arg) << "\n";
      return true;
    case CommandKind::Match:
      out_ << MatchLine().value_or("no match") << "\n";
      return true;
    case CommandKind::Drag: {
      auto r = findPanel(c.arg);
      if (!r.widget) return failed(r.message);
      if (!host::UiPointer::drag(*r.widget, {c.x, c.y}, static_cast<float>(c.seconds)))
        return failed("drag " + host::escaped(c.arg) + ": the panel takes no drags");
      out_ << "drag " << r.message << " by " << host::formatFloat(c.x) << " " << host::formatFloat(c.y) << " over "
           << host::formatFloat(c.seconds) << " s\n";
      while (host::UiPointer::dragging() && !stop_ && !timeUp() && !interrupted()) stepFrame();
      reportScreens();
      return !stop_;
    }
    case CommandKind::Clock:
      // Shifts add up: two commands of 3600 s put the clock two hours ahead. The installed clock
      // reads clockShift_ at each call, so installing it once is enough.
      clockShift_ += c.seconds;
      installClock();
      out_ << "clock: " << host::WallClock::localNow().format() << "\n";
      return true;
    case CommandKind::Help:
      out_ << "commands:\n" << kCommandHelp;
      return true;
    case CommandKind::Quit:
      return false;
  }
  return true;
}

bool Runner::release(const std::string& name, std::string& message) {
  // Buttons the game destroyed or released itself are dropped first, so the ones left can be
  // dereferenced and listed.
  std::erase_if(held_, [](const host::Ref<host::Button>& b) { return !b || !b->pressed(); });
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (!namedAs((*it)->gameObject(), name)) continue;
    // letGo erases this entry from held_ and so invalidates the iterator; the loop must not go on.
    letGo(**it);
    return true;
  }
  message = "release " + host::escaped(name) + ": no held button has that name";
  if (held_.empty()) {
    message += "; no button is held";
  } else {
    std::vector<std::string> names;
    for (auto& b : held_) names.push_back(b->gameObject().name());
    message += "; held: ";
    for (size_t i = 0; i < names.size(); ++i) message += (i ? ", " : "") + names[i];
  }
  return false;
}

double Runner::gameTime() const { return engine_->clock().unscaledTime; }

// Adding 1/60 sixty times may land just below 1, so the limit counts as reached from 1e-9 s before
// it.
bool Runner::timeUp() const { return options_.seconds && gameTime() >= *options_.seconds - 1e-9; }

// The one place that steps the engine. In real time it first sleeps until the frame is due; the
// automatic player acts before the step, and new shares and addresses are printed after it.
void Runner::stepFrame() {
  if (!options_.fast) {
    ++paceFrames_;
    std::this_thread::sleep_until(pace_->start + std::chrono::duration<double>(paceFrames_ * kFrame));
  }
  if (autoplay_) autoplay_->beforeFrame();
  engine_->step(kFrame);
  reportOutside();
  if (engine_->quitting()) stop_ = true;
  if (!out_) stop_ = true;  // the output was closed: the end of the run, in order
}

// Steps whole frames of 1/60 s, so 0.05 s takes three and 0.06 s takes four. Zero or less steps
// none.
void Runner::runFor(double seconds) {
  double until = gameTime() + seconds;
  while (!stop_ && !timeUp() && !interrupted() && gameTime() < until - 1e-9) stepFrame();
}

void Runner::letGo(host::Button& b) {
  // Taken off the list and named before PointerUp, whose handlers may destroy the button.
  std::erase_if(held_, [&](const host::Ref<host::Button>& h) { return h.get() == &b; });
  out_ << "release " << pathOf(b) << "\n";
  b.PointerUp();
  reportScreens();
}

void Runner::reportScreens() {
  host::Screens::current().refresh();
  reportOutside();
}

// sharesShown_ and urlsShown_ index the first entry not yet printed, so each entry appears once;
// this relies on the host's lists only growing.
void Runner::reportOutside() {
  constexpr size_t kShown = 1024;  // bytes of each shown part
  const auto& shares = host::Share::requests();
  for (; sharesShown_ < shares.size(); ++sharesShown_) {
    const host::ShareRequest& r = shares[sharesShown_];
    out_ << "share: " << host::escaped(r.stream, kShown) << " (" << host::escaped(r.type, kShown) << ") subject "
         << host::quoted(r.subject, kShown) << " text " << host::quoted(r.text, kShown) << "\n";
  }
  const auto& urls = host::Application::openedUrls();
  for (; urlsShown_ < urls.size(); ++urlsShown_) out_ << "url opened: " << host::escaped(urls[urlsShown_], kShown) << "\n";
}

// Takes effect once: from start when the clock option is set, else at the first clock command,
// which then shifts the machine's clock.
void Runner::installClock() {
  if (clockInstalled_) return;
  clockInstalled_ = true;
  bool fromOption = options_.clock.has_value();
  host::WallClock::TimePoint start{};
  if (fromOption) {
    // The zone's offset on that date, kept for the run.
    host::WallClock::setFixed(*options_.clock);
    // Read after setFixed, so it belongs to the option's date. With an offset of 120 minutes, a
    // local 12:00 becomes 10:00 UTC in start.
    int offset = host::WallClock::utcOffsetMinutes();
    host::WallClock::setUtcOffsetMinutes(offset);
    start = host::WallClock::fromUtc(options_.clock->addSeconds(-60LL * offset));
  }
  // With the option, wall time runs on game time: a start of 10:00 plus 90 s played plus a 60 s
  // shift reads 10:02:30. The lambda reads engine_ through this, so it must be removed before the
  // engine goes.
  host::WallClock::set([this, fromOption, start] {
    auto shift = std::chrono::duration_cast<host::WallClock::TimePoint::duration>(
        std::chrono::duration<double>(clockShift_ + (fromOption ? gameTime() : 0)));
    return (fromOption ? start : std::chrono::system_clock::now()) + shift;
  });
}

void Runner::endGame() {
  if (ended_) return;
  ended_ = true;
  if (autoplay_) autoplay_->stop();
  // Quitting comes before saving, so that what the game stores while it quits is written too.
  engine_->quit();
  saveStore();
  if (int failed = failedSaves()) {
    err_ << "football: " << failed << (failed == 1 ? " save" : " saves")
         << " failed, so progress may be lost (the log says why)\n";
    // A failed save shows in the exit status unless a failed command or a signal has set one
    // already.
    if (status_ == 0) status_ = 3;
  }
}

void Runner::finish() {
  endGame();
  // What the teardown logs goes to the log file only: the run's last line is printed.
  if (logSink_) host::Log::removeSink(logSink_);
  logSink_ = 0;
  out_.flush();
  if (clockInstalled_) {
    host::WallClock::set(nullptr);
    host::WallClock::clearUtcOffset();
  }
  engine_.reset();
  // Last, so that the log file still takes the lines written while the engine is destroyed.
  closeLogFile();
}

}  // namespace app
