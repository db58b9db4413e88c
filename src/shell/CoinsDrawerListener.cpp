/*
 * Shows the coin number in a drawer and takes the drawer away when told to. While enabled it
 * listens to two static events, one for refreshing and one for closing. The menu factory reaches
 * the same two methods by name through SendMessage, so the exposed strings must match the ones it
 * sends.
 */
#include "shell/CoinsDrawerListener.h"

#include <string>

#include "host/engine.h"
#include "shell/InstantiateMenuManager.h"

namespace {
// Animator parameters by id, looked up once.
const int kCloseParam = host::Animator::StringToHash("Close");
}  // namespace

host::Event<> CoinsDrawerListener::onDrawerClosedMethod;
host::Event<> CoinsDrawerListener::onDrawerUpdateCoinsMethod;

void CoinsDrawerListener::ResetStatics() {
  onDrawerClosedMethod.clear();
  onDrawerUpdateCoinsMethod.clear();
}

CoinsDrawerListener::CoinsDrawerListener() {
  exposeMethod("RefreshCoins", [this] { RefreshCoins(); });
  exposeMethod("CloseDrawer", [this] { CloseDrawer(); });
}

void CoinsDrawerListener::OnEnable() {
  onDrawerClosedMethod.add(this, &CoinsDrawerListener::CloseDrawer);
  onDrawerUpdateCoinsMethod.add(this, &CoinsDrawerListener::RefreshCoins);
  // Refreshes raised before the subscription were missed, so the number is read once here.
  RefreshCoins();
  if (animator_CoinsDrawer) animator_CoinsDrawer->SetBool(kCloseParam, false);
}

void CoinsDrawerListener::OnDisable() {
  onDrawerClosedMethod.remove(this, &CoinsDrawerListener::CloseDrawer);
  onDrawerUpdateCoinsMethod.remove(this, &CoinsDrawerListener::RefreshCoins);
}

void CoinsDrawerListener::RefreshCoins() {
  // shownCoins() leaves out coins still in flight, so the number moves as they land.
  if (text_CoisAmnt) text_CoisAmnt->setText(std::to_string(InstantiateMenuManager::shownCoins()));
}

void CoinsDrawerListener::CloseDrawer() {
  if (animator_CoinsDrawer) animator_CoinsDrawer->SetBool(kCloseParam, true);
  host::Transform* parent = transform().parent();
  // The drawer goes together with its parent object when it has one; the delay leaves the closing
  // animation time to play.
  host::Destroy(parent ? &parent->gameObject() : &gameObject(), kCloseDelay);
}
