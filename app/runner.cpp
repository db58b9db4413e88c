#include "app/runner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>
#include <unistd.h>

#include "app/platform_setup.h"
#include "app/screen_view.h"
#include "content/content_dir.h"
#include "content/scenes.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/services/analytics.h"
#include "host/ui/button.h"

namespace app {

struct Runner::Pace {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Runner::Runner(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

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
}  // namespace

int Runner::prepare(std::unique_ptr<LineSource>& source) {
  // Everything that can be refused is checked before the game starts, so a bad run changes nothing.
  if (!options_.script.empty()) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(options_.script, ec)) in.open(options_.script);
    if (!in.is_open()) {
      err_ << "football: cannot read the script '" << options_.script << "'\n";
      return 2;
    }
    std::vector<std::string> lines;
    std::string errors;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      CommandResult r = parseCommand(line);
      if (!r.error.empty()) errors += options_.script + ":" + std::to_string(lines.size()) + ": " + r.error + "\n";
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
  content::registerScenes();
  if (!options_.scene.empty() && !host::SceneManager::Exists(options_.scene)) {
    err_ << "football: there is no scene named '" << options_.scene << "'\n";
    return 2;
  }
  std::string error;
  if (!useDataFolder(options_.dataDir, error)) {
    err_ << "football: " << error << "\n";
    return 2;
  }
  return 0;
}

int Runner::run() {
  std::unique_ptr<LineSource> source;
  if (int status = prepare(source)) return status;

  if (!options_.contentDir.empty()) content::setContentDir(options_.contentDir);
  seedRandom(options_.seed.value_or(0));
  logSink_ = host::Log::addSink([this](const host::LogLine& l) {
    out_ << "[" << levelName(l.level) << "] " << l.text << "\n";
  });
  openLogFile();
  openStore();
  host::setAdStandInMode(options_.ads);
  host::setEventsLogPath(host::Files::pathFor("events.log"));

  engine_ = std::make_unique<host::Engine>();
  pace_ = std::make_unique<Pace>();
  host::SceneManager::addSceneLoaded([this](host::Scene s, host::LoadSceneMode mode, const std::string& loaded) {
    out_ << "scene loaded: " << loaded;
    if (loaded != s.name()) out_ << " (merged into " << s.name() << ")";
    else if (mode == host::LoadSceneMode::Additive) out_ << " (additive)";
    out_ << "\n";
  });
  host::SceneManager::LoadScene(options_.scene.empty() ? content::startScene() : options_.scene);
  // The load takes effect at the end of the first frame; the scene's objects start in the second.
  stepFrame();
  stepFrame();

  while (!stop_ && !timeUp() && !interrupted()) {
    int timeout = -1;
    if (!options_.fast && !scripted_) {
      auto due = pace_->start + std::chrono::duration<double>((paceFrames_ + 1) * kFrame);  // the next frame
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
      timeout = static_cast<int>(std::max<long long>(0, left.count()));
    }
    if (auto line = source->next(timeout)) {
      CommandResult r = parseCommand(*line);
      if (!r.error.empty()) {
        err_ << "football: " << r.error << "\n";  // nothing happens
        continue;
      }
      if (r.command && !execute(*r.command)) break;
      continue;
    }
    if (source->finished()) {
      // Without commands left, a run with a time limit plays on to it; any other run ends here.
      if (options_.seconds) runFor(*options_.seconds - gameTime());
      break;
    }
    if (!options_.fast) stepFrame();  // real time: the game goes on while waiting for a command
  }
  if (timeUp()) out_ << "stopped after " << host::formatFloat(gameTime()) << " s of game time\n";
  if (interrupted()) {
    out_ << "interrupted\n";
    status_ = 130;
  }
  finish();
  return status_;
}

bool Runner::execute(const Command& c) {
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
    case CommandKind::Click: {
      ButtonLookup r = findButton(c.arg);
      if (!r.button) return failed(r.message);
      out_ << "click " << r.message << "\n";
      r.button->Press();
      reportScreens();
      return !stop_;
    }
    case CommandKind::Expect:
      if (!textVisible(c.arg)) return failed("expect: no visible text contains \"" + c.arg + "\"");
      out_ << "expect: found \"" << c.arg << "\"\n";
      return true;
    case CommandKind::Quit:
      return false;
  }
  return true;
}

double Runner::gameTime() const { return engine_->clock().unscaledTime; }

bool Runner::timeUp() const { return options_.seconds && gameTime() >= *options_.seconds - 1e-9; }

void Runner::stepFrame() {
  if (!options_.fast) {
    ++paceFrames_;
    std::this_thread::sleep_until(pace_->start + std::chrono::duration<double>(paceFrames_ * kFrame));
  }
  engine_->step(kFrame);
  reportScreens();
  if (engine_->quitting()) stop_ = true;
}

void Runner::runFor(double seconds) {
  double until = gameTime() + seconds;
  while (!stop_ && !timeUp() && !interrupted() && gameTime() < until - 1e-9) stepFrame();
}

void Runner::reportScreens() {
  std::vector<std::pair<uint64_t, std::string>> now;
  for (auto& s : openScreens()) now.emplace_back(s.id, s.root);
  auto has = [](const auto& list, uint64_t id) {
    for (auto& [i, n] : list)
      if (i == id) return true;
    return false;
  };
  for (auto& [id, name] : screens_)
    if (!has(now, id)) out_ << "screen closed: " << name << "\n";
  for (auto& [id, name] : now)
    if (!has(screens_, id)) out_ << "screen opened: " << name << "\n";
  screens_ = std::move(now);
}

void Runner::finish() {
  engine_->quit();
  saveStore();
  out_.flush();
  engine_.reset();
  closeLogFile();
}

}  // namespace app
