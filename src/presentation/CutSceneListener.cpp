/*
 * Dresses the walk-out figures by putting textures on their materials, the player's from stored
 * choices and the opponent's from the game constants. It then loads the flags by team name,
 * schedules the skip panel and asks for the welcome line. The textures come from the menu
 * factory's tables; without a factory the materials stay as they are, but the rest still runs.
 */
#include "presentation/CutSceneListener.h"

#include "host/log.h"
#include "host/prefs.h"
#include "host/scene.h"
#include "host/ui/image.h"
#include "presentation/Commentary.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/UniversalPlayerConstants.h"

namespace {

// A kit index beyond a shorter table (the special shirt has no shorts) keeps the material's texture.
void dress(const host::MaterialRef& m, const std::vector<host::TextureRef>& table, int i) {
  if (m && i >= 0 && i < static_cast<int>(table.size())) m->setMainTexture(table[static_cast<size_t>(i)]);
}

}  // namespace

CutSceneListener::CutSceneListener() {
  // Start passes this same name to Invoke, so change the two together.
  exposeMethod("enableSkipButton", [this] { enableSkipButton(); });
  exposeMethod("openGameplayScene", [this] { openGameplayScene(); });
}

void CutSceneListener::Start() {
  if (InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get()) {
    // Despite its name, getShirt is used for each kind of item; the prefix selects which one.
    const int shirt = UniversalPlayerConstants::getShirt("ShirtPanel_");
    // Only reports the number; dress then skips it and the material keeps its texture.
    if (shirt < 0 || shirt >= static_cast<int>(factory->shirtsTextures.size()))
      host::Log::Warning("Stored shirt ", shirt, " is not in the shirt table");
    const int shorts = UniversalPlayerConstants::getShirt("ShortPanel_");
    dress(playerMat, factory->shirtsTextures, shirt);
    dress(playerShortsMat, factory->shortsTextures, shorts);
    dress(PlayerShoeMaterial, factory->shoesTextures, UniversalPlayerConstants::getShirt("ShoePanel_"));
    dress(PlayerSkinMaterial, factory->skinsTextures, UniversalPlayerConstants::getShirt("SkinPanel_"));
    host::Log::Debug("shirt ", shirt, " short ", shorts);
    // One number serves both shirts and shorts. With number 12 and only 10 shorts, the shirt
    // changes and the shorts keep their texture.
    dress(oponentMat, factory->shirtsTextures, GameConstants::getUniformOpponent());
    dress(oponentShortsMat, factory->shortsTextures, GameConstants::getUniformOpponent());
    dress(oponentShoeMaterial, factory->shoesTextures, GameConstants::getShoeOpponent());
  }
  if (SkipPanel) SkipPanel->SetActive(false);
  // The team's name is part of the resource path, so a flag must be stored under exactly that
  // name.
  if (team2Flag) team2Flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team2Name));
  if (team1Flag) team1Flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
  // A stored 0 or no value means the first entrance: the long wait is used and 1 is stored, so
  // later entrances take the short one.
  if (host::Prefs::GetInt(keys::firstEntry, 0) != 0) {
    Invoke("enableSkipButton", kSkipAfter);
  } else {
    Invoke("enableSkipButton", kFirstSkipAfter);
    host::Prefs::SetInt(keys::firstEntry, 1);
  }
  Commentary::Say(Commentary::welcome);
}

void CutSceneListener::enableSkipButton() {
  if (SkipPanel) SkipPanel->SetActive(true);
}

void CutSceneListener::openGameplayScene() { ControllerScript::LoadGamePlayScene(); }
