// The menu factory: coin animation, header back button, pop-up pacing, launch counter, singletons.
#include <string>
#include <vector>

#include "content/menu_templates.h"
#include "host/random.h"
#include "host/services/analytics.h"
#include "host/ui/ui.h"
#include "menus/TexturesAssignScript.h"
#include "menus/RoyalCollectingController.h"
#include "../flow/scene_flow_fixture.h"
#include "state/GameConstants.h"
#include "shell/GenericSingletonClass.h"
#include "flow/MenuManager.h"

using host::GameObject;

namespace {

// A header bar as the factory reaches it: tag "Header", a back button, a coin effect and a landing point.
struct Header {
  // A Ref reads as empty once its object is destroyed, unlike the raw pointers beside it. The
  // flight test depends on this: after a scene load has taken the header away, it must not destroy
  // it a second time.
  host::Ref<GameObject> root;
  host::Button* back = nullptr;
  RoyalCollectingController* spawner = nullptr;
  GameObject* coinPosition = nullptr;
};

// The speed is captured by value because the builder lambda outlives this call; it runs when a
// coin is made from the template, not here.
host::PrefabRef coinTemplate(float speed, RoyalCollectingAnimation::PLAY_SOUND_MODE) {
  return host::makePrefab("Coin", [speed](GameObject& g) {
    auto& a = g.AddComponent<RoyalCollectingAnimation>();
    a._animationSpeed = speed;
    a._expansionDuration = 0.3f;
  });
}

// Builds the tree that the factory searches. The tag has to be "Header" for the factory to find
// it, and the spawner sits two levels down, under CoinFx. The raw pointers in the result are valid
// only as long as the root lives.
Header makeHeader(float coinSpeed = 2, RoyalCollectingAnimation::PLAY_SOUND_MODE mode =
                                           RoyalCollectingAnimation::PLAY_SOUND_MODE::End_The_Collect) {
  Header h;
  h.root = GameObject::Create("Header");
  h.root->setTag("Header");
  GameObject* back = GameObject::Create("BackButton", &h.root->transform());
  h.back = &back->AddComponent<host::Button>();
  GameObject* fx = GameObject::Create("CoinFx", &h.root->transform());
  GameObject* spawnerObject = GameObject::Create("Spawner", &fx->transform());
  h.spawner = &spawnerObject->AddComponent<RoyalCollectingController>();
  h.spawner->_playSoundMode = mode;
  h.spawner->emissionRate = 0.05f;
  h.spawner->itemPrefab = coinTemplate(coinSpeed, mode);
  h.coinPosition = GameObject::Create("coinPosition", &h.root->transform());
  h.coinPosition->transform().setPosition({0, 10, 0});
  return h;
}

}  // namespace

// Every test starts with a factory and a balance of 1000, so the cases that take coins away, at
// most 100 at a time, stay well above zero.
struct MenuFactory : SceneFlowFixture {
  InstantiateMenuManager* factory = nullptr;
  GameObject* start = nullptr;
  MenuFactory() {
    factory = &makeFactory();
    start = GameObject::Create("CoinStart");
    GameConstants::updateCoins(1000, "test");
  }
};

// The stored balance and the shown one move separately: the store takes the whole amount in the
// call, while the shown number follows share by share. The test plays the part of the landing
// coins and measures each share as the difference in the shown number around one CollectingCoins
// call.
TEST_F(MenuFactory, CoinsAreStoredAtOnceAndShownInSharesThatSumToTheAmount) {
  struct Case {
    int amount;
    bool reverse;
    std::vector<int> steps;  // empty: only the count and the sum are checked
    int count;
  };
  // An amount is split into 20 shares, or into one-coin shares when it is smaller than 20, so 7
  // gives seven steps. Where 20 does not divide the amount, the shares must still add up: 50 makes
  // 2.5 a step, so the running total goes 2, 5, 7, 10 and the steps alternate between 2 and 3.
  const Case cases[] = {
      {100, false, std::vector<int>(20, 5), 20},
      {33, false, {}, 20},
      {50, false, {2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3}, 20},
      {7, false, std::vector<int>(7, 1), 7},
      {20, false, std::vector<int>(20, 1), 20},
      {100, true, std::vector<int>(20, -5), 20},
  };
  Header h = makeHeader();
  h.spawner->itemPrefab = nullptr;  // no coins fly: the steps are driven by hand
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    int callbacks = 0;
    // The balance carries over from case to case (1000, 1100, 1133, 1183, 1190, 1210, 1110), so
    // every check compares with the value at the start of its own case.
    const int before = GameConstants::getCoins();
    factory->ShowAndDragCoins(c.amount, &start->transform(), nullptr, [&] { ++callbacks; }, c.reverse, false, "test");
    EXPECT_EQ(GameConstants::getCoins() - before, c.reverse ? -c.amount : c.amount) << "stored at once";
    EXPECT_EQ(InstantiateMenuManager::shownCoins(), before) << "shown as the coins land";
    std::vector<int> steps;
    // The cap of 100 steps turns an animation that never ends into a failed count instead of a
    // test that hangs.
    while (factory->coinAnimationRunning() && steps.size() < 100) {
      int was = InstantiateMenuManager::shownCoins();
      factory->CollectingCoins();
      steps.push_back(InstantiateMenuManager::shownCoins() - was);
    }
    EXPECT_EQ(InstantiateMenuManager::shownCoins(), GameConstants::getCoins());
    EXPECT_EQ(static_cast<int>(steps.size()), c.count);
    if (!c.steps.empty()) {
      EXPECT_EQ(steps, c.steps);
    }
    EXPECT_EQ(GameConstants::getCoins() - before, c.reverse ? -c.amount : c.amount);
    EXPECT_EQ(callbacks, 1);
    factory->CollectingCoins();  // a late coin changes nothing
    EXPECT_EQ(GameConstants::getCoins() - before, c.reverse ? -c.amount : c.amount);
  }
}

// However a flight ends, three things must hold: the animation is over, the balance has moved by
// exactly the amount, and the callback has run once. That includes an amount of 0, which still
// owes its caller a callback.
TEST_F(MenuFactory, FlyingCoinsCreditTheAmountOnceWhateverHappensToTheFlight) {
  using Mode = RoyalCollectingAnimation::PLAY_SOUND_MODE;
  struct Case {
    const char* name;
    int amount;
    float coinSpeed;
    Mode mode;
    std::function<void(MenuFactory&, Header&)> during;  // after a few frames of flight
    bool withStart = true;
  };
  const Case cases[] = {
      {"plain flight", 100, 2, Mode::End_The_Collect, nullptr},
      {"amount 0", 0, 2, Mode::End_The_Collect, nullptr},
      {"no start point", 40, 2, Mode::End_The_Collect, nullptr, false},
      {"header destroyed by a scene load", 60, 2, Mode::End_The_Collect,
       [](MenuFactory&, Header&) { host::SceneManager::LoadScene("Start"); }},
      {"time scale 0", 40, 2, Mode::End_The_Collect, [](MenuFactory&, Header&) { host::Time::setTimeScale(0); }},
      {"coins too slow to arrive", 30, 0.3f, Mode::End_The_Collect, nullptr},
      {"coins that do not credit", 25, 2, Mode::None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "time scale 0" case leaves the clock stopped, so the scale is put back before the next
    // case starts.
    host::Time::setTimeScale(1);
    Header h = makeHeader(c.coinSpeed, c.mode);
    // The start point hangs under the header, so the scene load that destroys the header takes the
    // start point with it in mid-flight.
    GameObject* from = GameObject::Create("From", &h.root->transform());
    int callbacks = 0;
    const int before = GameConstants::getCoins();
    factory->ShowAndDragCoins(c.amount, c.withStart ? &from->transform() : nullptr, nullptr, [&] { ++callbacks; },
                              false, false, "test");
    // Five frames get the animation under way before the case interferes with it. The run of 8
    // seconds afterwards is the deadline by which it must have settled; with a time scale of 0
    // that can only work if the end does not wait on scaled time alone.
    e.runFrames(5);
    if (c.during) c.during(*this, h);
    e.run(8);
    EXPECT_FALSE(factory->coinAnimationRunning());
    EXPECT_EQ(GameConstants::getCoins() - before, c.amount);
    EXPECT_EQ(callbacks, 1);
    // The scene load case has already lost its header, hence the test of the Ref. The extra frame
    // lets the destruction finish, so the next case finds only its own object tagged "Header".
    if (h.root) host::Destroy(h.root.get());
    e.step(1.0 / 60);
  }
}

// Starting from 1000, the first call stores 1100 and the second, which runs in reverse, stores
// 1060. The shown number stands at 1100 in between: the first animation is completed on the spot,
// callback included, and the second begins from there.
TEST_F(MenuFactory, ASecondAnimationSettlesTheFirstBeforeItStarts) {
  makeHeader();
  int first = 0, second = 0;
  const int before = GameConstants::getCoins();
  factory->ShowAndDragCoins(100, &start->transform(), nullptr, [&] { ++first; }, false, false, "test");
  e.runFrames(10);
  EXPECT_EQ(GameConstants::getCoins() - before, 100);
  factory->ShowAndDragCoins(40, &start->transform(), nullptr, [&] { ++second; }, true, false, "test");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(GameConstants::getCoins() - before, 60);
  EXPECT_EQ(InstantiateMenuManager::shownCoins() - before, 100) << "the first is shown whole";
  e.run(8);
  // The first counter is checked again at the end because coins of the first flight must not run
  // its callback a second time.
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(GameConstants::getCoins() - before, 60);
}

TEST_F(MenuFactory, SetHeaderBackLeavesOnlyTheLastHandler) {
  Header h = makeHeader();
  GameObject* screen = GameObject::Create("Screen");
  GameObject* child = GameObject::Create("Panel", &screen->transform());
  auto prefab = host::makePrefab("ScreenTemplate", [](GameObject&) {});
  std::vector<int> ran;
  // The button is hidden beforehand to prove that SetHeaderBack shows it, not merely that it was
  // visible all along.
  h.back->gameObject().SetActive(false);
  // Each call replaces the handler of the one before, so a single press runs only number 3. The
  // object passed is the child panel, yet the factory reports the screen above it as the active
  // one.
  for (int i = 1; i <= 3; ++i) factory->SetHeaderBack([&ran, i] { ran.push_back(i); }, child, prefab);
  EXPECT_TRUE(h.back->gameObject().activeSelf());
  EXPECT_EQ(h.back->onClick.listenerCount(), 1);
  h.back->Press();
  EXPECT_EQ(ran, std::vector<int>{3});
  EXPECT_EQ(factory->GetCurrentActiveUIObject(), screen);
  EXPECT_EQ(factory->GetCurrenPrefab(), prefab);
  factory->HideBackButton();
  EXPECT_FALSE(h.back->gameObject().activeSelf());

  factory->SetCurrenPrefab(nullptr);
  factory->welcomeMenu = prefab;
  EXPECT_EQ(factory->GetCurrenPrefab(), prefab) << "the home screen by default";
}

// Each show point lets through its first call and then every third one, so calls 1, 4 and 7 pass.
// The counters are separate: with a shared one, the first call for balls would be the eighth and
// would be refused.
TEST_F(MenuFactory, PopUpsArePacedPerShowPoint) {
  using P = InstantiateMenuManager::ShowPoint;
  std::vector<bool> kit, balls;
  for (int i = 0; i < 7; ++i) kit.push_back(factory->AllowPopUp(P::kitMenu));
  for (int i = 0; i < 2; ++i) balls.push_back(factory->AllowPopUp(P::balls));
  EXPECT_EQ(kit, (std::vector<bool>{true, false, false, true, false, false, true}));
  EXPECT_EQ(balls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(factory->AllowPopUp(P::none));
}

// The fixture's factory has already counted launch number 1 when the test begins. A second factory
// must remove itself without touching the instance or the count; its removal takes effect at the
// end of a frame, hence the step before the checks.
TEST_F(MenuFactory, TheFirstFactoryWinsAndCountsTheLaunch) {
  EXPECT_EQ(GameConstants::GetGameSession(), 1);
  EXPECT_TRUE(host::Log::contains("Game Session : 1"));
  InstantiateMenuManager* first = InstantiateMenuManager::mInstance.get();
  host::Ref<GameObject> second;
  host::Prefab copy{"Copy", [&](GameObject& g) {
                      g.AddComponent<InstantiateMenuManager>();
                      second = &g;
                    }};
  host::Instantiate(copy);
  e.step(1.0 / 60);
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(InstantiateMenuManager::mInstance.get(), first);
  EXPECT_EQ(GameConstants::GetGameSession(), 1) << "the copy counts nothing";
}

TEST_F(MenuFactory, AnalyticsHelpersSendOneEngineEventEach) {
  auto recorder = std::make_unique<host::RecordingAnalytics>();
  // The raw pointer is taken before the move, since install takes over the recorder; the test
  // needs it afterwards to read the events and to set up the failure.
  host::RecordingAnalytics* sent = recorder.get();
  host::Analytics::install(std::move(recorder));
  InstantiateMenuManager::ModeAnalytics("QuickMatch", "Started");
  InstantiateMenuManager::SoccerCupAnalytics("Won", 3);
  InstantiateMenuManager::allocateModePlayed("League", 7, "Ended");
  sent->failingEvents.insert("Broken");
  InstantiateMenuManager::ModeAnalytics("Broken", "Started");  // a failing service is logged, not thrown
  // The expected lines show how the arguments are placed: ModeAnalytics puts its value under the
  // fixed key Status, SoccerCupAnalytics uses a fixed event name, and allocateModePlayed makes the
  // number 7 the key. The "Broken" event leaves no line.
  EXPECT_EQ(sent->lines(), (std::vector<std::string>{"engine QuickMatch {Status=Started}", "engine SoccerCup {Won=3}",
                                                     "engine League {7=Ended}"}));
}

TEST_F(MenuFactory, TheFirstTextureStoreWinsAndOutlivesSceneLoads) {
  // The result is handed back as a Ref because the second store destroys itself within a frame; a
  // plain pointer would dangle by the time the test looks at it.
  auto store = [](const char* name) {
    TexturesAssignScript* made = nullptr;
    host::Prefab p{name, [&](GameObject& g) { made = &g.AddComponent<TexturesAssignScript>(); }};
    host::Instantiate(p);
    return host::Ref<TexturesAssignScript>(made);
  };
  host::Ref<TexturesAssignScript> first = store("First");
  e.step(1.0 / 60);
  host::Ref<TexturesAssignScript> second = store("Second");
  e.step(1.0 / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(TexturesAssignScript::TextureInstance.get(), first.get());
  host::SceneManager::LoadScene("Start");
  e.step(1.0 / 60);
  EXPECT_TRUE(first);
  EXPECT_EQ(TexturesAssignScript::instance(), first.get());
}

// This fixture has no factory of its own: each launch case has to build one after preparing the
// stored count, and an earlier factory would win over it.
struct LaunchMenus : SceneFlowFixture {};

TEST_F(LaunchMenus, EveryFifthLaunchOpensTheFreeCoinsPanelOncePerProcess) {
  struct Case {
    int storedSessions;
    const char* firstMenu;
  };
  // The factory adds the current launch before the menu is chosen, so a stored 4 becomes launch 5
  // and opens the panel, and 9 becomes 10. Stored values of 0 and 3 become launches 1 and 4, which
  // open the home screen.
  const Case cases[] = {{0, "WelcomeMenu"}, {3, "WelcomeMenu"}, {4, "FreeCashPanel"}, {9, "FreeCashPanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedSessions);
    host::Engine::current();
    GameState::ResetStatics();
    // The stored count has to be in place before the factory is made, because the factory counts
    // the launch as it wakes.
    host::Prefs::SetInt("GameSession", c.storedSessions);
    host::Prefab p{"Factory", [](GameObject& g) { content::fillMenuFactory(g.AddComponent<InstantiateMenuManager>()); }};
    GameObject* f = host::Instantiate(p);
    e.step(1.0 / 60);
    EXPECT_EQ(GameConstants::GetGameSession(), c.storedSessions + 1);
    host::Prefab menuScene{"MenuManager", [](GameObject& g) { g.AddComponent<MenuManager>(); }};
    // The menu scene is entered twice within one launch. Only the first entry may show the free
    // coins panel; the second expects the home screen in every case.
    for (const char* expected : {c.firstMenu, "WelcomeMenu"}) {
      host::Instantiate(menuScene);
      e.step(1.0 / 60);
      EXPECT_NE(host::Find(expected), nullptr) << expected;
      // Whichever menu opened is cleared away, so the next search cannot find a left-over from
      // this round.
      for (const char* name : {"WelcomeMenu", "FreeCashPanel"})
        if (GameObject* g = host::Find(name)) host::Destroy(g);
      e.step(1.0 / 60);
    }
    host::Destroy(f);
    e.step(1.0 / 60);
  }
}

// --- generic singletons ---

namespace {
struct Found final : GenericSingletonClass<Found> {};
struct Lazy final : Singleton<Lazy> {};
}  // namespace

// After a quit, Lazy refuses to create an instance, and that state is static. Resetting it on both
// sides keeps one test's quit from making the next test's Instance call return null.
struct Singletons : SceneFlowFixture {
  Singletons() { Lazy::ResetStatics(); }
  ~Singletons() override { Lazy::ResetStatics(); }
};

TEST_F(Singletons, AGenericSingletonFoundBeforeItWakesKeepsItself) {
  Found* made = nullptr;
  GameObject* holder = GameObject::Create("Holder");
  // The holder is switched off before the component is added, so the component does not wake yet
  // and can be registered as the instance first. On waking it finds the slot filled with itself;
  // it must compare identity, since treating any filled slot as a duplicate would make it destroy
  // itself.
  holder->SetActive(false);
  made = &holder->AddComponent<Found>();
  // Found while inactive (not yet awake), then woken.
  GenericSingletonClass<Found>::instance = host::FindObjectOfType<Found>(true);
  holder->SetActive(true);
  e.step(1.0 / 60);
  EXPECT_TRUE(holder->alive());
  EXPECT_EQ(Found::Instance(), made);

  host::Ref<GameObject> second;
  host::Prefab copy{"Copy", [&](GameObject& g) {
                      g.AddComponent<Found>();
                      second = &g;
                    }};
  host::Instantiate(copy);
  e.step(1.0 / 60);
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(Found::Instance(), made);

  host::Destroy(holder);
  e.step(1.0 / 60);
  // With the holder gone, Instance has nothing to find and makes a new object, named after the
  // type.
  Found* created = Found::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name(), "Found");
}

TEST_F(Singletons, ASingletonIsCreatedAgainAfterADestructionButNotAfterQuit) {
  Lazy* first = Lazy::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "~Lazy");
  EXPECT_EQ(Lazy::Instance(), first);
  // The id is saved while the object is alive. Comparing pointers later would prove nothing, as a
  // new object may get the address of the old one.
  const uint64_t firstId = first->instanceId();
  host::Destroy(&first->gameObject());
  e.step(1.0 / 60);
  Lazy* again = Lazy::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->instanceId(), firstId);

  host::Log::clear();
  GameObject::Create("Extra")->AddComponent<Lazy>();
  // Emptying the cached instance forces a new search, which now meets two Lazy objects and logs
  // the message.
  Lazy::instance = nullptr;
  Lazy::Instance();
  EXPECT_TRUE(host::Log::contains("[Singleton] Something went really wrong  - there should never be more than 1"));

  e.quit();
  EXPECT_EQ(Lazy::Instance(), nullptr);
  EXPECT_TRUE(host::Log::contains("[Singleton] Instance 'Lazy' already destroyed on application quit. Won't create "
                                  "again - returning null."));
}

TEST_F(MenuFactory, TheRandomOfferSkipsACategoryTheItemModelHoldsWhole) {
  std::vector<int> offered;
  InstantiateMenuManager::setInAppPopUp = [&](int category, bool) { offered.push_back(category); };
  host::Prefs::SetInt("all_kits", 1);  // not a key the game writes
  host::Prefs::SetInt("all_FootBallPenal_", 1);
  host::Prefs::SetInt("all_Stadiums_", 1);
  // The four draws feed the four calls in turn. Draws 4 and 5 land on categories that are owned
  // whole, and those calls offer nothing at all, so only 0 and 1 reach the hook.
  host::Random::scriptInts({0, 4, 5, 1});
  for (int i = 0; i < 4; ++i) factory->SpawnARandomPopUp();
  // The hook is static and holds a reference to the local vector, so it is removed before the
  // vector goes out of scope.
  InstantiateMenuManager::setInAppPopUp = nullptr;
  EXPECT_EQ(offered, (std::vector<int>{0, 1})) << "balls and stadiums are owned whole, shirts are not";
}
