// A list whose first N items sit in place and only the rest on the heap: for the short snapshots
// the engine takes before calling out, so that a steady frame allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace host {

template <class T, size_t N>
class InlineList {
 public:
  void push_back(const T& v) {
    if (size_ < N) few_[size_] = v;
    else more_.push_back(v);
    ++size_;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return i < N ? few_[i] : more_[i - N]; }

 private:
  std::array<T, N> few_{};
  std::vector<T> more_;
  size_t size_ = 0;
};

}  // namespace host
