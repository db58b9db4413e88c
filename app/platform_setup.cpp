/*
 * Prepares what a run needs from the machine: its data folder and lock, the log file, the
 * preference store and the signal flag. Paths are built on the folder that useDataFolder chose, so
 * that call comes before the lock, the log file and the store. The log file's sink and the first
 * interrupting signal are file-level state, one of each per process.
 */
#include "app/platform_setup.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/log_file.h"
#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"

namespace app {

namespace {
// Lives on the heap so that the file's address, which the sink's lambda captures, stays put while
// g_logFile owns it.
struct LogFileSink {
  LogFile file;
  int sink = 0;
};
std::unique_ptr<LogFileSink> g_logFile;
// Of this type because a signal handler writes it; 0 means no signal arrived.
volatile std::sig_atomic_t g_interrupted = 0;
}  // namespace

bool useDataFolder(const std::string& dir, std::string& error) {
  if (!dir.empty()) host::Files::setDataPath(dir);
  const std::string& d = host::Files::dataPath();  // created on demand
  std::error_code ec;
  if (!std::filesystem::is_directory(d, ec)) {
    error = "cannot use the data folder '" + d + "'";
    auto& lines = host::Log::lines();  // the reason, as the file layer logged it
    if (std::filesystem::exists(d, ec)) error += ": it is not a folder";
    else if (!lines.empty() && lines.back().level == host::LogLevel::Error) error += ": " + lines.back().text;
    return false;
  }
  return true;
}

std::string dataFolder() { return host::Files::dataPath(); }

bool lockDataFolder(std::string& error) { return host::Files::lockFolder(dataFolder(), error); }

int failedSaves() { return host::Files::failedSaves(); }

void seedRandom(uint64_t seed) { host::Random::InitState(seed); }

void openLogFile() {
  // Reopening drops the earlier sink first, so no line is written twice.
  closeLogFile();
  auto f = std::make_unique<LogFileSink>();
  if (!f->file.open(host::Files::pathFor("football.log"))) {
    host::Log::Warning("Cannot write the log file in " + dataFolder());
    return;
  }
  LogFile* file = &f->file;
  f->sink = host::Log::addSink([file](const host::LogLine& l) {
    const char* level = l.level == host::LogLevel::Error     ? "error: "
                        : l.level == host::LogLevel::Warning ? "warning: "
                                                             : "debug: ";
    file->add(level, l.text);
  });
  g_logFile = std::move(f);
}

void closeLogFile() {
  if (!g_logFile) return;
  // The sink goes before the file, since its lambda writes through a plain pointer into it.
  host::Log::removeSink(g_logFile->sink);
  g_logFile.reset();
}

void openStore() { host::Prefs::open(host::Files::pathFor(host::Prefs::kFileName)); }
void saveStore() { host::Prefs::Save(); }

void installInterruptHandlers() {
  struct sigaction sa {};
  sa.sa_handler = [](int sig) {
    // The first signal wins: SIGTERM after SIGINT leaves the flag at SIGINT.
    if (!g_interrupted) g_interrupted = sig;
  };
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a waiting read returns so that the loop sees the flag
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool interrupted() { return g_interrupted != 0; }
int interruptSignal() { return g_interrupted; }

const char* signalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
  }
  return "a signal";
}

}  // namespace app
