/*
 * Offers one item not yet owned and gives it after a rewarded ad. SetItemForGift draws a category
 * and looks up its first free item; OnCalimBtnClick subscribes to the reward event and asks for
 * the ad, and GaveReward then unlocks the item, or pays coins in its place, and closes the menu
 * after a wait. curItem, curTex, totalItems and PrefsValue carry the choice from Start to
 * UnlockItem. Claiming and declining both clear the stored gift progress.
 */
#include "services/GiveGift.h"

#include <algorithm>
#include <vector>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/image.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/GiftHandler.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"

using items::Kind;

host::Ref<GiveGift> GiveGift::Instance;

namespace {
struct Category {
  Kind kind;
  const char* message;
  // A pointer to member, since the sprite lists belong to a menu factory that may not exist yet;
  // it is joined to the factory where it is used.
  std::vector<host::SpriteRef> InstantiateMenuManager::*sprites;
};
// By curItem - 1.
const Category kCategories[] = {
    {Kind::Shirts, "YOU GOT A NEW SHIRT", &InstantiateMenuManager::shirtsSprites},
    {Kind::Shorts, "YOU GOT A NEW SHORTS", &InstantiateMenuManager::shortsSprites},
    {Kind::Shoes, "YOU GOT A NEW SHOES", &InstantiateMenuManager::shoesSprites},
    {Kind::Skins, "YOU GOT A NEW SKIN", &InstantiateMenuManager::skinsSprites},
    {Kind::Hairs, "YOU GOT A NEW HAIR STYLE", &InstantiateMenuManager::hairsSprites},
};
// Has to match the rows above and the order of counts in itemCount, since the category number less
// 1 indexes both.
constexpr int kCategoryCount = 5;

const Category* categoryOf(int curItem) {
  return curItem >= 1 && curItem <= kCategoryCount ? &kCategories[curItem - 1] : nullptr;
}
}  // namespace

GiveGift::GiveGift() {
  exposeMethod("OnCalimBtnClick", [this] { OnCalimBtnClick(); });
  exposeMethod("NoThanks", [this] { NoThanks(); });
  exposeMethod("PopBtn", [this] { PopBtn(); });
}

void GiveGift::Awake() {
  if (!Instance) Instance = this;
}

void GiveGift::OnEnable() { AdController::noRewardedVideoMethod.add(this, &GiveGift::NoAdAvailable); }

void GiveGift::OnDisable() {
  // The events are reached through the class and not through this object, so both handlers must
  // come off here or they would stay registered.
  AdController::noRewardedVideoMethod.remove(this, &GiveGift::NoAdAvailable);
  AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
}

void GiveGift::Start() {
  SetItemForGift();
  isGiftOpens = true;
  Invoke("PopBtn", kPopDelay);
}

void GiveGift::PopBtn() {
  if (nothanksButton) nothanksButton->SetActive(true);
}

int GiveGift::itemCount(int category) const {
  const int counts[] = {totalShirts, totalShorts, totalShoes, totalSkins, totalHairStyle};
  const Category* c = categoryOf(category);
  if (!c) return 0;
  int n = counts[category - 1];
  // The smaller number wins, so SetItemForGift does not index past the sprites: 12 items with 10
  // sprites give 10.
  if (auto* f = InstantiateMenuManager::mInstance.get()) n = std::min(n, static_cast<int>((f->*(c->sprites)).size()));
  return std::max(n, 0);
}

void GiveGift::SetItemForGift() {
  curItem = host::Random::Range(1, kCategoryCount + 1);
  const Category* c = categoryOf(curItem);
  PrefsValue = std::string(items::prefix(c->kind));
  int count = itemCount(curItem);
  // Starts at 1, so item 0 is never offered, and takes the lowest free index. When none is free,
  // curTex and totalItems keep their earlier values for UnlockItem to compare.
  for (int i = 1; i < count; ++i) {
    if (items::isOwned(PrefsValue, i)) continue;
    curTex = i;
    if (successText) successText->setText(c->message);
    if (givenRewardImg)
      if (auto* image = givenRewardImg->GetComponent<host::Image>())
        if (auto* f = InstantiateMenuManager::mInstance.get()) image->setSprite((f->*(c->sprites))[i]);
    totalItems = count;
    return;
  }
}

void GiveGift::OnCalimBtnClick() {
  // Removing first leaves a single subscription after repeated taps; two would run GaveReward
  // twice for one ad.
  AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
  AdController::gaveRewardMethod.add(this, &GiveGift::GaveReward);
  AdConstants::currentState = AdConstants::States::OnRewarded;
  if (auto* ads = AdController::instance.get()) ads->ChangeState();
}

void GiveGift::NoAdAvailable() { AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward); }

void GiveGift::GaveReward() {
  if (successText) successText->gameObject().SetActive(true);
  for (auto* g : {&claimbutton, &nothanksButton, &rewardedImg})
    if (*g) (*g)->SetActive(false);
  if (titleText) titleText->setText("CONGRATULATIONS!");
  if (givenRewardImg) givenRewardImg->SetActive(true);
  host::Prefs::DeleteKey(GiftHandler::kProgressKey);
  UnlockItem();
  StartCoroutine(CloseMenuafterDelay());
  AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
}

void GiveGift::UnlockItem() {
  if (curTex < totalItems) {
    items::own(PrefsValue, curTex);
    items::wear(PrefsValue, curTex);
  } else {
    if (successText) successText->setText("YOU GOT 500 COINS");
    CoinLedger::change(kCoins, "gift");
  }
}

host::Routine GiveGift::CloseMenuafterDelay() {
  // Waits in real time, so the menu closes even when the game's time scale is zero.
  co_await host::WaitForSecondsRealtime(kCloseDelay);
  NoThanks();
}

void GiveGift::NoThanks() {
  host::Transform* parent = transform().parent();
  host::Destroy(parent ? &parent->gameObject() : &gameObject(), kDestroyDelay);
  host::Prefs::DeleteKey(GiftHandler::kProgressKey);
}
