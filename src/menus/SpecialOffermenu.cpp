/*
 * Shows one player in the special kit and trades that kit for a rewarded ad. ClaimButtonClick
 * starts listening and asks for the ad; GaveReward, called through the ad controller's event,
 * marks the offer as taken, moves on to the next screen and stores the worn items. The back button
 * takes the same exit without the reward, and where it leads depends on the game mode and, in some
 * modes, the match result.
 */
#include "menus/SpecialOffermenu.h"

#include <algorithm>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "menus/PlayerCustomizationProperities.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"
#include "shell/Screens.h"

using host::Log;
using Mode = GameModeManager::GameMode;

SpecialOffermenu::SpecialOffermenu() {
  exposeMethod("ClaimButtonClick", [this] { ClaimButtonClick(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
  exposeMethod("ImproveAllSkills", [this] { ImproveAllSkills(); });
}

void SpecialOffermenu::Start() {
  auto* f = InstantiateMenuManager::mInstance.get();
  // An index outside the list leaves the models as they are, as does a missing factory.
  if (!f || currentSelectedPlayer < 0 || currentSelectedPlayer >= static_cast<int>(players.size())) return;
  PlayerCustomizationProperities* model = players[currentSelectedPlayer].get();
  if (!model) return;
  if (model->mat_shirt) model->mat_shirt->setMainTexture(f->SpecialshirtsTextures);
  if (model->mat_short) model->mat_short->setMainTexture(f->SpecialshortsTextures);
  if (model->mat_Shoe) model->mat_Shoe->setMainTexture(f->SpecialshoesTextures);
}

// An answer that comes after the screen is disabled must not reach it.
void SpecialOffermenu::OnDisable() { AdController::gaveRewardMethod.remove(this, &SpecialOffermenu::GaveReward); }

void SpecialOffermenu::ClaimButtonClick() {
  // Listening before asking: the answer may come inside the request. One listener however often pressed.
  AdController::gaveRewardMethod.remove(this, &SpecialOffermenu::GaveReward);
  AdController::gaveRewardMethod.add(this, &SpecialOffermenu::GaveReward);
  AdConstants::currentState = AdConstants::States::OnRewarded;
  if (auto* ads = AdController::instance.get()) ads->ChangeState();
}

void SpecialOffermenu::GaveReward() {
  if (!AdConstants::sawRewarded) return;  // no reward, or paid to an earlier listener
  // Cleared so that other listeners of the same event do not pay for this ad again.
  AdConstants::sawRewarded = false;
  AdController::gaveRewardMethod.remove(this, &SpecialOffermenu::GaveReward);
  GameConstants::setSpecialOfferStatus(1);
  backuttonClicked();
  // The model's position is worn as shorts, shoes and skin: kept within the skins there are.
  int position = std::max(currentSelectedPlayer, 0);
  // With 5 skins, player 7 is kept at 4; a negative index has already become 0. Without a skin
  // list there is no upper limit.
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && !f->skinsTextures.empty())
    position = std::min(position, static_cast<int>(f->skinsTextures.size()) - 1);
  for (items::Kind k : {items::Kind::Shirts, items::Kind::Shorts, items::Kind::Shoes, items::Kind::Skins})
    items::wear(k, position);
  // Comes last, so that shirt 18 stays if the loop wrote the same item.
  items::wear(PrefsValue, kSpecialShirt);
}

std::string SpecialOffermenu::nextScreen() {
  bool won = GameConstants::winner == GameConstants::Winner::PLAYER;
  switch (GameModeManager::mode) {
    case Mode::SUDDEN_DEATH: return "matchendLeague";
    case Mode::QUICK_MATCH:
    case Mode::WORLDMAP:
    // In these three modes matchWin counts as well as winner, so either one leads to the coins.
    case Mode::PENALTY: return won || GameConstants::matchWin ? "CollectCoins" : "matchendQuick";
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL: return won ? "WCMatchCollectCoins" : "WCMatchEndMenuManager";
    case Mode::LEAGUE: return "UILeagueSummary";
    case Mode::TRAINING: return "challengeInGameDialogue";
    default: return "";
  }
}

void SpecialOffermenu::backuttonClicked() {
  // A mode without a follow-up gives an empty name: nothing opens, and the screen still closes.
  std::string next = nextScreen();
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && !next.empty()) {
    if (host::PrefabRef t = f->templateNamed(next)) screens::open(t);
    else Log::Warning("Special offer: no template " + next);
  }
  host::Destroy(&transform().root().gameObject());
}

void SpecialOffermenu::ImproveAllSkills() {
  // Assigned, not added, so each skill becomes 80 whatever it was. The setters take no argument
  // and store these values, hence the order.
  UniversalPlayerConstants::PLAYER_ATTACK_VALUE = kImprovedSkill;
  UniversalPlayerConstants::PLAYER_SPEED_VALUE = kImprovedSkill;
  UniversalPlayerConstants::PLAYER_POWER_VALUE = kImprovedSkill;
  UniversalPlayerConstants::setPower();
  UniversalPlayerConstants::setAttack();
  UniversalPlayerConstants::setSpeed();
}
