#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/line_output.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::OptionsResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "football: " << parsed.error << " (see football --help)\n";
    return 2;
  }
  if (parsed.options->help) {
    std::cout << app::usage();
    return 0;
  }
  if (parsed.options->version) {
    std::cout << "football " << app::version() << "\n";
    return 0;
  }
  app::installInterruptHandlers();
  // A line at a time also into a pipe or a file, so what reads the output follows the run as it goes.
  app::LineOutput lines(STDOUT_FILENO);
  std::ostream out(&lines);
  app::Runner runner(*parsed.options, out, std::cerr);
  return runner.run();
}
