// The kit, skin, hair, ball, flag and stadium pictures: the texture store's tables and the menu
// factory's sprite and texture tables, in the same item order.
#pragma once

class InstantiateMenuManager;
class TexturesAssignScript;

namespace content {

struct PictureTable {
  const char* kind;    // the table's role
  const char* prefix;  // picture names are the prefix and the 1-based item number
  int count;
};
// Items of a kind: "shirts", "shorts", "shoes", "skins", "hairs", "logos", "socks", "tatoo",
// "assessories", "balls", "stadiums".
int pictureCount(const char* kind);

void fillTextureStore(TexturesAssignScript& store);
void fillFactoryPictures(InstantiateMenuManager& factory);

}  // namespace content
