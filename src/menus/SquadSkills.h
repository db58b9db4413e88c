// The three skills of the shown squad player (UniversalPlayerConstants::playerIndex) as the skills
// panels raise them: +10 a step for UniversalPlayerConstants::updatePrice coins, up to 90.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class SquadSkill { Speed = 0, Attack = 1, Power = 2 };

namespace squadskills {

inline constexpr float kCap = 90;
inline constexpr float kStep = 10;

// "Speed", "Attack" or "Power"; nothing for another name.
std::optional<SquadSkill> named(std::string_view name);
const char* nameOf(SquadSkill s);
// The skill's value in memory (UniversalPlayerConstants' statics).
float& value(SquadSkill s);
// Loads the three skills of the shown squad player from the store (default 30).
void loadAll();
// Stores the three values (without a save).
void storeAll();

enum class Step { Raised, AtCap, Short };
// A purchase of a price that stores what grant writes, in the price's save (shop::buy by default).
using Buyer = std::function<bool(int price, const std::string& reason, const std::function<void()>& grant)>;
// One step, decided at the tap: below the cap and paid, the skill rises by 10 and is stored in the
// save of its price. At the cap, or short of coins, nothing changes.
Step raise(SquadSkill s, const Buyer& buy = {});

// A skill's value in its shortest decimal form followed by "%" ("30%").
std::string percent(float v);

}  // namespace squadskills
