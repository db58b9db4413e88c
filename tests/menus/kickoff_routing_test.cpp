// The kick-off routing table: game mode x level kind x entry x first time.
#include "../menus/menus_fixture.h"
#include "host/log.h"
#include "host/prefs.h"
#include "menus/KickOffRouting.h"

using Mode = GameModeManager::GameMode;
using Level = MayhemLevel::MayhemType;
using Entry = KickOffRouting::Entry;
using Kind = KickOffRouting::Route::Kind;
using Stadium = KickOffRouting::Stadium;

namespace {

// The first four values after the name are the inputs; those from kind onward are what the route
// must give. A level is set only for WORLDMAP rows. cutScene is compared only when kind is
// CutScene, so the Scene and None rows carry E as a filler that is not checked.
struct RouteCase {
  const char* name;
  Mode mode;
  std::optional<Level> level;
  Entry entry;
  bool shownBefore;  // the first-time flag already set
  Kind kind;
  CutSceneStates cutScene;      // for a cut-scene
  const char* loaded;           // the scene that ends up loaded ("" for none)
  Stadium stadium;
  const char* flag;             // the first-time flag stored by the route ("" for none)
};

constexpr auto E = CutSceneStates::Entrance;
constexpr auto P = CutSceneStates::Penalty;
constexpr auto T = CutSceneStates::Training;

// Read the rows in pairs by entry. KickOff plays a cut-scene whatever the first-time flag says and
// stores no flag: "training kick-off" has it set and still expects T. StartGame in training or on
// the map depends on the flag: unset gives the cut-scene and stores the flag, set goes straight to
// the playing scene. A kick-off with a cut-scene expects the saved stadium, except the map
// penalty, which expects Ground; StartGame rows expect None.
const RouteCase kCases[] = {
    {"quick match", Mode::QUICK_MATCH, {}, Entry::KickOff, false, Kind::CutScene, E, "CutScene", Stadium::Saved, ""},
    {"quick match start", Mode::QUICK_MATCH, {}, Entry::StartGame, true, Kind::CutScene, E, "CutScene", Stadium::None, ""},
    {"world cup", Mode::WORLDCUP, {}, Entry::KickOff, false, Kind::CutScene, E, "CutScene", Stadium::Saved, ""},
    {"knock-out round", Mode::QUARTERFINAL, {}, Entry::StartGame, false, Kind::CutScene, E, "CutScene", Stadium::None, ""},
    {"league", Mode::LEAGUE, {}, Entry::KickOff, false, Kind::CutScene, E, "CutScene", Stadium::Saved, ""},
    {"sudden death", Mode::SUDDEN_DEATH, {}, Entry::StartGame, false, Kind::CutScene, E, "CutScene", Stadium::None, ""},
    {"penalty", Mode::PENALTY, {}, Entry::KickOff, false, Kind::CutScene, P, "CutScene", Stadium::Saved, ""},
    {"training kick-off", Mode::TRAINING, {}, Entry::KickOff, true, Kind::CutScene, T, "CutScene", Stadium::Saved, ""},
    {"training first", Mode::TRAINING, {}, Entry::StartGame, false, Kind::CutScene, T, "CutScene", Stadium::None,
     "TrainingCutSceneShowed"},
    {"training again", Mode::TRAINING, {}, Entry::StartGame, true, Kind::Scene, E, "Training", Stadium::None, ""},
    {"map match kick-off", Mode::WORLDMAP, Level::Match, Entry::KickOff, true, Kind::CutScene, E, "CutScene",
     Stadium::Saved, ""},
    {"map match first", Mode::WORLDMAP, Level::Match, Entry::StartGame, false, Kind::CutScene, E, "CutScene",
     Stadium::None, "MatchCutSceneShowed"},
    {"map match again", Mode::WORLDMAP, Level::Match, Entry::StartGame, true, Kind::Scene, E, "Football_Match",
     Stadium::None, ""},
    {"map penalty kick-off", Mode::WORLDMAP, Level::Penalty, Entry::KickOff, false, Kind::CutScene, P, "CutScene",
     Stadium::Ground, ""},
    {"map penalty first", Mode::WORLDMAP, Level::Penalty, Entry::StartGame, false, Kind::CutScene, P, "CutScene",
     Stadium::None, "PenaltyCutSceneShowed"},
    {"map penalty again", Mode::WORLDMAP, Level::Penalty, Entry::StartGame, true, Kind::Scene, E, "PenaltyScene",
     Stadium::None, ""},
    {"map drill kick-off", Mode::WORLDMAP, Level::Training, Entry::KickOff, true, Kind::CutScene, T, "CutScene",
     Stadium::Saved, ""},
    {"map drill first", Mode::WORLDMAP, Level::Training, Entry::StartGame, false, Kind::CutScene, T, "CutScene",
     Stadium::None, "TrainingCutSceneShowed"},
    {"map drill again", Mode::WORLDMAP, Level::Training, Entry::StartGame, true, Kind::Scene, E, "Training",
     Stadium::None, ""},
    {"no mode", Mode::NONE, {}, Entry::KickOff, false, Kind::None, E, "", Stadium::None, ""},
    {"tutorial", Mode::TUTORIAL, {}, Entry::StartGame, false, Kind::None, E, "", Stadium::None, ""},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RouteCase.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// MenusFixture already brings the test base class, so only the parameter interface is added here.
struct Routing : MenusFixture, ::testing::WithParamInterface<RouteCase> {};
// Has no parameter, so plain TEST_F cases can use it.
struct ChallengeMapRoute : MenusFixture {};

}  // namespace

TEST_P(Routing, ModeLevelKindAndFirstTimeChooseTheLeadInOrTheScene) {
  const RouteCase& c = GetParam();
  // All three flags get the row's value, so a row need not say which one its route reads. Rows
  // that expect a stored flag have shownBefore false, so the 1 checked at the end can only have
  // been written during the test.
  for (const char* f : {"TrainingCutSceneShowed", "MatchCutSceneShowed", "PenaltyCutSceneShowed"})
    host::Prefs::SetInt(f, c.shownBefore ? 1 : 0);
  const KickOffRouting::Route r = KickOffRouting::routeFor(c.mode, c.level, c.entry);
  EXPECT_EQ(r.kind, c.kind);
  EXPECT_EQ(r.stadium, c.stadium);
  if (c.kind == Kind::CutScene) {
    EXPECT_EQ(r.cutScene, c.cutScene);
  }
  if (c.kind == Kind::None) {
    EXPECT_FALSE(r.why.empty());
  }
  // No row expects Splash, so a matching value afterwards shows that follow() wrote it.
  factory->cutScenetoLoad = CutSceneStates::Splash;
  EXPECT_EQ(KickOffRouting::follow(r), c.kind != Kind::None);
  // The load asked for by follow() needs engine time before its objects can be found.
  e.run(1);
  // Each scene is recognised by an object named after it, so "Training" is looked up as
  // "TrainingObject". It must sit in "Environment", while a None route leaves "StartObject" where
  // it was.
  if (*c.loaded) {
    EXPECT_EQ(sceneOf((std::string(c.loaded) + "Object").c_str()), "Environment") << "merged into the base scene";
  } else {
    EXPECT_EQ(sceneOf("StartObject"), "Start") << "nothing loads";
  }
  if (c.kind == Kind::CutScene) {
    EXPECT_EQ(factory->cutScenetoLoad, c.cutScene);
  }
  if (*c.flag) {
    EXPECT_EQ(host::Prefs::GetInt(c.flag), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Routing, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique. "map match first" becomes
                           // "mapmatchfirst", so two rows must not differ only in spaces or
                           // punctuation.
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

TEST_F(ChallengeMapRoute, TheLevelKindIsReadOnlyOnTheChallengeMapAndGuarded) {
  GameModeManager::mode = Mode::WORLDMAP;
  // An index far past the ladder must fall back to level 0 instead of reading outside the list.
  host::Prefs::SetInt("CurrenrChallenge", 9999);
  const KickOffRouting::Route r = KickOffRouting::current(Entry::KickOff);
  EXPECT_EQ(KickOffRouting::currentLevelKind(), factory->mayhemLevels[0]->cur_MayhemType) << "level 0 for a bad index";
  EXPECT_EQ(r.kind, KickOffRouting::routeFor(Mode::WORLDMAP, factory->mayhemLevels[0]->cur_MayhemType, Entry::KickOff).kind);
  // The bad index is still stored, so after this clear a "challenge level" line could only come
  // from the quick match call below.
  host::Log::clear();
  GameModeManager::mode = Mode::QUICK_MATCH;
  EXPECT_EQ(KickOffRouting::current(Entry::KickOff).kind, Kind::CutScene);
  EXPECT_FALSE(host::Log::contains("challenge level")) << "the ladder is not read outside the challenge map";
}
