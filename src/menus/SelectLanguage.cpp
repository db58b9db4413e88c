/*
 * Keeps the marker and the name label of a language list in step with the choice. Both public
 * calls go through show; GettingDefaultLanguage just displays the stored language, while
 * SetLanguage also stores the pressed button's object name, which therefore serves as the
 * language's key.
 */
#include "menus/SelectLanguage.h"

#include "host/tween.h"
#include "host/ui/rect_transform.h"
#include "state/GameConstants.h"

SelectLanguage::SelectLanguage() {
  exposeMethod("GettingDefaultLanguage", [this] { GettingDefaultLanguage(); });
  exposeMethod("SetLanguage", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SetLanguage(g->get());
  });
}

void SelectLanguage::markUnder(host::GameObject& entry) {
  if (!SelectedLanguagel) return;
  SelectedLanguagel->SetParent(&entry.transform(), false);
  if (auto* r = SelectedLanguagel->GetComponent<host::RectTransform>()) r->setAnchoredPosition(kMarkerPosition);
  else SelectedLanguagel->setLocalPosition({kMarkerPosition.x, kMarkerPosition.y, 0});
  host::Tween::Scale(*SelectedLanguagel, {1, 1, 1}, kMarkerGrow);
}

// The name shown and marked; a pressed button is marked even when the list has no entry for it.
void SelectLanguage::show(const std::string& name, host::GameObject* pressed) {
  languageName_ = name;
  if (CurrentName) CurrentName->setText(name);
  // A list entry with the right name takes precedence over the pressed button, and the last match
  // wins; with neither, the marker stays put.
  host::GameObject* entry = pressed;
  for (auto& ref : Languages)
    if (ref && ref->name() == name) entry = ref.get();
  if (entry) markUnder(*entry);
}

void SelectLanguage::GettingDefaultLanguage() { show(GameConstants::GetLanguage(), nullptr); }

void SelectLanguage::SetLanguage(host::GameObject* set) {
  if (!set) return;
  show(set->name(), set);
  GameConstants::SetLanguageInGameConstant(set->name());
}
