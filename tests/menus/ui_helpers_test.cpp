/*
 * Spawns small menu components one at a time, lets simulated time pass and reads what they show: a
 * tween running, a sprite, a text, a marker's parent or whether the object still exists. Expected
 * times are checked from both sides or sampled at the component's own interval. Several cases set
 * the time scale to 0 first, to tell components that restart or ignore it from those that would
 * stand still.
 */
#include <gtest/gtest.h>

#include <set>

#include "../services/services_fixture.h"
#include "host/random.h"
#include "host/tween.h"
#include "host/ui/ui.h"
#include "menus/Toast.h"
#include "menus/DoVibrate.h"
#include "menus/LoadingAnimation.h"
#include "menus/SelectLanguage.h"
#include "menus/SpriteChanger.h"
#include "menus/ZelkTween.h"
#include "state/GameConstants.h"

using host::GameObject;

namespace {
using UiHelpers = ServicesFixture;
}

TEST_F(UiHelpers, VibrationRestsOneToNineWholeSecondsBetweenShakes) {
  // A fixed seed gives the same rests at each run, so the check for both ends of the range cannot
  // fail by chance.
  host::Random::InitState(7);
  auto& v = spawn<DoVibrate>([](DoVibrate& d) { d.Duration = 0.2f; });
  std::set<int> rests;
  bool was = false;
  double lastStart = 0;
  // 6000 steps of 0.05 s make 300 s, room for at least thirty rests even if they were all 9 s
  // long.
  for (int i = 0; i < 6000; ++i) {
    e.step(0.05);
    bool now = host::Tween::IsTweening(v.transform());
    // A shake starts where tweening turns from false to true. The gap is taken from start to start
    // and rounded, which absorbs the 0.05 s sampling error; the first start has no gap to measure.
    if (now && !was) {
      double t = host::Time::timeAsDouble();
      if (lastStart > 0) rests.insert(static_cast<int>(std::lround(t - lastStart)));
      lastStart = t;
    }
    was = now;
  }
  ASSERT_FALSE(rests.empty());
  EXPECT_EQ(*rests.begin(), 1);
  EXPECT_EQ(*rests.rbegin(), 9) << "never 10";
}

TEST_F(UiHelpers, SpriteChangerShowsTheFirstSpriteTwiceAtEachWrap) {
  std::vector<host::SpriteRef> sprites = {host::makeSprite("0", {}), host::makeSprite("1", {}),
                                          host::makeSprite("2", {})};
  auto& c = spawn<SpriteChanger>([&](SpriteChanger& s) {
    s.shirtsList = sprites;
    s.actualShirt = &s.gameObject().AddComponent<host::Image>();
    s.CelebrationSpeed = 0.5f;
  });
  std::string shown;
  for (int i = 0; i < 9; ++i) {
    // One sample per change interval: the fourth and fifth both read sprite 0, then 1 and 2 follow
    // and the pair repeats.
    e.run(0.5);
    shown += c.actualShirt->sprite() ? c.actualShirt->sprite()->name : "-";
  }
  EXPECT_EQ(shown, "012001200");
}

TEST_F(UiHelpers, LoadingDotsRestartTheClock) {
  // With the clock stopped the dots could not advance, so the component sets the scale back to 1
  // when it starts.
  host::Time::setTimeScale(0);
  auto& l = spawn<LoadingAnimation>([](LoadingAnimation& a) { a.loadingText = &a.gameObject().AddComponent<host::Text>(); });
  e.step(1.0 / 60);
  EXPECT_EQ(host::Time::timeScale(), 1);
  std::string seen = l.loadingText->text();
  for (int i = 0; i < 4; ++i) {
    e.run(0.5);
    seen += "|" + l.loadingText->text();
  }
  EXPECT_EQ(seen, ".|..|...|.|..");
  l.StopLoadingAnimation();
  // One second would bring two more changes, through "..." to ".", so an unchanged ".." proves the
  // animation stopped.
  e.run(1);
  EXPECT_EQ(l.loadingText->text(), "..");
}

TEST_F(UiHelpers, LanguageListMarksThePressedButton) {
  GameObject* english = GameObject::Create("English");
  GameObject* other = GameObject::Create("Klingon");
  auto& s = spawn<SelectLanguage>([&](SelectLanguage& l) {
    l.Languages = {english};
    l.CurrentName = &l.gameObject().AddComponent<host::Text>();
    l.SelectedLanguagel = &GameObject::Create("Marker")->transform();
  });
  // The button's object name serves as the language name, even for a button that is not in
  // Languages.
  s.SetLanguage(other);
  EXPECT_EQ(s.SelectedLanguagel->parent(), &other->transform()) << "no entry: the pressed button is marked";
  EXPECT_EQ(host::Prefs::GetString("lang"), "Klingon");
  EXPECT_EQ(s.CurrentName->text(), "Klingon");
  // Here the choice comes from the stored name, which is matched to the listed button to place the
  // marker.
  host::Prefs::SetString("lang", "English");
  s.GettingDefaultLanguage();
  EXPECT_EQ(s.SelectedLanguagel->parent(), &english->transform());
  EXPECT_EQ(s.SelectedLanguagel->localPosition().x, SelectLanguage::kMarkerPosition.x);
  EXPECT_EQ(s.languageName(), "English");
}

TEST_F(UiHelpers, InspectorTweenIgnoresTheTimeScale) {
  auto& z = spawn<ZelkTween>([](ZelkTween& t) {
    t._destination = {10, 0, 0};
    t._delay = 0.5f;
    t._time = 1;
  });
  host::Time::setTimeScale(0);
  // The delay of 0.5 s and the move of 1 s end at 1.5 s. The samples at 0.4 s and 1.6 s lie before
  // the start and after the end.
  e.run(0.4);
  EXPECT_EQ(z.transform().localPosition().x, 0);
  e.run(1.2);
  EXPECT_FLOAT_EQ(z.transform().localPosition().x, 10);
}

TEST_F(UiHelpers, EffectsDestroyThemselvesAfterFiveSeconds) {
  auto& d = spawn<DestroyEffects>();
  host::Ref<GameObject> g(&d.gameObject());
  // The checks at 4.9 s and 5.1 s bracket the lifetime; the Ref reads null once the object is
  // gone.
  e.run(4.9);
  EXPECT_TRUE(g.get());
  e.run(0.2);
  EXPECT_FALSE(g.get());
}
