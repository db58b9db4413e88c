// The start-up components: splash timings, delayed loaders, the loading overlay and the quality choice.
#include "host/application.h"
#include "host/random.h"
#include "host/video.h"
#include "scene_flow_fixture.h"
#include "flow/GameQualityManager.h"
#include "flow/LoadingMenuManager.h"
#include "state/ControllerScript.h"
#include "flow/SplashScreens.h"
#include "flow/TimeScaleSetter.h"

// Spawns start-up components one at a time, moves the engine clock to just before and just after
// each due moment, and checks which scene object, flag or time scale has changed. Scenes register
// a builder that creates a named object, so finding that object proves the load. Device values,
// time scale, prefs, log and scripted random numbers are shared state: a test must set them before
// it spawns the component that reads them.
struct Startup : SceneFlowFixture {
  Startup() {
    host::SceneManager::Register("PluginScene", -1, [] { host::GameObject::Create("PluginObject"); });
    // Registered with build index 1, unlike the other scenes here with -1; the video splash is
    // expected to end in it.
    host::SceneManager::Register("BuildOne", 1, [] { host::GameObject::Create("BuildOneObject"); });
    host::Application::resetDefaults();
  }
  ~Startup() override { host::Application::resetDefaults(); }
  // Runs configure inside the prefab builder, so the fields are set while the object is being
  // made, before the first stepped frame. The builder must have run by the time Instantiate
  // returns, since made is dereferenced right after.
  template <class T>
  T& spawn(std::function<void(T&)> configure = {}) {
    T* made = nullptr;
    host::Prefab p{"Splash", [&](host::GameObject& g) {
                     made = &g.AddComponent<T>();
                     if (configure) configure(*made);
                   }};
    host::Instantiate(p);
    return *made;
  }
};

TEST_F(Startup, TheTimedSplashLoadsThePluginSceneAfterTwoAndAHalfSeconds) {
  spawn<SplashScreenManager>();
  // The checks at 2.45 s and 2.55 s enclose the 2.5 s delay without resting on one exact frame.
  e.run(2.45);
  EXPECT_EQ(host::Find("PluginObject"), nullptr);
  e.run(0.1);
  EXPECT_NE(host::Find("PluginObject"), nullptr);
}

TEST_F(Startup, TheVideoSplashWaitsTwoSecondsOnceThenEndsFiveSecondsAfterPlay) {
  // Prepared within the 2 s wait, or still not ready after it: either way it plays at 2 s and
  // the splash ends at 7 s.
  for (float prepareDelay : {0.5f, 3.0f}) {
    SCOPED_TRACE(prepareDelay);
    // Replaces the scene loaded by the previous turn, so its "BuildOneObject" cannot satisfy the
    // check at the end of this one.
    host::SceneManager::LoadScene("Start");
    e.step(1.0 / 60);
    // Ref handles can be tested after their object is gone, as the splash is below once its time
    // is over.
    host::Ref<host::VideoPlayer> video;
    host::Ref<host::GameObject> logo = host::GameObject::Create("Logo");
    host::Ref<SplashScreenPlay> splash = &spawn<SplashScreenPlay>([&](SplashScreenPlay& s) {
      video = &s.gameObject().AddComponent<host::VideoPlayer>();
      video->prepareDelay = prepareDelay;
      s.videoPlayer = video;
      s.logo = logo;
    });
    e.step(1.0 / 60);
    EXPECT_TRUE(logo->activeSelf());
    e.run(1.9);
    EXPECT_TRUE(logo->activeSelf());
    e.run(0.2);
    EXPECT_FALSE(logo->activeSelf()) << "the video takes over at 2 s";
    // Brings the clock to about 3.1 s, past the longer prepare delay of 3.0 s, so both cases must
    // be playing by now.
    e.run(1.0);
    EXPECT_TRUE(video->isPlaying());
    // About 6.9 s in, the splash still stands; the next 0.2 s passes the end at 2 + 5 = 7 s.
    e.run(3.8);
    EXPECT_TRUE(splash);
    e.run(0.2);
    EXPECT_FALSE(splash);
    e.runFrames(6);
    EXPECT_NE(host::Find("BuildOneObject"), nullptr);
  }
}

TEST_F(Startup, DelayedLoadersAndTheOverlay) {
  auto& loader = spawn<LoadSceneManager>([](LoadSceneManager& l) {
    l.sceneName = "PluginScene";
    l.delay = 1.5f;
  });
  (void)loader;
  e.run(1.45);
  EXPECT_EQ(host::Find("PluginObject"), nullptr);
  e.run(0.1);
  EXPECT_NE(host::Find("PluginObject"), nullptr);

  host::Time::setTimeScale(0);
  // Scripts the next random integer, so the number the overlay picks is known.
  host::Random::scriptInts({4});
  auto& overlay = spawn<LoadingMenuManager>();
  e.step(1.0 / 60);
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_EQ(overlay.number, 4);
}

// The rows sit on both sides of each limit. MEDIUM needs more than 512 MB of graphics memory and
// more than 2048 MB of system memory, so 512 and 2048 themselves give LOW. A battery at 0.19 gives
// LOW and at 0.2 does not. Android 5 and 8 give LOW, Android 9 does not.
TEST_F(Startup, TheQualityTable) {
  using G = SettingMenu::MyGraphics;
  struct Case {
    float battery;
    const char* os;
    int graphicsMB, systemMB;
    G expected;
    const char* logged;  // nullptr: no line
  };
  const Case cases[] = {
      {1.0f, "Android OS 13 / API-33", 1024, 4096, G::MEDIUM, nullptr},
      {1.0f, "Android OS 13 / API-33", 1024, 2049, G::MEDIUM, nullptr},
      {1.0f, "Android OS 13 / API-33", 1024, 2048, G::LOW, nullptr},
      {1.0f, "Android OS 13 / API-33", 512, 4096, G::LOW, nullptr},
      {1.0f, "Android OS 13 / API-33", 513, 4096, G::MEDIUM, nullptr},
      {0.19f, "Android OS 13 / API-33", 1024, 4096, G::LOW, "////////// Battry Low //////////// 0.19 : Quality level : LOW"},
      {0.2f, "Android OS 13 / API-33", 1024, 4096, G::MEDIUM, nullptr},
      {1.0f, "Android OS 8.1.0 / API-27", 1024, 4096, G::LOW, "////////// Android 8 //////////// 1 : Quality level : LOW"},
      {1.0f, "Android OS 5.0 / API-21", 1024, 4096, G::LOW, "////////// Android 8 ////////////"},
      {1.0f, "Android OS 9 / API-28", 1024, 4096, G::MEDIUM, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.battery << " " << c.os << " " << c.graphicsMB << " " << c.systemMB);
    auto& d = host::Application::device();
    d.batteryLevel = c.battery;
    d.operatingSystem = c.os;
    d.graphicsMemoryMB = c.graphicsMB;
    d.systemMemoryMB = c.systemMB;
    host::Log::clear();
    spawn<GameQualityManager>([](GameQualityManager& q) { q.settingMenu = &q.gameObject().AddComponent<SettingMenu>(); });
    e.step(1.0 / 60);
    EXPECT_EQ(SettingMenu::currentGraphics, c.expected);
    EXPECT_EQ(host::Application::qualityLevel(), static_cast<int>(c.expected));
    // LOW caused by memory is silent; the battery and the system version are the causes that log a
    // line.
    if (c.logged) {
      EXPECT_TRUE(host::Log::contains(c.logged));
    } else {
      EXPECT_FALSE(host::Log::contains("Quality level"));
    }
  }
}

TEST_F(Startup, TheStartingCutSceneFadesAtFourPointFourSecondsAndOpensTheMenuOneSecondLater) {
  makeFactory();
  host::Ref<host::GameObject> blur = host::GameObject::Create("Blur");
  spawn<StartingCutscene>([&](StartingCutscene& s) { s.blur = blur; });
  e.step(1.0 / 60);
  EXPECT_FALSE(blur->activeSelf());
  // The clock stands at about 4.32 s here and at 4.52 s after the next run, on either side of the
  // fade at 4.4 s.
  e.run(4.3);
  EXPECT_FALSE(blur->activeSelf());
  e.run(0.2);
  EXPECT_TRUE(blur->activeSelf());
  EXPECT_FALSE(ControllerScript::loadInFlight());
  // Passes 5.4 s, when the menu load starts; the extra frames let that load and its merge finish.
  e.run(1.0);
  e.runFrames(8);
  EXPECT_EQ(sceneOf("MainMenuSceneObject"), "Environment");
}

TEST_F(Startup, TheForegroundWatcherReleasesTheHeldTimeScaleOnceTheFirstPlayIsMarked) {
  auto& setter = spawn<TimeScaleSetter>([](TimeScaleSetter& t) { t.shouldForceTimeScaleZero = true; });
  e.step(1.0 / 60);
  host::Time::setTimeScale(0);
  // Started while the time scale is 0, and later released while it is still 0, so the routine's
  // waiting cannot depend on scaled time.
  setter.StartCoroutine(setter.SetTimeScale(0.5f));
  e.run(3);
  EXPECT_EQ(host::Time::timeScale(), 0) << "held while the first play is not marked";
  EXPECT_TRUE(setter.shouldForceTimeScaleZero);
  e.pause(true);
  e.run(1.5);
  EXPECT_EQ(host::Prefs::GetInt("IsFirstTimePlayed", 0), 0) << "going to the background marks nothing";
  e.pause(false);
  // Read without a step in between: coming back to the foreground writes the mark at once.
  EXPECT_EQ(host::Prefs::GetInt("IsFirstTimePlayed", 0), 1);
  // The coroutine notices the mark within 1.1 s and then applies the 0.5 it was started with.
  e.run(1.1);
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 0.5f);
  EXPECT_FALSE(setter.shouldForceTimeScaleZero);
}
