/*
 * Keeps one texture store alive across scene loads and looks up the texture of a chosen item by
 * its kind.
 */
#include "menus/TexturesAssignScript.h"

#include "host/engine.h"

host::Ref<TexturesAssignScript> TexturesAssignScript::TextureInstance;

void TexturesAssignScript::Awake() {
  // A second store removes itself before it can replace the first; the same object waking again
  // passes.
  if (TextureInstance && TextureInstance.get() != this) {
    host::Destroy(&gameObject());
    return;
  }
  TextureInstance = this;
  // The root is passed, so the store's parents persist with it.
  host::DontDestroyOnLoad(transform().root().gameObject());
}

void TexturesAssignScript::Start() {
  if (TextureInstance.get() == this) host::DontDestroyOnLoad(transform().root().gameObject());
}

const std::vector<host::TextureRef>& TexturesAssignScript::table(items::Kind kind) const {
  switch (kind) {
    case items::Kind::Shirts: return shirts;
    case items::Kind::Shorts: return shorts;
    case items::Kind::Shoes: return shoes;
    case items::Kind::Skins: return skins;
    case items::Kind::Hairs: return hairs;
    case items::Kind::Balls: break;
  }
  // Balls, and any kind without a case, use the football table.
  return Football;
}

host::TextureRef TexturesAssignScript::worn(items::Kind kind) const {
  const auto& t = table(kind);
  // The lookup yields a pointer, null when there is no entry, which becomes an empty texture.
  const host::TextureRef* entry = kind == items::Kind::Balls ? items::selectedBallEntry(t) : items::wornEntry(t, kind);
  return entry ? *entry : nullptr;
}
