/*
 * Sends scripted server answers through FirebaseManager and checks what reaches its entries and
 * the components listening to them. A case builds its entries with make, sets the values and the
 * outcome on the scripted remote config, then calls fetch, which asks for the values and runs the
 * frames in which the answer arrives. Applied values are read back from remote_Data, and the order
 * of notifications from raised. Further cases hook the goal-ad setting and the frame rate reporter
 * to entries and check their reaction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/FPSTest.h"
#include "services/FirebaseManager.h"
#include "host/application.h"
#include "services/PluginCallBacksManager.h"
#include "services_fixture.h"
#include "state/GameConstants.h"

using Entry = FirebaseManager::FirebaseRemoteData;
using T = Entry::DataType;
using Fetch = host::ScriptedRemoteConfig::Fetch;

namespace {

struct RemoteConfigTest : ServicesFixture {
  FirebaseManager* fm = nullptr;
  std::vector<std::string> raised;
  // The entries are in place before the manager wakes, while the probes are added afterwards to
  // the manager's own copies. Handlers a test adds later therefore come after the probe on the
  // same entry.
  void make(std::vector<Entry> entries) {
    fm = &spawn<FirebaseManager>([&](FirebaseManager& m) {
      m.isInstance = true;
      m.remote_Data = std::move(entries);
    });
    for (auto& en : fm->remote_Data)
      en.onFetched.add(nullptr, "probe", [this](Entry& x) { raised.push_back(x.name); });
  }
  static Entry entry(std::string name, T type) {
    Entry en;
    en.name = std::move(name);
    en.type = type;
    // 7 and "authored" serve as markers: an entry that still holds them after a fetch was not
    // written.
    en.DefaultValue_Number = 7;
    en.DefaultValue_String = "authored";
    return en;
  }
  void fetch() {
    fm->FetchFireBase();
    // The request alone applies nothing the tests can rely on; the answer is handled in the frames
    // that follow.
    e.runFrames(3);
  }
};

}  // namespace

TEST_F(RemoteConfigTest, EntriesTakeTheValueOfEveryKeyTheirNameContains) {
  make({entry("ad_after_goal_count", T::NUMBER), entry("goal_count", T::NUMBER), entry("show_fps", T::BOOLEAN),
        entry("untouched", T::STRING), entry("layout_json", T::JSON)});
  remote->serverValues = {{"goal", "3"}, {"count", "2.9"}, {"show_fps", "true"}, {"layout_json", "{\"a\":1}"},
                          {"ad_after_goal_count_extra", "9"}, {"unknown", "1"}};
  fetch();
  EXPECT_EQ(remote->fetchCacheAges, (std::vector<double>{0}));
  auto& d = fm->remote_Data;
  EXPECT_EQ(d[0].DefaultValue_Number, 2);  // "goal" then "count": the last key wins; a longer key never matches
  EXPECT_EQ(d[1].DefaultValue_Number, 2);
  EXPECT_TRUE(d[2].DefaultValue_Boolean);
  EXPECT_EQ(d[3].DefaultValue_String, "authored");
  EXPECT_EQ(d[4].DefaultValue_Json, "{\"a\":1}");
  // The order shows that keys form the outer loop and entries the inner one. Both goal entries are
  // raised for "goal" and again for "count", so a listener can be called twice in one fetch, the
  // first time with 3 and then with 2.
  EXPECT_EQ(raised, (std::vector<std::string>{"ad_after_goal_count", "goal_count", "ad_after_goal_count", "goal_count",
                                              "show_fps", "layout_json"}));
  EXPECT_TRUE(host::Log::contains("Custom Firebase Fetched"));
  EXPECT_EQ(remote->activations, 1);
}

TEST_F(RemoteConfigTest, FetchOutcomes) {
  struct Case {
    Fetch fetch;
    const char* line;
    bool applied;
  };
  std::vector<Case> cases = {
      {Fetch::Succeeds, "Fetch completed successfully!", true},
      {Fetch::Throttled, "Fetch throttled until 1970-01-01 00:16:40", false},
      {Fetch::Fails, "Fetch failed for unknown reason", false},
      {Fetch::Pending, "Latest Fetch call still pending.", false},
      {Fetch::Canceled, "Fetch canceled.", false},
      {Fetch::NeverAnswers, "Checking nothing", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Every round spawns another manager in the same engine, so the static state of the previous
    // one has to go first.
    ServicesState::ResetStatics();
    raised.clear();
    host::Log::clear();
    make({entry("number", T::NUMBER)});
    remote->serverValues = {{"number", "5"}};
    remote->nextFetch = c.fetch;
    // 1000 seconds after the epoch is 16 minutes 40 seconds, which gives the 00:16:40 in the
    // throttled line.
    remote->throttleEnd = host::WallClock::TimePoint(std::chrono::seconds(1000));
    fetch();
    EXPECT_EQ(fm->remote_Data[0].DefaultValue_Number, c.applied ? 5 : 7);
    EXPECT_EQ(raised.size(), c.applied ? 1u : 0u);
    // Without an answer there is no outcome to log; the text of that case only labels the trace.
    if (c.fetch != Fetch::NeverAnswers) {
      EXPECT_TRUE(host::Log::contains(c.line));
    }
  }
}

TEST_F(RemoteConfigTest, NumbersAreTruncatedAndHeldInRange) {
  struct Case {
    double in;
    int32_t out;
  };
  // Fractions are cut towards zero, so -2.9 gives -2 and not -3. Casting a double outside the
  // int32 range is undefined in C++, hence the limits for 1e12 and infinity, and 0 for NaN, which
  // has no order to clamp by.
  for (Case c : {Case{2.9, 2}, Case{-2.9, -2}, Case{1e12, std::numeric_limits<int32_t>::max()},
                 Case{-1e12, std::numeric_limits<int32_t>::min()}, Case{std::nan(""), 0},
                 Case{INFINITY, std::numeric_limits<int32_t>::max()}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FirebaseManager::toEntryNumber(c.in), c.out);
  }
  make({entry("n", T::NUMBER)});
  // The same rule holds for a value that arrives as text: the authored 7 is replaced by 0.
  remote->serverValues = {{"n", "nan"}};
  fetch();
  EXPECT_EQ(fm->remote_Data[0].DefaultValue_Number, 0);
}

TEST_F(RemoteConfigTest, AFailingEntryLeavesTheOthersToBeApplied) {
  make({entry("first", T::NUMBER), entry("flag", T::BOOLEAN), entry("last", T::NUMBER)});
  // The value 1 must survive its own listener's exception, and the loop must go on past both this
  // failure and the unreadable boolean to reach "last".
  fm->remote_Data[0].onFetched.add(nullptr, "throws", [](Entry&) { throw std::runtime_error("handler failed"); });
  remote->serverValues = {{"first", "1"}, {"flag", "not-a-bool"}, {"last", "4"}};
  fetch();
  EXPECT_EQ(fm->remote_Data[0].DefaultValue_Number, 1);
  EXPECT_EQ(fm->remote_Data[2].DefaultValue_Number, 4);
  EXPECT_TRUE(host::Log::contains("not a boolean"));
  EXPECT_TRUE(host::Log::contains("Custom Firebase Fetched"));
}

TEST_F(RemoteConfigTest, AdAfterGoalComesFromTheThirdEntry) {
  make({entry("a", T::NUMBER), entry("b", T::NUMBER), entry("goal_ad", T::NUMBER)});
  auto& receiver = spawn<PluginCallBacksManager>();
  // The handler passes no entry on, so the receiver has to fetch the number itself by position.
  // The two fillers put goal_ad at index 2.
  fm->remote_Data[2].onFetched.add(&receiver, "SetAd_After_Goal", [&](Entry&) { receiver.SetAd_After_Goal(); });
  remote->serverValues = {{"goal_ad", "3"}};
  fetch();
  EXPECT_EQ(GameConstants::AdCondition, 3);
}

TEST_F(RemoteConfigTest, FrameRateBands) {
  using S = FirebaseManager::FPSAnalyticsState;
  struct Case {
    float rate;
    std::optional<S> band;
  };
  // Both ends of a band belong to it, but the bands do not touch: 29.5 lies above Average and
  // below Normal and gets no band, as do rates over 35 and NaN.
  for (Case c : {Case{30, S::Normal}, Case{35, S::Normal}, Case{29, S::Average}, Case{25, S::Average},
                 Case{24, S::Poor}, Case{20, S::Poor}, Case{29.5f, {}}, Case{24.5f, {}}, Case{19.9f, {}},
                 Case{35.1f, {}}, Case{60, {}}, Case{std::nanf(""), {}}}) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(FPSTest::bandOf(c.rate), c.band);
  }
}

TEST_F(RemoteConfigTest, FrameRateReportFollowsTheRemoteInterval) {
  make({entry("fps_interval", T::NUMBER), entry("fps_show", T::BOOLEAN)});
  auto& fps = spawn<FPSTest>();
  fm->remote_Data[0].onFetched.add(&fps, "FPSRate", [&](Entry& x) { fps.FPSRate(x); });
  fm->remote_Data[1].onFetched.add(&fps, "OnFpsStatusUpdate", [&](Entry& x) { fps.OnFpsStatusUpdate(x); });
  // Steps of 1/32 second make 32 frames per second, inside the Normal band. The first report falls
  // between 29.9 and 30.1 seconds, so the authored 7 of the interval entry has no effect before a
  // fetch.
  e.run(29.9, 1.0 / 32);
  EXPECT_EQ(analytics->count("GameFPS"), 0);
  e.run(0.2, 1.0 / 32);
  ASSERT_EQ(analytics->count("GameFPS"), 1);
  EXPECT_EQ(analytics->lines().back(), "analytics GameFPS Fps_State=Normal");
  EXPECT_EQ(host::Application::targetFrameRate(), 60);
  // A remote interval of 0 or less is held at the minimum; the running wait keeps its length.
  remote->serverValues = {{"fps_interval", "-5"}, {"fps_show", "1"}};
  fetch();
  EXPECT_EQ(fps.ResendFPSTime, FPSTest::kMinResendSeconds);
  EXPECT_TRUE(fps.showFPS);
  // These 30 seconds use up the wait that was already running when the interval changed. Only the
  // waits after it are short, which is why the count is taken again here.
  e.run(30, 1.0 / 32);
  int afterFirstWait = analytics->count("GameFPS");
  e.run(5, 1.0 / 32);
  // Four reports within 5 seconds can't come from 30-second waits.
  EXPECT_GE(analytics->count("GameFPS") - afterFirstWait, 4);
}
