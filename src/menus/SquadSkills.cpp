/*
 * Maps the three skills to the static values of the shown player and sells them in steps. raise
 * checks the cap, then hands the buyer a grant that writes and stores the skill, so the skill
 * changes only if the buyer runs it.
 */
#include "menus/SquadSkills.h"

#include "host/log.h"
#include "menus/ShopScreen.h"
#include "state/CoinLedger.h"
#include "state/UniversalPlayerConstants.h"

using UPC = UniversalPlayerConstants;

namespace squadskills {

std::optional<SquadSkill> named(std::string_view name) {
  if (name == "Speed") return SquadSkill::Speed;
  if (name == "Attack") return SquadSkill::Attack;
  if (name == "Power") return SquadSkill::Power;
  return std::nullopt;
}

const char* nameOf(SquadSkill s) {
  switch (s) {
    case SquadSkill::Speed: return "Speed";
    case SquadSkill::Attack: return "Attack";
    case SquadSkill::Power: break;
  }
  return "Power";
}

float& value(SquadSkill s) {
  switch (s) {
    case SquadSkill::Speed: return UPC::PLAYER_SPEED_VALUE;
    case SquadSkill::Attack: return UPC::PLAYER_ATTACK_VALUE;
    case SquadSkill::Power: break;
  }
  return UPC::PLAYER_POWER_VALUE;
}

void loadAll() {
  UPC::getAttack();
  UPC::getSpeed();
  UPC::getPower();
}

void storeAll() {
  UPC::setPower();
  UPC::setAttack();
  UPC::setSpeed();
}

Step raise(SquadSkill s, const Buyer& buy) {
  float& v = value(s);
  // From 30, six steps reach 90, and a seventh is turned away before any coins are asked for.
  if (v >= kCap) return Step::AtCap;
  const std::string reason = host::str("skill ", nameOf(s), " of squad player ", UPC::playerIndex);
  // v refers to a static, so the reference stays valid however long a buyer holds the grant.
  auto grant = [&v] {
    v += kStep;
    storeAll();
  };
  const bool bought = buy ? buy(UPC::updatePrice, reason, grant) : shop::buy(UPC::updatePrice, reason, grant);
  // Any refusal by the buyer is reported as Short.
  return bought ? Step::Raised : Step::Short;
}

std::string percent(float v) { return host::formatFloat(v) + "%"; }

}  // namespace squadskills
