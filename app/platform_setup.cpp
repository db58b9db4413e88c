#include "app/platform_setup.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/log.h"

namespace app {

namespace {
std::string g_dataFolder;
struct LogFile {
  std::ofstream out;
  int sink = 0;
};
std::unique_ptr<LogFile> g_logFile;
volatile std::sig_atomic_t g_interrupted = 0;

std::string defaultDataFolder() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/football";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/football";
  return "football-data";
}
}  // namespace

bool useDataFolder(const std::string& dir, std::string& error) {
  std::string d = dir.empty() ? defaultDataFolder() : dir;
  std::error_code ec;
  std::filesystem::create_directories(d, ec);
  if (ec || !std::filesystem::is_directory(d, ec)) {
    error = "cannot use the data folder '" + d + "'" + (ec ? ": " + ec.message() : "");
    return false;
  }
  g_dataFolder = d;
  return true;
}

std::string dataFolder() { return g_dataFolder; }

void seedRandom(uint64_t) {}

void openLogFile() {
  closeLogFile();
  auto f = std::make_unique<LogFile>();
  f->out.open(g_dataFolder + "/football.log", std::ios::app);
  if (!f->out) {
    host::Log::Warning("Cannot write the log file in " + g_dataFolder);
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

void openStore() {}
void saveStore() {}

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
