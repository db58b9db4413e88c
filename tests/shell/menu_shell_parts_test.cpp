/*
 * Checks the small parts around the menus: the loading and typing text, the coin drawer, and the
 * squad files that hold a team's player names. The text and drawer tests start an engine of their
 * own, move it on by frames and read the labels back. The squad tests need no engine; they write
 * XML into a temporary data folder and read it into an array of eleven names, where a successful
 * read replaces only the places the file mentions. Static drawer events and the data path are
 * shared by the whole process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include "../host/temp_dir.h"
#include "competitions/SquadFile.h"
#include "content/shell/squad_texts.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/prefs.h"
#include "host/ui/ui.h"
#include "shell/CoinsDrawerListener.h"
#include "state/GameConstants.h"
#include "shell/UI2DTextTypeWriter.h"
#include "../state/state_fixture.h"

namespace {

struct ShellPartsTest : StateTest {
  void TearDown() override {
    CoinsDrawerListener::ResetStatics();
    StateTest::TearDown();
  }
};

// A fresh data folder for the test; the previous one is restored after.
struct DataDir {
  // Declared first, so the folder exists before the constructor points the data path at it, and is
  // removed only after the destructor body has restored the old path.
  testutil::TempDir dir;
  std::string previous = host::Files::dataPath();
  DataDir() { host::Files::setDataPath(dir.path); }
  ~DataDir() { host::Files::setDataPath(previous); }
};

// The label's text must be set before the type writer is added, because the component takes it
// over as its story and blanks the label. A null filler leaves the writer free for typing instead
// of showing a percentage.
UI2DTextTypeWriter& makeTypeWriter(const std::string& text, host::Image* filler) {
  host::GameObject* g = host::GameObject::Create("LoadingText");
  g->AddComponent<host::Text>().setText(text);
  auto& tw = g->AddComponent<UI2DTextTypeWriter>();
  tw.loadingFiller = filler;
  return tw;
}

}  // namespace

TEST_F(ShellPartsTest, LoadingTextFollowsTheFiller) {
  host::Engine e;
  auto& filler = host::GameObject::Create("Filler")->AddComponent<host::Image>();
  filler.setFillAmount(0);
  UI2DTextTypeWriter& tw = makeTypeWriter("Ready", &filler);
  EXPECT_EQ(tw.story, "Ready");
  EXPECT_EQ(tw.txt->text(), "");
  struct Step {
    float fill;
    const char* shown;
  };
  // The percentage is cut off, not rounded: 0.999 is 99.9 percent and still reads 99. That way
  // 100% appears only when the filler is really full.
  for (Step s : {Step{0, "Loading 0%"}, Step{0.45f, "Loading 45%"}, Step{0.999f, "Loading 99%"},
                 Step{1, "Loading 100%"}}) {
    filler.setFillAmount(s.fill);
    e.step(1.0 / 60);
    EXPECT_EQ(tw.txt->text(), s.shown);
  }
  EXPECT_TRUE(tw.isDone);
  filler.setFillAmount(0.2f);
  e.step(1.0 / 60);
  EXPECT_EQ(tw.txt->text(), "Loading 100%") << "done: no more updates";
}

TEST_F(ShellPartsTest, TypingAppendsOneCharacterPerEighthOfASecond) {
  host::Engine e;
  UI2DTextTypeWriter& tw = makeTypeWriter("Gol\xC3\xA9!", nullptr);  // "Golé!": five characters
  e.step(1.0 / 60);
  // The first character appears at once, without waiting for an interval. The time steps that
  // follow are 1/32 of a second, which binary fractions hold exactly, so four of them add up to
  // 0.125 with no rounding error at the boundary.
  tw.starter();
  EXPECT_EQ(tw.txt->text(), "G");
  e.run(0.125, 0.125 / 4);
  EXPECT_EQ(tw.txt->text(), "Go");
  e.run(0.25, 0.125 / 4);
  EXPECT_EQ(tw.txt->text(), "Gol\xC3\xA9") << "the two-byte character arrives whole";
  e.run(1.0, 0.125 / 4);
  EXPECT_EQ(tw.txt->text(), "Gol\xC3\xA9!");
}

TEST_F(ShellPartsTest, CoinsDrawerShowsBalanceFollowsEventsAndLeavesASecondAfterClosing) {
  host::Engine e;
  GameConstants::updateCoins(120, "test");
  host::GameObject* root = host::GameObject::Create("coinsDrawer");
  host::GameObject* body = host::GameObject::Create("Drawer", &root->transform());
  auto& label = host::GameObject::Create("text_CoisAmnt", &body->transform())->AddComponent<host::Text>();
  // The body stays inactive until the label is assigned, so the drawer already has it when it
  // wakes and shows the balance.
  body->SetActive(false);
  auto& drawer = body->AddComponent<CoinsDrawerListener>();
  drawer.text_CoisAmnt = &label;
  body->SetActive(true);
  EXPECT_EQ(label.text(), "120");

  GameConstants::updateCoins(135, "test");
  CoinsDrawerListener::onDrawerUpdateCoinsMethod.raise();
  EXPECT_EQ(label.text(), "135");

  host::Ref<host::GameObject> rootRef = root;
  CoinsDrawerListener::onDrawerClosedMethod.raise();
  // The two runs bracket the one-second delay: the drawer is still there after 0.9 and gone after
  // 1.1 seconds.
  e.run(0.9);
  EXPECT_TRUE(rootRef);
  e.run(0.2);
  EXPECT_FALSE(rootRef) << "the drawer's parent goes";
  EXPECT_TRUE(CoinsDrawerListener::onDrawerClosedMethod.empty());
  EXPECT_TRUE(CoinsDrawerListener::onDrawerUpdateCoinsMethod.empty());
}

TEST_F(ShellPartsTest, SquadTextsAreCompleteAndReadable) {
  DataDir data;
  const auto& teams = SquadFile::squadTeams();
  ASSERT_EQ(teams.size(), 35u);
  EXPECT_EQ(teams[0], "Brazil");
  EXPECT_EQ(teams[15], "Mexico");
  EXPECT_EQ(teams[17], "Saudi Arabia");
  EXPECT_EQ(teams[28], "Sweden");
  EXPECT_EQ(teams[29], "Morocco");
  EXPECT_EQ(teams[34], "Ghana");
  EXPECT_EQ(content::squadText(22)->name, "SouthKorea");
  EXPECT_EQ(content::squadText(35), nullptr);
  content::registerSquadTexts();
  for (int i = 0; i < 35; ++i) {
    SCOPED_TRACE(teams[i]);
    ASSERT_TRUE(SquadFile::seedIfMissing(teams[i], content::squadText(i)->text));
    EXPECT_EQ(SquadFile::builtInSquad(teams[i]), content::squadText(i)->text) << "found under its team's name";
    SquadFile::Names names;
    // All names are emptied first, so a place that the squad text fails to fill shows up as an
    // empty name.
    names.fill("");
    ASSERT_TRUE(SquadFile::read(teams[i], names).ok());
    for (const auto& n : names) EXPECT_FALSE(n.empty());
  }
  EXPECT_TRUE(host::Files::Exists(data.dir.path + "/Saudi Arabia.xml")) << "named with the blank";
}

TEST_F(ShellPartsTest, SquadFileReadingRules) {
  DataDir data;
  struct Case {
    const char* what;
    const char* xml;
    bool ok;
    std::array<const char*, 11> expect;
  };
  const std::array<const char*, 11> before = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  // The nodes a to k stand for places 0 to 10, so k fills the last one. Of two nodes with the same
  // letter the later wins, names of more than one letter are ignored, and a malformed file changes
  // nothing, even though its first node could be read.
  const Case cases[] = {
      {"only a to e", "<Player><a>A</a><b>B</b><c>C</c><d>D</d><e>E</e></Player>", true,
       {"A", "B", "C", "D", "E", "5", "6", "7", "8", "9", "10"}},
      {"order free, unknown and duplicate nodes", "<Player><k>K</k><zz>x</zz><aa>y</aa><a>A1</a><a>A2</a></Player>",
       true, {"A2", "1", "2", "3", "4", "5", "6", "7", "8", "9", "K"}},
      {"every Player element", "<Root><Player><a>A</a></Player><Player><b>B</b></Player></Root>", true,
       {"A", "B", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"malformed keeps the names", "<Player><a>A</a>", false, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor("Testland"), c.xml));
    SquadFile::Names names;
    for (int i = 0; i < 11; ++i) names[i] = before[i];
    EXPECT_EQ(SquadFile::read("Testland", names).ok(), c.ok);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(names[i], c.expect[i]) << i;
  }
  SquadFile::Names names;
  EXPECT_EQ(SquadFile::read("Nowhere", names).error, host::XmlErrorKind::FileNotFound);
  // Seeding never replaces a file.
  EXPECT_FALSE(SquadFile::seedIfMissing("Testland", "<Player/>"));
  EXPECT_NE(*host::Files::ReadText(SquadFile::pathFor("Testland")), "<Player/>");
}
