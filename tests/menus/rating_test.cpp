/*
 * Answers the rating dialogs in different ways and checks what each answer leaves behind: an
 * opened store page, a stored flag, a closed dialog. The star menu is opened from its prefab,
 * while the native dialog comes up through the ad service and also stops game time while it is
 * there. Opened addresses and Prefs outlast a dialog, so the loops reset both before each case.
 * Most checks wait for a frame after the press, since the dialog has gone by then.
 */
#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "host/application.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/NativeAndroidRateDialogListener.h"
#include "services/RateUsMenuListener.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Prefs;

namespace {
struct RatingTest : ExtrasFixture {
  // The list of opened addresses is static, so it is reset on both sides of a test: none come in
  // from earlier tests and none are left for later ones.
  RatingTest() { host::Application::resetDefaults(); }
  ~RatingTest() override { host::Application::resetDefaults(); }
  const std::vector<std::string>& urls() { return host::Application::openedUrls(); }
  // Gives null when no native dialog is up, so tests can use it both to reach the dialog and to
  // check that it has gone.
  GameObject* nativeDialog() {
    auto* d = NativeAndroidRateDialogListener::current.get();
    return d ? &d->gameObject() : nullptr;
  }
};
}  // namespace

TEST_F(RatingTest, TappingAStarAnswers) {
  struct Case {
    const char* star;
    bool storePage;
  };
  // Three stars are the border: 3 and 5 open the store page, 1 and 2 do not. All four store the
  // flag and close the menu.
  for (const Case& c : {Case{"1", false}, Case{"2", false}, Case{"3", true}, Case{"5", true}}) {
    SCOPED_TRACE(c.star);
    Prefs::DeleteAll();
    host::Application::resetDefaults();
    GameObject& d = open(factory->rateMenu);
    host::Ref<GameObject> ref(&d);
    press(d, c.star);  // the release answers and closes: no click follows
    e.step(1.0 / 60);
    EXPECT_EQ(urls().size(), c.storePage ? 1u : 0u);
    if (c.storePage) {
      EXPECT_EQ(urls()[0], AdConstants::storePage());
    }
    EXPECT_EQ(Prefs::GetInt("isAppRate"), 1) << "one or two stars count as rated";
    EXPECT_FALSE(alive(ref));
  }
}

TEST_F(RatingTest, StarsColourAndEitherValueOfThreeOrMoreCounts) {
  GameObject& d = open(factory->rateMenu);
  auto& r = *d.GetComponent<RateUsMenuListener>();
  // Four stars colour the first four images white and leave the fifth. Letting go on star 1
  // afterwards still opens the store page, because the earlier 4 is enough.
  r.starsClicked(4);
  std::string colours;
  for (auto& s : r.stars) colours += s->GetComponent<host::Image>()->color() == host::Color::white() ? 'w' : 'b';
  EXPECT_EQ(colours, "wwwwb");
  r.PointerUp(1);
  EXPECT_EQ(urls().size(), 1u);
}

TEST_F(RatingTest, NumberedButtons) {
  struct Case {
    const char* name;
    bool storePage, rated, closed;
  };
  // The answer is read from the button object's name. A name that is not a number, the empty one
  // included, logs a message, stores nothing and leaves the menu open.
  const Case cases[] = {{"2", false, true, true}, {"3", true, true, true}, {"five", false, false, false}, {"", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteAll();
    host::Application::resetDefaults();
    host::Log::clear();
    GameObject& d = open(factory->rateMenu);
    host::Ref<GameObject> ref(&d);
    GameObject* button = GameObject::Create(c.name);
    d.GetComponent<RateUsMenuListener>()->RateNowButtonClicked(button);
    e.step(1.0 / 60);
    EXPECT_EQ(urls().size(), c.storePage ? 1u : 0u);
    EXPECT_EQ(Prefs::GetInt("isAppRate"), c.rated ? 1 : 0);
    EXPECT_EQ(alive(ref), !c.closed);
    EXPECT_EQ(host::Log::count("is not named by a number"), c.closed ? 0 : 1);
    // Only the cases with an unreadable name get here with the menu still up; it is removed so
    // that the next case opens its own.
    if (alive(ref)) host::Destroy(ref.get());
  }
}

TEST_F(RatingTest, LaterRecordsNothing) {
  GameObject& d = open(factory->rateMenu);
  host::Ref<GameObject> ref(&d);
  press(d, "RateLaterButton");
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_FALSE(Prefs::HasKey("isAppRate"));
  EXPECT_TRUE(urls().empty());
}

TEST_F(RatingTest, NativeDialogPausesUntilItCloses) {
  GameObject::Create("Callbacks")->AddComponent<PluginCallbacksTest>();
  e.step(1.0 / 60);
  adService->PromptRateMenu(0);
  // The second prompt comes before a frame has run and must not put another dialog on top.
  adService->PromptRateMenu(0);
  e.step(1.0 / 60);
  EXPECT_EQ(host::FindObjectsOfType<NativeAndroidRateDialogListener>().size(), 1u) << "one dialog at a time";
  GameObject* d = nativeDialog();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->name(), "NativeAndroidRateDialogMenu");
  EXPECT_EQ(host::Time::timeScale(), 0);
  EXPECT_EQ(text(*d, "title"), "Enjoying Football");
  EXPECT_FALSE(child(*d, "RateInStoreButton")->GetComponent<host::Button>()->interactable());
  // The stars are named from 0 in this dialog, so 2 is the third star: images 0 to 2 are lit and 3
  // is not.
  ASSERT_TRUE(press(*d, "2"));
  EXPECT_FALSE(child(*d, "finalPanel")->activeSelf());
  auto& stars = d->GetComponent<NativeAndroidRateDialogListener>()->stars;
  EXPECT_EQ(stars[2]->sprite()->name, "StarActive");
  EXPECT_EQ(stars[3]->sprite()->name, "StarPassive");
  ASSERT_TRUE(press(*d, "RateInStoreButton"));
  e.step(1.0 / 60);
  // The default of 1 is returned because the key was not set to 0, so the next prompt still brings
  // the dialog up.
  EXPECT_EQ(Prefs::GetInt("RATE_KEY", 1), 1) << "three stars: nothing recorded";
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(nativeDialog());

  adService->PromptRateMenu(0);
  e.step(1.0 / 60);
  d = nativeDialog();
  ASSERT_TRUE(d);
  // The fourth star brings up the final panel. Confirming it stores 0, and from then on a prompt
  // shows nothing.
  press(*d, "3");
  EXPECT_TRUE(child(*d, "finalPanel")->activeSelf());
  press(*d, "RateInStoreButton");
  e.step(1.0 / 60);
  EXPECT_EQ(Prefs::GetInt("RATE_KEY", 1), 0);
  adService->PromptRateMenu(0);
  e.step(1.0 / 60);
  EXPECT_FALSE(nativeDialog()) << "the prompt is off for good";
  EXPECT_FALSE(GameConstants::isNewSession);
}

TEST_F(RatingTest, NativeDialogGoneWithASceneLoadRestoresTheTimeScale) {
  // Portrait selects the other layout, which the name check below confirms.
  host::Application::device().orientation = host::ScreenOrientation::Portrait;
  GameObject::Create("Callbacks")->AddComponent<PluginCallbacksTest>();
  e.step(1.0 / 60);
  adService->PromptRateMenu(0);
  e.step(1.0 / 60);
  ASSERT_TRUE(nativeDialog());
  EXPECT_EQ(nativeDialog()->name(), "PotraitNativeAndroidRateDialogMenu");
  EXPECT_EQ(host::Time::timeScale(), 0);
  // The dialog goes with its scene and none of its buttons is pressed. The time scale still has to
  // return to 1, or the new scene would stand still.
  host::SceneManager::LoadScene("Start");
  e.step(1.0 / 60);
  e.step(1.0 / 60);
  EXPECT_FALSE(nativeDialog());
  EXPECT_EQ(host::Time::timeScale(), 1);
}

TEST_F(RatingTest, RelayAsksForThePromptAndGoes) {
  int raised = 0;
  AdController::reviewDialogMethod.add(nullptr, "probe", [&] { ++raised; });
  host::Ref<GameObject> ref(host::Instantiate(factory->iosNativeRateDialog));
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_EQ(raised, 1);
  // The event is static and the callback holds a reference to the local counter, so it has to be
  // removed before the test returns.
  AdController::reviewDialogMethod.remove(nullptr, "probe");
}
