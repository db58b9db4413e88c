// Re-binds a text that carries a localisation term to its new content, shown in upper case.
#pragma once

namespace host {
class TextBase;
}

// Nothing when the text carries no localisation binding.
void UpdateTextLocalize(host::TextBase& text);
