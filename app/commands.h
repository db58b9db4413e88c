// The commands that drive a run, one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class CommandKind { Wait, Click, Screen, Expect, Quit };

struct Command {
  CommandKind kind;
  double seconds = 0;  // wait
  std::string arg;     // click: the button's object name; expect: the text
};

struct CommandResult {
  std::optional<Command> command;  // empty for a blank or comment line, or an error
  std::string error;               // set when the line is not a command
};

// Parses one line. Blank lines and lines starting with '#' are no command and no error.
CommandResult parseCommand(std::string_view line);

}  // namespace app
