/*
 * Checks how translation tables are read, how the current language is chosen and how bound texts
 * follow it. The manager is used through static calls and keeps its state between them, so the
 * fixture gives it a temporary folder and two small tables before a test and resets it afterwards.
 * The tests then change the folder, the language or the device's setting and read the outcome from
 * the manager or from Text objects with a Localize beside them. Upper-casing is checked apart,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include "host/application.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/ui/text.h"
#include "temp_dir.h"

using namespace host;

namespace {

struct LocalizationTest : ::testing::Test {
  testutil::TempDir dir;
  void SetUp() override {
    LocalizationManager::setFolder(dir.path);
    LocalizationManager::reset();
    LocalizationManager::addLanguage("English", {{"PASS", "PASS"}, {"Group: A", "Group: A"}});
    LocalizationManager::addLanguage("Spanish", {{"PASS", "pase"}, {"Group: A", "Grupo: A"}});
  }
  // Also restores the Application defaults, since a test that overwrites the device's system
  // language would otherwise hand it on to the next one.
  void TearDown() override {
    LocalizationManager::setFolder("");
    LocalizationManager::reset();
    Application::resetDefaults();
  }
};

TEST_F(LocalizationTest, LoadsTablesFromTheFolder) {
  ASSERT_TRUE(Files::WriteText(dir.file("German.tsv"),
                               "# comment\nPASS\tPass\r\nTwo\\tparts\tline\\none\\\\\n\nno tab here\n"));
  // Well-formed content under another extension must not become a language.
  ASSERT_TRUE(Files::WriteText(dir.file("notes.txt"), "PASS\tignored\n"));
  Log::clear();
  LocalizationManager::setFolder(dir.path);
  // The list is exactly German: setting the folder also drops the two tables the fixture added.
  EXPECT_EQ(LocalizationManager::GetAllLanguages(), std::vector<std::string>{"German"});
  EXPECT_TRUE(Log::contains("line 5: no tab; 1 line without a tab skipped"));
  ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
  EXPECT_EQ(LocalizationManager::GetTranslation("PASS"), "Pass");
  EXPECT_EQ(LocalizationManager::GetTranslation("Two\tparts"), "line\none\\");
  EXPECT_EQ(LocalizationManager::GetTranslation("missing"), std::nullopt);

  LocalizationManager::setFolder(dir.file("none"));
  EXPECT_TRUE(LocalizationManager::GetAllLanguages().empty());
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
  EXPECT_EQ(LocalizationManager::GetTranslation("PASS"), std::nullopt);
}

TEST_F(LocalizationTest, TheShippedTablesLoad) {
  LocalizationManager::setFolder("");
  EXPECT_TRUE(LocalizationManager::HasLanguage("English"));
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, CurrentLanguageByName) {
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");  // the system language
  // No table has this name, so the choice falls to the first of English and Spanish.
  Application::device().systemLanguage = "Klingon";
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");  // first by name
  EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
  EXPECT_FALSE(LocalizationManager::HasLanguage("spanish"));
  EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Spanish");
  EXPECT_EQ(LocalizationManager::GetTranslation("Group: A"), "Grupo: A");
}

TEST_F(LocalizationTest, BindingShowsTheTermAndFollowsTheLanguage) {
  Engine e;
  struct Case {
    const char* text;
    TermModifier modifier;
    const char* english;
    // The modifier works on the translation, not on the term: "pase" becomes "PASE". A term
    // without an entry is shown itself, still modified.
    const char* spanish;
  } cases[] = {
      {"PASS", TermModifier::DontModify, "PASS", "pase"},
      {"PASS", TermModifier::ToUpper, "PASS", "PASE"},
      {"Group: A", TermModifier::ToUpper, "GROUP: A", "GRUPO: A"},
      {"no entry", TermModifier::DontModify, "no entry", "no entry"},
      {"no entry", TermModifier::ToUpper, "NO ENTRY", "NO ENTRY"},
  };
  std::vector<Text*> texts;
  for (auto& c : cases) {
    auto* g = GameObject::Create(c.text);
    auto& t = g->AddComponent<Text>();
    t.setText(c.text);
    // No term is set here, so the binding takes the words already in the Text; that is why setText
    // comes first.
    g->AddComponent<Localize>().SetModifier(c.modifier);
    texts.push_back(&t);
  }
  e.step(0.02);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), cases[i].english) << i;
  LocalizationManager::SetCurrentLanguage("Spanish");
  // No frame runs after the change of language: active bindings are updated within the call.
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), cases[i].spanish) << i;

  // A new term, a hidden text that catches up when shown, and a setter instead of a text.
  texts[0]->gameObject().GetComponent<Localize>()->SetTerm("Group: A");
  EXPECT_EQ(texts[0]->text(), "Grupo: A");
  texts[1]->gameObject().SetActive(false);
  LocalizationManager::SetCurrentLanguage("English");
  // While its object is inactive the text keeps the Spanish form.
  EXPECT_EQ(texts[1]->text(), "PASE");
  texts[1]->gameObject().SetActive(true);
  EXPECT_EQ(texts[1]->text(), "PASS");
  std::string shown;
  auto& bound = GameObject::Create("label")->AddComponent<Localize>();
  bound.setter = [&](const std::string& s) { shown = s; };
  bound.SetTerm("PASS");
  LocalizationManager::SetCurrentLanguage("Spanish");
  EXPECT_EQ(shown, "pase");
}

TEST(UpperCase, CoversTheScriptsOfTheShippedLanguages) {
  // The rows hold letters that one fixed offset would get wrong: ÿ and ё have capitals at other
  // distances, both Greek sigmas share one capital, and ÷ sits among the Latin small letters
  // without being one. ß and bytes that are not UTF-8 pass through unchanged.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"half time 1:0", "HALF TIME 1:0"},
      {"résumé à ÿ", "RÉSUMÉ À Ÿ"},
      {"łódź ş ı", "ŁÓDŹ Ş I"},
      {"привет ёж", "ПРИВЕТ ЁЖ"},
      {"γεια σας", "ΓΕΙΑ ΣΑΣ"},
      {"ß ÷ 日本 \xff\xfe x", "ß ÷ 日本 \xff\xfe X"},
  };
  for (auto& c : cases) EXPECT_EQ(toUpperText(c.in), c.out) << c.in;
}

}  // namespace
