// The host services a run sets up from its options: data folder, random seed, log file, stored progress.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// Uses dir (or the default data folder when empty) for stored progress and the log file,
// creating it when missing; false with a message when it cannot be used.
bool useDataFolder(const std::string& dir, std::string& error);
std::string dataFolder();
// Takes the data folder's lock for the rest of the process; false with the reason when another run holds it.
bool lockDataFolder(std::string& error);
// Saves that did not reach the disk in this run (logged as they failed).
int failedSaves();
void seedRandom(uint64_t seed);
// Appends every log line to "football.log" in the data folder.
void openLogFile();
void closeLogFile();
// Binds the preference store to its file in the data folder, and writes it back.
void openStore();
void saveStore();

// Once installInterruptHandlers ran, SIGINT, SIGTERM and SIGHUP end the run in order (saving first), and
// SIGPIPE is ignored: a closed output shows as failed writes.
void installInterruptHandlers();
bool interrupted();
int interruptSignal();  // the signal that interrupted the run (0: none)
const char* signalName(int sig);

}  // namespace app
