// Texts: a screen label (Text) and a text placed in the 3D world (Text3D).
#pragma once

#include <string>

#include "host/game_object.h"

namespace host {

class TextBase : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s; }

 protected:
  TextBase() = default;

 private:
  std::string text_;
  Color color_ = Color::white();
  int fontSize_ = 14;
};

class Text final : public TextBase {};

class Text3D final : public TextBase {};

}  // namespace host
