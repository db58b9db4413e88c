#include "host/services/service_queue.h"

#include <algorithm>

namespace host {

ServiceQueue::ServiceQueue() {
  hook_ = Engine::current().addHook(Phase::FrameStart, [this] { deliver(); }, -100);
}

ServiceQueue::~ServiceQueue() {
  if (Engine::exists()) Engine::current().removeHook(hook_);
}

ServiceQueue& ServiceQueue::current() { return Engine::current().service<ServiceQueue>(); }

void ServiceQueue::post(std::function<void()> fn) { postAfter(0, std::move(fn)); }

void ServiceQueue::postAfter(double realSeconds, std::function<void()> fn) {
  const auto& c = Engine::current().clock();
  items_.push_back(Item{c.unscaledTime + std::max(0.0, realSeconds), c.frameCount, nextSeq_++, std::move(fn)});
}

void ServiceQueue::deliver() {
  const auto& c = Engine::current().clock();
  std::vector<Item> due;
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->frame < c.frameCount && it->due <= c.unscaledTime + 1e-6) {
      due.push_back(std::move(*it));
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  // What these results post runs in a later frame.
  for (auto& item : due) item.fn();
}

}  // namespace host
