// A delayed action on its own scene object: runAfter(owner, task, delay) runs task once, delay
// scaled seconds later, then the object goes. An owner's pending actions can be dropped together.
#pragma once

#include <functional>

#include "host/behaviour.h"

class RunAfter : public host::Behaviour {
 public:
  host::Ref<host::GameObject> _owner;
  std::function<void()> _task;

  RunAfter();
  void OnDestroy() override;

  static RunAfter* runAfter(host::GameObject& owner, std::function<void()> task, float delay);
  // Drops every pending action of the owner.
  static void removeTasks(const host::GameObject& owner);
  // Pending actions of the owner.
  static int pending(const host::GameObject& owner);
  static void ResetStatics();

  void _runTask();

 private:
  void forget();
  uint64_t ownerId_ = 0;
};
