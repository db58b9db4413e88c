// The run's standard output a line at a time: each line goes out in one write as soon as it ends, also into a pipe
// or a file, and a write that fails (a closed output) fails the stream.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace app {

class LineOutput final : public std::streambuf {
 public:
  explicit LineOutput(int fd) : fd_(fd) {}
  ~LineOutput() override { sync(); }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Writes the first end bytes held; false once a write failed.
  bool writeOut(size_t end);

  int fd_;
  std::string held_;
  bool failed_ = false;
};

}  // namespace app
