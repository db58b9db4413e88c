// The screens a run printed with `screen`, read back from its output.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace testutil {

struct Shown {
  std::string name;
  std::vector<std::string> texts;
  std::vector<std::string> buttons;
};

// The name of a button as `screen` lists it: the name, then its label in quotes and " (held)" when held.
inline std::string buttonName(const std::string& listed) {
  const size_t label = listed.find(" \"");
  const size_t held = listed.find(" (held)");
  return listed.substr(0, std::min(label, held));
}

// Every screen printed by `screen`, in order, with its visible texts and buttons.
inline std::vector<Shown> screensIn(const std::string& out) {
  std::vector<Shown> all;
  std::istringstream in(out);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("screen ", 0) == 0 && line.find(':') == std::string::npos) {
      all.push_back({line.substr(7), {}, {}});
      inside = true;
    } else if (inside && line.rfind("  text \"", 0) == 0 && line.size() > 9) {
      all.back().texts.push_back(line.substr(8, line.size() - 9));
    } else if (inside && line.rfind("  button ", 0) == 0) {
      all.back().buttons.push_back(buttonName(line.substr(9)));
    } else if (line.rfind("  ", 0) != 0) {
      inside = false;
    }
  }
  return all;
}

inline std::vector<Shown> named(const std::vector<Shown>& all, const std::string& name) {
  std::vector<Shown> r;
  for (const auto& s : all)
    if (s.name == name) r.push_back(s);
  return r;
}

}  // namespace testutil
