// Every example command of the README, run as written twice in a row from a copy of the checkout's layout (a run.sh
// that starts the built executable, the scripts, the example script file), each time on what it names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCheckout = fs::path(FOOTBALL_TEST_DIR).parent_path();

std::vector<std::string> readmeLines() {
  std::istringstream in(testutil::fileText(kCheckout / "README.md"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The indented lines that start "./run.sh " and name no placeholder ("[options]").
std::vector<std::string> exampleCommands() {
  std::vector<std::string> out;
  for (const std::string& line : readmeLines())
    if (line.rfind("    ./run.sh ", 0) == 0 && line.find('[') == std::string::npos) out.push_back(line.substr(4));
  return out;
}

// The example script files shown in the README: an indented block whose first line is "# NAME.txt".
std::vector<std::pair<std::string, std::string>> exampleFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  const auto lines = readmeLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("    # ", 0) != 0 || !lines[i].ends_with(".txt")) continue;
    std::string text;
    for (size_t j = i; j < lines.size() && lines[j].rfind("    ", 0) == 0 && lines[j].find("./run.sh") == std::string::npos; ++j)
      text += lines[j].substr(4) + "\n";
    files.emplace_back(lines[i].substr(6), text);
  }
  return files;
}

// A name for the test: the script the command runs, without its folder and ending.
std::string exampleName(const ::testing::TestParamInfo<std::string>& info) {
  const std::string& c = info.param;
  const size_t at = c.find("--script ");
  std::string name = at == std::string::npos ? "example" + std::to_string(info.index) : fs::path(c.substr(at + 9)).stem().string();
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

class ReadmeExample : public ::testing::TestWithParam<std::string> {};

TEST(ReadmeExamples, AreFoundWithTheirScriptFile) {
  EXPECT_FALSE(exampleCommands().empty());
  ASSERT_EQ(exampleFiles().size(), 1u);
  EXPECT_EQ(exampleFiles()[0].first, "demo.txt");
}

TEST_P(ReadmeExample, RunsAsWrittenTwiceInARow) {
  const std::string command = GetParam();
  // Without its own data folder a run would use the user's stored progress, and the second run would meet the first's.
  ASSERT_NE(command.find("--data-dir "), std::string::npos) << command;

  testutil::TempDir place;
  const fs::path here(place.path);
  {
    std::ofstream run(here / "run.sh");
    run << "#!/bin/sh\nexec '" << FOOTBALL_BINARY << "' \"$@\"\n";
  }
  fs::permissions(here / "run.sh", fs::perms::owner_all);
  fs::create_directory_symlink(kCheckout / "scripts", here / "scripts");
  for (auto& [name, text] : exampleFiles()) std::ofstream(here / name) << text;
  fs::create_directory(here / "tmp");
  fs::create_directory(here / "home");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("run " + std::to_string(round) + ": " + command);
    const fs::path out = here / "out.txt", err = here / "err.txt";
    // Temporary folders and the default data folder stay inside the test's own folder.
    const std::string shell = "cd '" + here.string() + "' && TMPDIR='" + (here / "tmp").string() + "' HOME='" +
                              (here / "home").string() + "' XDG_DATA_HOME= " + command + " >'" + out.string() +
                              "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(shell.c_str());
    const std::string text = testutil::fileText(out);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
        << testutil::fileText(err) << text.substr(text.size() > 4000 ? text.size() - 4000 : 0);
    // The last line says how much game time ran.
    const size_t last = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(text.compare(last == std::string::npos ? 0 : last + 1, 4, "ran "), 0) << text.substr(last + 1);
  }
  EXPECT_TRUE(fs::is_empty(here / "home")) << "a run used the default data folder";
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExample, ::testing::ValuesIn(exampleCommands()), exampleName);

}  // namespace
