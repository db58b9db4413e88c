#include "app/platform_setup.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"

namespace app {

namespace {
struct LogFile {
  std::ofstream out;
  int sink = 0;
};
std::unique_ptr<LogFile> g_logFile;
volatile std::sig_atomic_t g_interrupted = 0;
}  // namespace

bool useDataFolder(const std::string& dir, std::string& error) {
  if (!dir.empty()) host::Files::setDataPath(dir);
  const std::string& d = host::Files::dataPath();  // created on demand
  std::error_code ec;
  if (!std::filesystem::is_directory(d, ec)) {
    error = "cannot use the data folder '" + d + "'";
    auto& lines = host::Log::lines();  // the reason, as the file layer logged it
    if (!lines.empty() && lines.back().level == host::LogLevel::Error) error += ": " + lines.back().text;
    return false;
  }
  return true;
}

std::string dataFolder() { return host::Files::dataPath(); }

bool lockDataFolder(std::string& error) { return host::Files::LockFolder(dataFolder(), error); }

int failedSaves() { return host::Files::failedSaves(); }

void seedRandom(uint64_t seed) { host::Random::InitState(seed); }

void openLogFile() {
  closeLogFile();
  auto f = std::make_unique<LogFile>();
  f->out.open(host::Files::pathFor("football.log"), std::ios::app);
  if (!f->out) {
    host::Log::Warning("Cannot write the log file in " + dataFolder());
    return;
  }
  LogFile* raw = f.get();
  f->sink = host::Log::addSink([raw](const host::LogLine& l) {
    const char* level = l.level == host::LogLevel::Error ? "error" : l.level == host::LogLevel::Warning ? "warning" : "debug";
    raw->out << level << ": " << l.text << "\n";
    raw->out.flush();
  });
  g_logFile = std::move(f);
}

void closeLogFile() {
  if (!g_logFile) return;
  host::Log::removeSink(g_logFile->sink);
  g_logFile.reset();
}

void openStore() { host::Prefs::Open(host::Files::pathFor(host::Prefs::kFileName)); }
void saveStore() { host::Prefs::Save(); }

void installInterruptHandlers() {
  struct sigaction sa {};
  sa.sa_handler = [](int) { g_interrupted = 1; };
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a waiting read returns so that the loop sees the flag
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool interrupted() { return g_interrupted != 0; }

}  // namespace app
