// The authored picture tables: every stored choice a shop can make has a texture to show.
#include <gtest/gtest.h>

#include "content/texture_tables.h"
#include "host/engine.h"
#include "menus/TexturesAssignScript.h"
#include "shell/InstantiateMenuManager.h"

// Fills a texture store and a menu factory from the content functions and compares their sizes.
// Sprites stand for the choices on offer, and both texture lists of the same kind must reach at
// least as far. Textures may outnumber sprites, so the checks use "at least" and not equality.
TEST(TextureTables, EveryTextureTableCoversItsShopPicturesAndTheOfferShirt) {
  host::Engine e;
  auto& store = host::GameObject::Create("Store")->AddComponent<TexturesAssignScript>();
  auto& f = host::GameObject::Create("Factory")->AddComponent<InstantiateMenuManager>();
  content::fillTextureStore(store);
  content::fillFactoryPictures(f);
  struct Case {
    const char* kind;
    size_t sprites, factoryTextures, storeTextures;
  };
  const Case cases[] = {
      {"shirts", f.shirtsSprites.size(), f.shirtsTextures.size(), store.shirts.size()},
      {"shorts", f.shortsSprites.size(), f.shortsTextures.size(), store.shorts.size()},
      {"shoes", f.shoesSprites.size(), f.shoesTextures.size(), store.shoes.size()},
      {"skins", f.skinsSprites.size(), f.skinsTextures.size(), store.skins.size()},
      {"hairs", f.hairsSprites.size(), f.hairsTextures.size(), store.hairs.size()},
      {"balls", f.balls.size(), f.ballsTextures.size(), store.Football.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // An empty sprite list would pass both checks below with nothing to cover.
    EXPECT_GT(c.sprites, 0u);
    EXPECT_GE(c.factoryTextures, c.sprites);
    EXPECT_GE(c.storeTextures, c.sprites);
  }
  // The special offer wears shirt 18.
  EXPECT_GE(f.shirtsTextures.size(), 19u);
  // Index 18 is in range from 19 entries on, however few shirts the shop shows.
  EXPECT_GE(store.shirts.size(), 19u);
}
