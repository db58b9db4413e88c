/*
 * Takes the item number from an object's name and the item kind from the lock's parents, then
 * shows or sells accordingly. A purchase that fails leaves its price in
 * GameConstants::neededCoins, where UnlockPlayerKit later picks it up for the coins dialog.
 */
#include "menus/LockBody.h"

#include "host/log.h"
#include "menus/BallSelectionMenu.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "menus/UniformSelectionMenu.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"

namespace {
// Kit number 2..12 to its price on the kit picker.
constexpr int kKitPrices[] = {40, 50, 60, 80, 90, 100, 120, 130, 150, 180, 200};
}  // namespace

std::optional<int> LockBody::kitPrice(int kit) {
  if (kit < 2 || kit > 12) return std::nullopt;
  // The table starts at kit 2, so kit 5 reads entry 3 and costs 80.
  return kKitPrices[kit - 2];
}

LockBody::LockBody() {
  exposeMethod("unlockThisMode", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) unlockThisMode(g->get());
  });
  exposeMethod("UnlockPlayerKit", [this] { UnlockPlayerKit(); });
}

bool LockBody::locksABall() const { return GetComponentInParent<BallSelectionMenu>() != nullptr; }

bool LockBody::owned(int n) const {
  return locksABall() ? items::isOwned(items::Kind::Balls, n) : items::isKitOwned(n);
}

void LockBody::Start() {
  price = 40;
  auto n = shop::parseNumber(gameObject().name());
  // A name without a number keeps the lock showing.
  gameObject().SetActive(!n || !owned(*n));
}

void LockBody::unlockThisMode(host::GameObject* lock) {
  auto n = lock ? shop::parseNumber(lock->name()) : std::nullopt;
  if (!n) return;
  // An item already owned only loses its lock; no coins are taken.
  if (owned(*n)) {
    gameObject().SetActive(false);
    return;
  }
  UniformSelectionMenu* picker = locksABall() ? nullptr : UniformSelectionMenu::instance.get();
  // A kit number outside the table keeps the price the lock already had.
  if (picker) price = kitPrice(*n).value_or(price);
  else price = kBallPrice;
  const bool ball = locksABall();
  const std::string reason = ball ? host::str("ball ", *n) : host::str("kit ", *n);
  const int item = *n;
  // Kind and number are captured by value, so the grant does not depend on this lock.
  auto grant = [ball, item] {
    if (ball) items::own(items::Kind::Balls, item);
    else items::ownKit(item);
  };
  if (!shop::buy(price, reason, grant)) {
    GameConstants::neededCoins = price;
    // On the picker the player gets an offer for this kit; elsewhere the coins dialog opens
    // directly.
    if (picker) picker->offerKit(*n);
    else shop::showInsufficientCoins(price);
    return;
  }
  if (picker) {
    picker->setShirt(*n);
    picker->playVfx();
  }
  // Ownership is read again, so the lock goes only if the grant was really recorded.
  gameObject().SetActive(!owned(*n));
}

void LockBody::UnlockPlayerKit() {
  if (UniformSelectionMenu* picker = UniformSelectionMenu::instance.get())
    if (picker->UnlockKitWithCoinsOrVideo) picker->UnlockKitWithCoinsOrVideo->SetActive(false);
  shop::showInsufficientCoins(GameConstants::neededCoins);
}
