/*
 * Ties three skill buttons to a rewarded ad and, when the ad pays out, sets the chosen skill to
 * squadskills::kCap and stores it. A click goes through ask, which notes the skill, subscribes to
 * three outcomes of the ad controller and shows the ad. The reward arrives in
 * improveSkillsButtonClicked, which uses the noted skill; the other two outcomes only unsubscribe.
 * Start also holds the start button back for one second.
 */
#include "presentation/BoostUpShoot.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/button.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

BoostUpShoot::BoostUpShoot() {
  exposeMethod("ImproveSpeed", [this] { ImproveSpeed(); });
  exposeMethod("ImproveAttack", [this] { ImproveAttack(); });
  exposeMethod("ImprovePower", [this] { ImprovePower(); });
}

void BoostUpShoot::Start() {
  if (startButton) startButton->SetActive(false);
  auto rebind = [this](const host::Ref<host::Button>& b, void (BoostUpShoot::*fn)()) {
    if (!b) return;
    // Listeners already on the button are dropped first, so that one click asks for one ad.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, [this, fn] { (this->*fn)(); });
  };
  rebind(speed, &BoostUpShoot::ImproveSpeed);
  rebind(power, &BoostUpShoot::ImprovePower);
  rebind(attack, &BoostUpShoot::ImproveAttack);
  StartCoroutine(showStartButton());
}

host::Routine BoostUpShoot::showStartButton() {
  co_await host::WaitForSeconds(1);
  if (startButton) startButton->SetActive(true);
}

// A reward that comes in after this component is disabled finds no handler here and raises no
// skill.
void BoostUpShoot::OnDisable() { unsubscribe(); }

void BoostUpShoot::ask(SquadSkill s) {
  currentSkiil = s;
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  // One subscription, held only until this ad ends; a cancelled boost pays nothing later.
  unsubscribe();
  AdController::gaveRewardMethod.add(this, &BoostUpShoot::improveSkillsButtonClicked);
  AdController::cancelRewardedAdMethod.add(this, &BoostUpShoot::unsubscribe);
  AdController::noRewardedVideoMethod.add(this, &BoostUpShoot::unsubscribe);
  subscribed_ = true;
  ads->ShowAd(AdController::AdType::REWARDED);
}

void BoostUpShoot::unsubscribe() {
  // The flag lets this be called repeatedly: ask, the ad outcomes and OnDisable may all end up
  // here for the same ad.
  if (!subscribed_) return;
  AdController::gaveRewardMethod.remove(this, &BoostUpShoot::improveSkillsButtonClicked);
  AdController::cancelRewardedAdMethod.remove(this, &BoostUpShoot::unsubscribe);
  AdController::noRewardedVideoMethod.remove(this, &BoostUpShoot::unsubscribe);
  subscribed_ = false;
}

void BoostUpShoot::improveSkillsButtonClicked() {
  // Unsubscribing first means one ad pays at most once, and a further boost needs a new ask.
  unsubscribe();
  if (!AdConstants::sawRewarded) return;
  // The other two skills are read first, so storing all three keeps them.
  squadskills::loadAll();
  squadskills::value(currentSkiil) = squadskills::kCap;
  UpdateSkills();
  static const char* const lines[] = {"cur speed: ", "cur attack: ", "cur power: "};
  host::Log::Debug(lines[static_cast<int>(currentSkiil)], squadskills::value(currentSkiil));
  auto hideAtCap = [](const host::Ref<host::Button>& b, SquadSkill s) {
    if (b && squadskills::value(s) >= squadskills::kCap) b->gameObject().SetActive(false);
  };
  hideAtCap(speed, SquadSkill::Speed);
  hideAtCap(attack, SquadSkill::Attack);
  hideAtCap(power, SquadSkill::Power);
}

void BoostUpShoot::UpdateSkills() {
  squadskills::storeAll();
  host::Prefs::Save();
}
