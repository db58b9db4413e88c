/*
 * Raises the shared change count only when a text's content or switch really differs.
 */
#include "host/ui/text.h"

namespace host {

void TextBase::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  ++changes_;
}

void TextBase::setEnabled(bool on) {
  if (on != enabled()) ++changes_;
  Component::setEnabled(on);
}

}  // namespace host
