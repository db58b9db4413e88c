// The commands that drive a run, one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/input.h"

namespace app {

enum class CommandKind { Wait, Click, ClickIf, Screen, Expect, Quit, Press, Release, Hold, Stick, Key, Type, Until, Match, Drag, Clock, Help };

struct Command {
  CommandKind kind;
  double seconds = 0;  // wait, hold, until; clock: how far the wall clock moves on
  std::string arg;     // click, click-if, press, release, hold, type: the object's name; expect, until: the text
  std::string text;    // type: the text entered
  float x = 0, y = 0;  // stick; drag: the move in screen pixels
  host::KeyCode key = host::KeyCode::None;
  bool down = false;   // key: down or up
};

struct CommandResult {
  std::optional<Command> command;  // empty for a blank or comment line, or an error
  std::string error;               // set when the line is not a command
};

// The longest time a command (or --seconds) may ask for: a day of game time.
inline constexpr double kMaxSeconds = 86400;

// Parses one line. Blank lines and lines starting with '#' are no command and no error.
CommandResult parseCommand(std::string_view line);

// The commands in one line, for the unknown-command message.
extern const char* const kCommandSummary;
// One line per command, for help and --help.
extern const char* const kCommandHelp;

}  // namespace app
