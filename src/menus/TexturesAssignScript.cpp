#include "menus/TexturesAssignScript.h"

#include "host/engine.h"

host::Ref<TexturesAssignScript> TexturesAssignScript::TextureInstance;

void TexturesAssignScript::Awake() {
  if (TextureInstance && TextureInstance.get() != this) {
    host::Destroy(&gameObject());
    return;
  }
  TextureInstance = this;
  host::DontDestroyOnLoad(transform().root().gameObject());
}

void TexturesAssignScript::Start() {
  if (TextureInstance.get() == this) host::DontDestroyOnLoad(transform().root().gameObject());
}
