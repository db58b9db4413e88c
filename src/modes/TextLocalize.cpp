/*
 * Makes the text's present content its localisation term, so the new text must be set beforehand.
 */
#include "modes/TextLocalize.h"

#include "host/localization.h"
#include "host/ui/text.h"

void UpdateTextLocalize(host::TextBase& text) {
  auto* binding = text.GetComponent<host::Localize>();
  if (!binding) return;
  binding->SetModifier(host::TermModifier::ToUpper);
  binding->SetTerm(text.text());
}
