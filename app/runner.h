// One run of the game: sets up the host from the options, loads the start scene, steps the main
// loop and carries out the commands, printing what a person would see.
//
// Exit status: 0 for a run that ended normally, 1 when a command failed in a script (a click,
// press, release, hold, stick, type, until or expect), 2 for a bad option, a bad script or a data
// folder that cannot be used (or is in use by another run), 3 when a save failed, 130 when
// interrupted (the run still ends in order).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay.h"
#include "app/commands.h"
#include "app/line_source.h"
#include "app/options.h"
#include "app/screen_view.h"

#include "host/object.h"

namespace host {
class Button;
class Engine;
}

namespace app {

class Runner {
 public:
  Runner(Options options, std::ostream& out, std::ostream& err);
  ~Runner();
  int run();

  // The parts of run, for benchmarks: start sets everything up and loads the start scene (a status
  // above 0 when refused); finish writes the stored progress back and ends the run.
  int start();
  // One line as the console takes it; false when the run must end.
  bool command(std::string_view line);
  void stepFrame();
  void runFor(double seconds);
  void finish();

  static constexpr double kFrame = 1.0 / 60.0;

 private:
  int prepare(std::unique_ptr<LineSource>& source);
  // Carries out one command; false when the run must end (quit, or a failure in a script).
  bool execute(const Command& c);
  // Compares the open screens now; changes are printed as they are raised.
  void reportScreens();
  // Lets go of the held button of that name; false with a message when none is held.
  bool release(const std::string& name, std::string& message);
  void letGo(host::Button& b);
  // Quits the game and writes the stored progress back (once).
  void endGame();
  bool timeUp() const;
  double gameTime() const;
  // The wall clock: from --clock on game time, moved on by the clock command.
  void installClock();
  // Prints the shares and opened addresses recorded since the last call.
  void reportOutside();

  Options options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<host::Engine> engine_;
  std::unique_ptr<AutoPlayer> autoplay_;  // with --autoplay
  std::unique_ptr<LineSource> source_;
  TextSearch texts_;
  std::vector<host::Ref<host::Button>> held_;  // buttons pressed and not yet released
  int status_ = 0;
  bool scripted_ = false;
  bool stop_ = false;
  bool ended_ = false;
  int logSink_ = 0;
  long long paceFrames_ = 0;
  struct Pace;
  std::unique_ptr<Pace> pace_;
  double clockShift_ = 0;  // seconds the clock command moved the wall clock on
  bool clockInstalled_ = false;
  size_t sharesShown_ = 0, urlsShown_ = 0;
};

}  // namespace app
