// Results of the outside services reach the game on the main thread, at the start of a later
// frame: never from inside the request that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/engine.h"

namespace host {

class ServiceQueue : public EngineService {
 public:
  ServiceQueue();
  ~ServiceQueue() override;

  // The queue of the current engine.
  static ServiceQueue& current();

  // Runs fn at the start of the next frame.
  void post(std::function<void()> fn);
  // Runs fn at the start of the first later frame by which realSeconds of unscaled time have passed.
  void postAfter(double realSeconds, std::function<void()> fn);
  size_t pending() const { return items_.size(); }

 private:
  struct Item {
    double due;
    long long frame;  // frame in which it was posted
    uint64_t seq;
    std::function<void()> fn;
  };
  void deliver();
  std::vector<Item> items_;
  std::vector<Item> due_;
  uint64_t nextSeq_ = 1;
  int hook_ = 0;
};

}  // namespace host
