/*
 * Draws the opponent's walk-out kit and loads the match, either when the timer set in Start fires
 * or when continueToMatch is called first. Both ways end in VersusMenu, which also removes the
 * entrance objects.
 */
#include "presentation/EntranceSceneManager.h"

#include "host/engine.h"
#include "host/random.h"
#include "host/scene.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

int EntranceSceneManager::RandomOpponentShirt = 0;

EntranceSceneManager::EntranceSceneManager() {
  exposeMethod("continueToMatch", [this] { continueToMatch(); });
  exposeMethod("VersusMenu", [this] { VersusMenu(); });
}

void EntranceSceneManager::Start() {
  const int own = GameConstants::getUniform();
  int kit = 0;
  // Kits 1 to 10; the player's own kit is never drawn (when it is one of them, nine are left).
  do kit = host::Random::Range(1, 11);
  while (kit == own);
  // Static, so the drawn kit can still be read once this object is destroyed.
  RandomOpponentShirt = kit;
  if (opponentMat) opponentMat->setMainTexture(host::Resources::Load<host::Texture>("Uniforms/" + std::to_string(kit)));
  Invoke("VersusMenu", kLoadAfter);
}

void EntranceSceneManager::continueToMatch() {
  // The timer is still pending here; left alone, it could load the match a second time.
  CancelInvoke("VersusMenu");
  VersusMenu();
}

void EntranceSceneManager::VersusMenu() {
  ControllerScript::LoadGamePlayScene();
  if (skipMenu) host::Destroy(skipMenu.get());
  // Destroys the whole hierarchy from the root, not just this object.
  host::Destroy(&transform().root().gameObject());
}
