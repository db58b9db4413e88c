// The football executable as a child process: its standard input a pipe held by the test, its output in files.
#pragma once

#include "test_paths.h"
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testutil {

inline std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the football executable with options on a script written to dir/script.txt, with dir/data as its data
// folder; its output (standard output and error) goes to dir/outName and is returned, its exit status (-1 when it
// did not exit) to status. env ("NAME=value ...") goes before the command.
inline std::string runScript(const std::filesystem::path& dir, const std::string& options, const std::string& script,
                             int& status, const std::string& outName = "out.txt", const std::string& env = "") {
  std::ofstream(dir / "script.txt") << script;
  const std::filesystem::path out = dir / outName;
  const std::string cmd = env + (env.empty() ? "" : " ") + "'" + FOOTBALL_BINARY + "' " + options + " --data-dir '" +
                          (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' >'" +
                          out.string() + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return fileText(out);
}

class ChildProcess {
 public:
  // Starts FOOTBALL_BINARY with args; stdout and stderr go to files in dir. With closedOutput, stdout is a pipe
  // that nobody reads (its reading end is closed at once).
  ChildProcess(const std::vector<std::string>& args, const std::filesystem::path& dir, bool closedOutput = false)
      : out_(dir / "child.out"), err_(dir / "child.err") {
    int in[2], gone[2];
    if (pipe(in) != 0 || pipe(gone) != 0) return;
    ::signal(SIGPIPE, SIG_IGN);  // a write to a child that has ended fails instead of ending the test
    pid_ = fork();
    if (pid_ == 0) {
      ::signal(SIGPIPE, SIG_DFL);
      dup2(in[0], STDIN_FILENO);
      int o = closedOutput ? gone[1] : open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      close(gone[0]);
      dup2(o, STDOUT_FILENO);
      dup2(e, STDERR_FILENO);
      close(in[0]);
      close(in[1]);
      std::vector<char*> argv{const_cast<char*>(FOOTBALL_BINARY)};
      for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(FOOTBALL_BINARY, argv.data());
      _exit(127);
    }
    close(in[0]);
    close(gone[0]);
    close(gone[1]);
    stdin_ = in[1];
  }
  ~ChildProcess() {
    closeInput();
    if (pid_ > 0 && status_ < 0) {  // still running
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool send(const std::string& text) {
    return stdin_ >= 0 && write(stdin_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  void closeInput() {
    if (stdin_ >= 0) close(stdin_);
    stdin_ = -1;
  }
  void signal(int sig) const { kill(pid_, sig); }
  // Waits until the output holds text; false after the timeout.
  bool waitForOutput(const std::string& text, double seconds = 20) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (out().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The exit status, 128 + the signal for a child killed by one, -1 after the timeout (the child is killed).
  int wait(double seconds = 60) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (status_ < 0) {
      int raw = 0;
      pid_t r = waitpid(pid_, &raw, WNOHANG);
      if (r == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        break;
      }
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        status_ = -1;
        pid_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
  }
  std::string out() const { return fileText(out_); }
  std::string err() const { return fileText(err_); }
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
  int stdin_ = -1;
  int status_ = -1;
};

}  // namespace testutil
