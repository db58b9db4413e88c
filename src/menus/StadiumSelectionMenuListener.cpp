/*
 * Lets the player pick the grass by tapping a button whose object name is the grass number. A
 * valid pick changes the pitch material and the preview picture, is stored in the prefs, and moves
 * the marker by reading that stored number back. Next loads the match scene, and back returns to
 * the line-up.
 */
#include "menus/StadiumSelectionMenuListener.h"

#include <charconv>
#include <string>

#include "host/log.h"
#include "host/prefs.h"
#include "host/scene.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/PrefKeys.h"

StadiumSelectionMenuListener::StadiumSelectionMenuListener() {
  exposeMethod("setSelection", [this] { setSelection(); });
  exposeMethod("GroundTextureChange", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) GroundTextureChange(g->get());
  });
  exposeMethod("NextButtonClicked", [this] { NextButtonClicked(); });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
}

void StadiumSelectionMenuListener::setSelection() {
  for (auto& marker : selectedButtons)
    if (marker) marker->SetActive(false);
  // Grass numbers start at 1 and markers at 0, so grass 3 lights marker 2. A stored number without
  // a marker leaves them all off.
  const int i = host::Prefs::GetInt(keys::Ground, 1) - 1;
  if (i >= 0 && i < static_cast<int>(selectedButtons.size()) && selectedButtons[static_cast<size_t>(i)])
    selectedButtons[static_cast<size_t>(i)]->SetActive(true);
}

void StadiumSelectionMenuListener::GroundTextureChange(host::GameObject* button) {
  if (!button) return;
  const std::string& name = button->name();
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name has to be a number: "12" is accepted, while "12a" and an empty name are refused
  // with nothing changed.
  if (ec != std::errc() || end != name.data() + name.size()) {
    host::Log::Warning(host::str("Grass button \"", name, "\" has no grass number"));
    return;
  }
  // One path serves both loads, so each grass needs a texture and a sprite under the same name.
  const std::string path = "Grass/ground" + std::to_string(n);
  if (randomFields) randomFields->setMainTexture(host::Resources::Load<host::Texture>(path));
  if (fieldTexture) fieldTexture->setSprite(host::Resources::Load<host::Sprite>(path));
  // Must come before setSelection, which reads the number from the prefs.
  host::Prefs::SetInt(keys::Ground, n);
  setSelection();
}

void StadiumSelectionMenuListener::NextButtonClicked() {
  ControllerScript::LoadGamePlayScene();
  screens::close(*this);
}

void StadiumSelectionMenuListener::BackButtonClicked() {
  screens::open("PlayerLineUpMenu3d");
  screens::close(*this);
}
