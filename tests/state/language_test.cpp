/*
 * Checks language switching and the translation of single texts against two one-term dictionaries,
 * English and French, which are registered before each test on top of the fresh state from
 * StateTest. The tests set the language through GC, then read the outcome from
 * host::LocalizationManager or from a host::Text.
 */
#include "host/engine.h"
#include "host/localization.h"
#include "host/prefs.h"
#include "host/ui/text.h"
#include "state/GameConstants.h"
#include "state_fixture.h"

using GC = GameConstants;

class Language : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    host::LocalizationManager::reset();
    host::LocalizationManager::addLanguage("English", {{"PLAY", "Play"}});
    host::LocalizationManager::addLanguage("French", {{"PLAY", "Jouer"}});
  }
  void TearDown() override {
    host::LocalizationManager::reset();
    StateTest::TearDown();
  }
};

TEST_F(Language, SwitchesWhenKnownAndStoresTheNameEitherWay) {
  GC::SetLanguageInGameConstant("French");
  EXPECT_EQ(host::LocalizationManager::CurrentLanguage(), "French");
  EXPECT_EQ(GC::GetLanguage(), "French");

  // No Klingon dictionary is registered, so the current language stays French while the stored
  // name still changes.
  GC::SetLanguageInGameConstant("Klingon");
  EXPECT_EQ(host::LocalizationManager::CurrentLanguage(), "French");
  EXPECT_EQ(GC::GetLanguage(), "Klingon");
}

TEST_F(Language, TextLocalisationNeedsABinding) {
  host::Engine e;
  GC::SetLanguageInGameConstant("French");
  auto* bound = host::GameObject::Create("bound");
  auto& boundText = bound->AddComponent<host::Text>();
  bound->AddComponent<host::Localize>();
  auto& plain = host::GameObject::Create("plain")->AddComponent<host::Text>();
  boundText.setText("PLAY");
  plain.setText("PLAY");

  // Both texts hold the same term; the one whose object has a host::Localize component is
  // translated.
  GC::updateTextLocalization(boundText);
  GC::updateTextLocalization(plain);
  EXPECT_EQ(boundText.text(), "Jouer");
  EXPECT_EQ(plain.text(), "PLAY");
  GC::updateTextLocalization(boundText);
  EXPECT_EQ(boundText.text(), "Jouer") << "a text that is no term stays as it is";
}
