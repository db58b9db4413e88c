/*
 * Runs the player's progress screen frame by frame and compares its labels, slider and sounds with
 * figures put into Prefs beforehand. The screen is opened after the values are stored, and the
 * win-rate bar then needs frames to count up, so the final text is read only once enough of them
 * have run. Sounds are judged from the audio service's list of plays, which carries on across
 * screens until it is cleared. The last test also follows the help alert and the header's back
 * button out to the main menu.
 */
#include <gtest/gtest.h>

#include <set>

#include "extras_fixture.h"
#include "flow/MenuManager.h"
#include "host/audio.h"
#include "host/prefs.h"
#include "menus/PlayerAchievementsMenu.h"
#include "shell/AlertDialogManager.h"

using host::GameObject;
using host::Prefs;

namespace {
struct ProgressTest : ExtrasFixture {
  // Counts the fill sounds since the audio service was last cleared, so a caller wanting the
  // figure for one screen clears it first.
  int fills() {
    int n = 0;
    for (auto& p : e.service<host::AudioService>().plays()) n += p.clip == "ProgressFill";
    return n;
  }
  // Runs frames until the bar stops; every win-rate text shown on the way.
  std::set<std::string> animate(GameObject& s, int frames = 260) {
    // The default of 260 frames outlasts the longest count, a rate of 100% at about 200 frames.
    std::set<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      e.step(1.0 / 60);
      seen.insert(text(s, "winRateLabel"));
    }
    return seen;
  }
};
}  // namespace

TEST_F(ProgressTest, WinRateBarCountsUpToTheRateAndStops) {
  struct Case {
    int won, played;
    const char* last;
    int frames;  // frames with a fill sound
  };
  // The bar gains about half a point a frame: 75% takes 150 frames, and 2 of 3, or 66.67%, takes
  // 134. The text drops the fraction, giving 66%, and 5 wins in 4 matches stop at 100%.
  const Case cases[] = {{3, 4, "75%", 150}, {5, 4, "100%", 200}, {1, 1, "100%", 200}, {2, 3, "66%", 134}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + "/" + std::to_string(c.played));
    Prefs::SetInt("MatchesWon", c.won);
    Prefs::SetInt("MatchesPlayed", c.played);
    e.service<host::AudioService>().clear();
    GameObject& s = open(factory->playerAchievement);
    auto seen = animate(s);
    EXPECT_EQ(text(s, "winRateLabel"), c.last);
    EXPECT_EQ(text(s, "percentageSliderLabel"), c.last);
    // The authored placeholder is seen before the count starts. It has to go, because std::stoi
    // throws on text without a number; in the others it stops at the percent sign.
    seen.erase("--");
    for (const std::string& shown : seen) EXPECT_LE(std::stoi(shown), std::stoi(c.last)) << shown;
    EXPECT_NEAR(fills(), c.frames, 1) << "one fill sound per animated frame, none after";
    EXPECT_FALSE(s.GetComponent<host::AudioSource>()) << "the screen drops its sound once the bar stops";
    // Another 30 frames after the bar has stopped must not add a single sound.
    int before = fills();
    animate(s, 30);
    EXPECT_EQ(fills(), before);
    host::Destroy(&s);
    e.step(1.0 / 60);
  }
}

TEST_F(ProgressTest, FiguresWithAndWithoutMatchesPlayed) {
  Prefs::SetInt("Goals", 12);
  Prefs::SetInt("Passes", 40);
  Prefs::SetInt("WinChallenges", 2);
  Prefs::SetInt("PlayedChallenges", 7);
  Prefs::SetFloat("Possession", 0.55f);  // the match end stores a fraction
  Prefs::SetFloat("Possession_Percentage", 45.5f);
  {
    // With no match played, goals and possession show 0 although values are stored, while passes
    // and challenges show theirs.
    GameObject& s = open(factory->playerAchievement);
    e.runFrames(5);
    EXPECT_EQ(text(s, "totalMatchesPlayedLabel"), "0");
    EXPECT_EQ(text(s, "totalGoalsLabel"), "0");
    EXPECT_EQ(text(s, "winRateLabel"), "0%");
    EXPECT_EQ(text(s, "PossessionPercentage"), "0");
    EXPECT_EQ(text(s, "challengesLabel"), "2/7");
    EXPECT_EQ(text(s, "totalPassLabel"), "40");
    EXPECT_FALSE(s.GetComponent<host::AudioSource>());
    host::Destroy(&s);
  }
  Prefs::SetInt("MatchesPlayed", 5);
  GameObject& s = open(factory->playerAchievement);
  e.runFrames(5);
  EXPECT_EQ(text(s, "totalMatchesWonLabel"), "0");
  EXPECT_EQ(text(s, "totalMatchesPlayedLabel"), "5");
  EXPECT_EQ(text(s, "totalGoalsLabel"), "12");
  EXPECT_EQ(text(s, "winRateLabel"), "--") << "0 of 5: the authored text stays";
  // The label takes the stored percentage and the slider takes the stored fraction; the two keys
  // hold different values here so that a mix-up would show.
  EXPECT_EQ(text(s, "PossessionPercentage"), "45.50 %");
  EXPECT_FLOAT_EQ(child(s, "Possession")->GetComponent<host::Slider>()->normalizedValue(), 0.55f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Possession"), 0.55f) << "nothing written";
}

TEST_F(ProgressTest, SilentWithSoundOffAndButtons) {
  Prefs::SetInt("soundEnabled", 0);
  Prefs::SetInt("MatchesWon", 1);
  Prefs::SetInt("MatchesPlayed", 2);
  GameObject& s = open(factory->playerAchievement);
  // A rate of 50% needs about 100 frames, so 120 are enough for the bar to finish, silently.
  animate(s, 120);
  EXPECT_EQ(fills(), 0);
  EXPECT_EQ(text(s, "winRateLabel"), "50%");
  ASSERT_TRUE(press(s, "ProgressHelpButton"));
  e.step(1.0 / 60);
  auto* alert = host::FindObjectOfType<AlertDialogManager>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->descriptionLabel->text(), PlayerAchievementsMenu::kHelp);
  EXPECT_TRUE(s.alive());
  // The alert is closed before the header's back button is pressed.
  alert->closeButtonClicked();
  // The header's back button is the screen's.
  host::Ref<GameObject> ref(&s);
  ASSERT_TRUE(press(*host::FindWithTag("Header"), "BackButton"));
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
  EXPECT_TRUE(host::FindWithTag("MainMenu"));
}
