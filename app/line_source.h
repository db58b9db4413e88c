// Where the commands of a run come from: a script's lines or standard input.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of input; a line over the length limit comes as tooLong, its text dropped.
struct InputLine {
  std::string text;
  bool tooLong = false;
};

// Splits a byte stream into lines. A line over kMaxLineBytes is reported once and the rest of it is dropped
// up to the next newline. Each byte is looked at once, whatever the length of the line.
class LineSplitter {
 public:
  static constexpr size_t kMaxLineBytes = 4096;
  void feed(std::string_view bytes);
  std::optional<InputLine> take();
  // At the end of the input: the last line when it had no newline.
  void finish();
  bool empty() const { return ready_.empty(); }

 private:
  std::string pending_;  // the line being read
  bool dropping_ = false;
  std::deque<InputLine> ready_;
};

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line; waits up to timeoutMs for one (-1: until input comes or ends). Nothing when no whole line
  // came: the caller looks at signals and time between reads.
  virtual std::optional<InputLine> next(int timeoutMs) = 0;
  // No line will come any more.
  virtual bool finished() const = 0;
};

class ScriptLines final : public LineSource {
 public:
  explicit ScriptLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<InputLine> next(int) override {
    if (at_ >= lines_.size()) return std::nullopt;
    return InputLine{lines_[at_++]};
  }
  bool finished() const override { return at_ >= lines_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// Lines of a file descriptor (standard input), read without blocking the frames in between.
class DescriptorLines final : public LineSource {
 public:
  explicit DescriptorLines(int fd) : fd_(fd) {}
  std::optional<InputLine> next(int timeoutMs) override;
  bool finished() const override { return eof_ && lines_.empty(); }

 private:
  int fd_;
  LineSplitter lines_;
  bool eof_ = false;
};

// Reads a script whole: a regular file, or a stream such as a pipe or a process substitution. False with
// the reason when it cannot be read or is over kMaxScriptBytes.
constexpr size_t kMaxScriptBytes = size_t{16} << 20;
bool readScript(const std::string& path, std::vector<InputLine>& lines, std::string& error);

}  // namespace app
