// Picture assets: textures and the sprites cut from them. Registered and loaded by path through Resources.
#pragma once

#include <memory>
#include <string>

#include "host/math.h"

namespace host {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

struct Sprite {
  std::string name;
  Vector2 size;  // pixels; an image's native size
  std::shared_ptr<const Texture> texture;
};

using TextureRef = std::shared_ptr<const Texture>;
using SpriteRef = std::shared_ptr<const Sprite>;

inline TextureRef makeTexture(std::string name, int width, int height) {
  return std::make_shared<const Texture>(Texture{std::move(name), width, height});
}
inline SpriteRef makeSprite(std::string name, Vector2 size, TextureRef texture = nullptr) {
  return std::make_shared<const Sprite>(Sprite{std::move(name), size, std::move(texture)});
}

}  // namespace host
