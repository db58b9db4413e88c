// The persistent texture store: kit, skin, hair and ball textures indexed by the saved choices.
#pragma once

#include <memory>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/texture.h"
#include "state/CustomizationItems.h"

class TexturesAssignScript : public host::Behaviour {
 public:
  static host::Ref<TexturesAssignScript> TextureInstance;

  std::vector<host::TextureRef> shirts;
  std::vector<host::TextureRef> shorts;
  std::vector<host::TextureRef> shoes;
  std::vector<host::TextureRef> skins;
  std::vector<host::TextureRef> hairs;
  std::vector<host::TextureRef> logos;
  std::vector<host::TextureRef> socks;
  std::vector<host::TextureRef> tatoo;
  std::vector<host::TextureRef> assessories;
  std::vector<host::TextureRef> Football;
  std::vector<std::shared_ptr<host::Material>> skinMaterials;

  static TexturesAssignScript* instance() { return TextureInstance.get(); }

  // The table of a kind (balls: Football).
  const std::vector<host::TextureRef>& table(items::Kind kind) const;
  // The texture of the worn item of a kind, and for balls of the match ball ("selectedBall"); a stored
  // index outside the table picks entry 0. Nothing for an empty table.
  host::TextureRef worn(items::Kind kind) const;

  // The first live store wins; a later copy destroys its own object.
  void Awake() override;
  void Start() override;
};
