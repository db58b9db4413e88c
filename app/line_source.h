// Where the commands of a run come from: a script's lines or standard input.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line; waits up to timeoutMs for one (-1: until a line comes or the input ends).
  virtual std::optional<std::string> next(int timeoutMs) = 0;
  // No line will come any more.
  virtual bool finished() const = 0;
};

class ScriptLines final : public LineSource {
 public:
  explicit ScriptLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> next(int) override {
    if (at_ >= lines_.size()) return std::nullopt;
    return lines_[at_++];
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
  std::optional<std::string> next(int timeoutMs) override;
  bool finished() const override { return eof_ && buffer_.empty(); }

 private:
  std::optional<std::string> takeLine();
  int fd_;
  std::string buffer_;
  bool eof_ = false;
};

}  // namespace app
