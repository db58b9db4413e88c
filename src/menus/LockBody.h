// The lock over one locked kit (kit picker) or ball (ball grid). Its object is named with the item's
// number; it shows while the item is not owned and unlocks it for coins.
#pragma once

#include <optional>
#include <string>

#include "host/behaviour.h"

class LockBody : public host::Behaviour {
 public:
  // Price of a kit on the kit picker; nothing for a number outside 2..12.
  static std::optional<int> kitPrice(int kit);
  static constexpr int kBallPrice = 50;

  std::string subject = "kit_";
  int price = 20;

  LockBody();
  void Start() override;

  // lock: an object named with the item's number (the lock itself in the templates).
  void unlockThisMode(host::GameObject* lock);
  // The coins-or-video panel's control: the insufficient-coins dialog for the price last asked.
  void UnlockPlayerKit();

  // Balls when the lock sits on a ball grid, kits otherwise.
  bool locksABall() const;
  bool owned(int n) const;
};
