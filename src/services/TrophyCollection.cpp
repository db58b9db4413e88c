/*
 * Shows the trophies already won and lets the player claim those that are waiting. Each trophy has
 * two stored marks: the claim mark shows its button, and the won mark gives it its real look.
 * OnEnable applies both, OnClick_ClaimBtn sets the won mark and clears the claim mark, and
 * SetTrophy reveals the trophy after a delay. One index runs through the object arrays and the key
 * tables.
 */
#include "services/TrophyCollection.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/prefs.h"
#include "menus/ZelkTween.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

host::Ref<TrophyCollection> TrophyCollection::instance;

namespace {
// Both tables must keep the order of TrophyName: index 4 is "QuickMatchTrophy" here and
// "QuickMatch" below. The texts name stored values, so changing one loses sight of what players
// have already saved.
constexpr std::string_view kKeys[] = {"BronzeTrophy",     "SilverTrophy",  "GoldTrophy",     "PlatinumTrophy",
                                      "QuickMatchTrophy", "PenaltyTrophy", "KnockoutTrophy", "MiniCupTrophy"};
constexpr std::string_view kShortNames[] = {"Bronze",     "Silver",  "Gold",     "Platinum",
                                            "QuickMatch", "Penalty", "Knockout", "MiniCup"};
}  // namespace

// The index is not checked here or in shortNameOf; callers must pass 0 to 7.
std::string_view TrophyCollection::keyOf(int index) { return kKeys[index]; }
std::string_view TrophyCollection::shortNameOf(int index) { return kShortNames[index]; }

TrophyCollection::TrophyCollection() {
  exposeMethod("OnClick_ClaimBtn", [this](const host::MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) OnClick_ClaimBtn(*i);
  });
  exposeMethod("BackButton", [this] { BackButton(); });
}

void TrophyCollection::OnEnable() {
  if (!instance) instance = this;
  else if (instance.get() != this) host::Destroy(&gameObject());
  waitTime = kRevealSeconds;
  TurnOnTrophies();
  host::Prefs::SetInt("NewTrophy", 0);
  // While this flag is set the player cannot go back; claiming trophy 0 brings the button back.
  if (GameConstants::GetTrophyFTF() && backBtn) backBtn->SetActive(false);
}

void TrophyCollection::OnDestroy() {
  // Only the registered object clears the pointer, so destroying a duplicate leaves the real
  // instance in place.
  if (instance.get() == this) instance = nullptr;
  GameConstants::SetTrophyFTF(0);
}

void TrophyCollection::showCaption(int index, int child, bool on) {
  host::GameObject* caption = trophyText[index].get();
  if (!caption || caption->transform().childCount() <= child) return;
  caption->transform().GetChild(child)->gameObject().SetActive(on);
}

void TrophyCollection::putOriginalLook(int index) {
  host::GameObject* trophy = trophies[index].get();
  if (!trophy) return;
  if (auto* r = trophy->GetComponent<host::MeshRenderer>()) r->setSharedMaterial(originalMat[index]);
  if (auto* turning = trophy->GetComponent<ZelkTween>()) turning->setEnabled(true);
}

void TrophyCollection::TurnOnTrophies() {
  for (int i = 0; i < kTrophies; ++i)
    if (GameConstants::GetTrophyClaim(shortNameOf(i)) == 1 && claimButton[i]) claimButton[i]->SetActive(true);
  for (int i = 0; i < kTrophies; ++i)
    if (GameConstants::GetTrophy(keyOf(i)) == 1 && trophies[i]) QuickSetupTrophy(*trophies[i], i);
}

void TrophyCollection::QuickSetupTrophy(host::GameObject&, int index) {
  putOriginalLook(index);
  showCaption(index, 0, true);
  showCaption(index, 1, false);
}

void TrophyCollection::ShowVFX(host::Vector3 position) {
  if (!particleEffect) return;
  // The effect keeps its template's own rotation.
  if (host::GameObject* fx = host::Instantiate(particleEffect, parentObject.get())) fx->transform().setPosition(position);
}

host::Routine TrophyCollection::SetTrophy(int index) {
  // The "not yet won" caption goes at once and the won one comes after the wait, so the claim
  // effect plays with neither showing.
  showCaption(index, 1, false);
  co_await host::WaitForSeconds(waitTime);
  putOriginalLook(index);
  showCaption(index, 0, true);
}

void TrophyCollection::OnClick_ClaimBtn(int i) {
  if (i < 0 || i >= kTrophies) return;
  // The win is stored before the delayed reveal, so leaving during the wait does not lose it; the
  // next OnEnable shows the trophy at once.
  GameConstants::SetTrophy(keyOf(i));
  if (claimButton[i]) claimButton[i]->SetActive(false);
  if (trophies[i]) ShowVFX(trophies[i]->transform().position());
  StartCoroutine(SetTrophy(i));
  GameConstants::SetTrophyClaim(shortNameOf(i), 0);
  if (i == 0 && backBtn) backBtn->SetActive(true);
}

void TrophyCollection::BackButton() {
  // With the flag set, this only clears it and leaves the menu state and game mode alone. Either
  // way the whole room is destroyed.
  if (GameConstants::GetTrophyFTF()) {
    GameConstants::SetTrophyFTF(0);
  } else {
    MenuManager::state = MenuManager::MenuState::SELECTION_MENU;
    GameModeManager::mode = GameModeManager::GameMode::NONE;
  }
  host::Destroy(&transform().root().gameObject());
}
