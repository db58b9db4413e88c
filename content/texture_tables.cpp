/*
 * Generates picture lists from one table of kinds, each with a name prefix and an item count. The
 * textures and sprites helpers look up a kind and number its pictures from 1, and the two fill
 * functions hand the resulting lists to the texture store and the menu factory. Since both draw on
 * the same rows, an index means the same item in either place.
 */
#include "content/texture_tables.h"

#include <string>
#include <vector>

#include "host/log.h"
#include "menus/TexturesAssignScript.h"
#include "state/ControllerScript.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

// Changing a count here changes the matching sprite and texture lists together, and also what
// pictureCount reports.
const PictureTable kTables[] = {
    {"shirts", "Shirt_", 18},    {"shorts", "Short_", 18}, {"shoes", "Shoe_", 18},
    {"skins", "Skin_", 3},       {"hairs", "Hair_", 6},    {"logos", "Logo_", 4},
    {"socks", "Sock_", 4},       {"tatoo", "Tatoo_", 6},   {"assessories", "Accessory_", 6},
    {"balls", "Ball_", 8},       {"stadiums", "Stadium_", 5},
};

// Compares by content, not by pointer. A kind that matches no row yields the first row, so a
// misspelt kind gives the shirts and their count of 18; keep "shirts" first.
const PictureTable& table(const char* kind) {
  for (const auto& t : kTables)
    if (std::string(t.kind) == kind) return t;
  return kTables[0];
}

// Names count from 1 and the vector from 0: index 0 of "stadiums" with the suffix "_Billboard" is
// "Stadium_1_Billboard".
std::vector<host::TextureRef> textures(const char* kind, const char* suffix = "") {
  const PictureTable& t = table(kind);
  std::vector<host::TextureRef> out;
  for (int i = 1; i <= t.count; ++i) out.push_back(host::makeTexture(host::str(t.prefix, i, suffix), 512, 512));
  return out;
}

std::vector<host::SpriteRef> sprites(const char* kind) {
  const PictureTable& t = table(kind);
  std::vector<host::SpriteRef> out;
  for (int i = 1; i <= t.count; ++i) out.push_back(host::makeSprite(host::str(t.prefix, i), {256, 256}));
  return out;
}

// The shirt textures end with the special offer's shirt (index 18), which has no shop card.
std::vector<host::TextureRef> shirtTextures() {
  auto out = textures("shirts");
  out.push_back(host::makeTexture("Special_Shirt", 512, 512));
  return out;
}

}  // namespace

int pictureCount(const char* kind) { return table(kind).count; }

void fillTextureStore(TexturesAssignScript& store) {
  store.shirts = shirtTextures();
  store.shorts = textures("shorts");
  store.shoes = textures("shoes");
  store.skins = textures("skins");
  store.hairs = textures("hairs");
  store.logos = textures("logos");
  store.socks = textures("socks");
  store.tatoo = textures("tatoo");
  store.assessories = textures("assessories");
  store.Football = textures("balls");
}

// The shirt lists differ in length: 18 sprites but 19 textures, so a texture index is not always a
// valid sprite index.
void fillFactoryPictures(InstantiateMenuManager& f) {
  f.balls = sprites("balls");
  f.ballsTextures = textures("balls");
  f.shirtsSprites = sprites("shirts");
  f.shirtsTextures = shirtTextures();
  f.shortsSprites = sprites("shorts");
  f.shortsTextures = textures("shorts");
  f.shoesSprites = sprites("shoes");
  f.shoesTextures = textures("shoes");
  f.skinsSprites = sprites("skins");
  f.skinsTextures = textures("skins");
  f.hairsSprites = sprites("hairs");
  f.hairsTextures = textures("hairs");
  f.StadiumLevelSprites = sprites("stadiums");
  f.stadiums = textures("stadiums");
  f.billBoards = textures("stadiums", "_Billboard");
  f.stadiumLights = textures("stadiums", "_Lights");
  // These are appended while the other lists are replaced, so the factory should come in with an
  // empty flagsSprites.
  for (const std::string& team : ControllerScript::getArrayOfTopInternationalTeams)
    f.flagsSprites.push_back(host::makeSprite(team, {128, 96}));
  f.SpecialshirtsTextures = host::makeTexture("Special_Shirt", 512, 512);
  f.SpecialshortsTextures = host::makeTexture("Special_Short", 512, 512);
  f.SpecialshoesTextures = host::makeTexture("Special_Shoe", 512, 512);
  f.SpecialskinsTextures = host::makeTexture("Special_Skin", 512, 512);
}

}  // namespace content
