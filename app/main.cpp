#include <iostream>
#include <string>
#include <vector>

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
  app::Runner runner(*parsed.options, std::cout, std::cerr);
  return runner.run();
}
