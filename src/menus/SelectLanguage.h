// A language list: marks the chosen language's entry and switches and stores the language.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/ui/text.h"

class SelectLanguage : public host::Behaviour {
 public:
  static constexpr host::Vector2 kMarkerPosition{-35.6f, -26.6f};
  static constexpr float kMarkerGrow = 0.2f;

  std::vector<host::Ref<host::GameObject>> Languages;  // each named after its language
  host::Ref<host::Text> CurrentName;
  host::Ref<host::Transform> SelectedLanguagel;

  SelectLanguage();
  void GettingDefaultLanguage();
  void SetLanguage(host::GameObject* set);

  const std::string& languageName() const { return languageName_; }

 private:
  void show(const std::string& name, host::GameObject* pressed);
  void markUnder(host::GameObject& entry);
  std::string languageName_;
};
