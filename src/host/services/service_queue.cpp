/*
 * Holds posted calls and runs the due ones from a FrameStart hook that lives as long as the queue.
 * Each call is stamped with its due time, frame and sequence number, which decide when and in what
 * order it runs.
 */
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
  // The due items move to a kept list (what they post joins items_, to run in a later frame).
  std::vector<Item>& due = due_;
  due.clear();
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    // The frame test holds back calls posted in this frame even when they have no delay; the slack
    // absorbs rounding in the summed time.
    if (item.frame < c.frameCount && item.due <= c.unscaledTime + 1e-6) {
      due.push_back(std::move(item));
    } else {
      if (kept != i) items_[kept] = std::move(item);
      ++kept;
    }
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
  // Calls with equal due times run in posting order.
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& item : due) item.fn();
  due.clear();
}

}  // namespace host
