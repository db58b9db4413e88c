/*
 * Separate components that dress the scene: one activates a stadium model, the others load
 * textures by a path built from a team name or a number and put them on materials. They do this
 * when they start, wake or are enabled. The flags and the grass can also be changed later through
 * methods exposed by name.
 */
#include "presentation/StadiumDressing.h"

#include <memory>
#include <string>

#include "host/random.h"
#include "host/scene.h"
#include "host/texture.h"
#include "host/ui/text.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

host::Ref<FlagScript> FlagScript::share;
int GroundTextures::TexturesNumber = 1;

namespace {
host::TextureRef texture(const std::string& path) { return host::Resources::Load<host::Texture>(path); }
// A copy of the texture at path, or nothing.
host::TextureRef copyOf(const std::string& path) {
  host::TextureRef t = texture(path);
  return t ? std::make_shared<const host::Texture>(*t) : nullptr;
}
}  // namespace

void ActivateStadium::Start() {
  const int chosen = GameConstants::GetSelectedStadium();
  // A choice outside the list leaves all the listed models off.
  for (size_t k = 0; k < Stadium.size(); ++k)
    if (Stadium[k]) Stadium[k]->SetActive(static_cast<int>(k) == chosen);
}

FlagScript::FlagScript() { exposeMethod("updateFlags", [this] { updateFlags(); }); }

void FlagScript::Awake() {
  share = this;
  updateFlags();
}

// Repeats the work of Awake, so the flags pick up team names that changed while the object was
// disabled.
void FlagScript::OnEnable() {
  share = this;
  updateFlags();
}

void FlagScript::updateFlags() {
  if (ownFlag) ownFlag->setMainTexture(texture("Flags/" + ControllerScript::team1Name));
  if (OppFlag) OppFlag->setMainTexture(texture("Flags/" + ControllerScript::team2Name));
}

GrassFieldTextures::GrassFieldTextures() {
  exposeMethod("textureUp", [this] { textureUp(); });
  exposeMethod("textureDown", [this] { textureDown(); });
  exposeMethod("stadiumDetailsFunction", [this] { stadiumDetailsFunction(); });
}

void GrassFieldTextures::Start() {
  i = host::Random::Range(1, 3);
  load();
}

void GrassFieldTextures::load() {
  if (randomFields) randomFields->setMainTexture(texture("Grass/stadium" + std::to_string(i)));
}

void GrassFieldTextures::textureUp() {
  // Steps 1, 2, 3 and then back to 1; textureDown goes the other way, from 1 to 3.
  i = i >= 3 ? 1 : i + 1;
  load();
}

void GrassFieldTextures::textureDown() {
  i = i < 2 ? 3 : i - 1;
  load();
}

void GrassFieldTextures::stadiumDetailsFunction() {
  static constexpr const char* kDetails[] = {
      "OVAL STADIUM\n\nCapacity: 20,000\nWeather: Cold\nTemperature: 2\u00b0 C/ 35.7\u00b0F\nWind:  4km/h North",
      "PRO SOCCER STADIUM\n\nCapacity: 30,000\nWeather: Mild Cold\nTemperature: 3\u00b0 C/ 37.4\u00b0F\nWind:  7km/h South East",
      "OVAL STADIUM\n\nCapacity: 34,000\nWeather: Normal\nTemperature: 4\u00b0 C/ 39.2\u00b0F\nWind:  7km/h South",
      "PRO SOCCER STADIUM\n\nCapacity: 15,000\nWeather: Extreme Cold\nTemperature: 0\u00b0 C/ 32\u00b0F\nWind:  10km/h North West",
  };
  // i indexes the table directly, so i = 1 shows the text with capacity 30,000. i is public, and
  // the bounds check keeps a value set elsewhere from reading past the table.
  if (stadiumDetails && i >= 0 && i <= 3) stadiumDetails->setText(kDetails[i]);
}

void GroundTextures::Start() {
  // One number picks both textures, so they stay a pair: 3 loads "Textures/3" and "Textures/g3".
  // It is also kept in the static TexturesNumber for other code to read.
  const int n = host::Random::Range(1, 5);
  TexturesNumber = n;
  if (bg) bg->setMainTexture(copyOf("Textures/" + std::to_string(n)));
  if (ground) ground->setMainTexture(copyOf("Textures/g" + std::to_string(n)));
}
