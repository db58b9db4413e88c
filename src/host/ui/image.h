// A picture on a screen: sprite, colour, material and a fill amount (bars, timers, loading).
#pragma once

#include <memory>

#include "host/game_object.h"
#include "host/texture.h"

namespace host {

class Material;

class Image final : public Component {
 public:
  // How the sprite is drawn: Filled shows only its fill amount (bars, timers, loading).
  enum class Type { Simple, Filled };
  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }

  const SpriteRef& sprite() const { return sprite_; }
  void setSprite(SpriteRef s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

  // Always within [0, 1]; a value that is not a number reads as 0.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);

  // Sizes the object's rectangle to the sprite's pixel size (nothing without a sprite or rectangle).
  void SetNativeSize();

 private:
  SpriteRef sprite_;
  Color color_ = Color::white();
  std::shared_ptr<Material> material_;
  float fillAmount_ = 1;
  Type type_ = Type::Simple;
};

}  // namespace host
