// Texts: a screen label (Text) and a text placed in the 3D world (Text3D).
#pragma once

#include <cstdint>
#include <string>

#include "host/game_object.h"

namespace host {

class TextBase : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  void setEnabled(bool on) override;
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s; }

  // Counts every change of a text's content or switch (for a driver that looks for texts: while the count and
  // the engine's structure version stay, what is shown stays).
  static uint64_t changes() { return changes_; }

 protected:
  TextBase() = default;

 private:
  static inline uint64_t changes_ = 0;
  std::string text_;
  Color color_ = Color::white();
  int fontSize_ = 14;
};

class Text final : public TextBase {};

class Text3D final : public TextBase {};

}  // namespace host
