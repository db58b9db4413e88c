// Squad files: one lookup from team name to built-in squad, seeding once, and names that cannot
// leave the data folder.
#include <filesystem>

#include "../menus/menus_fixture.h"
#include "competitions/SquadFile.h"
#include "content/shell/squad_texts.h"
#include "host/files.h"
#include "host/log.h"

namespace {
struct SquadFiles : MenusFixture {};
}  // namespace

// Seeding and loading must each refuse the name by themselves, since either could otherwise touch
// the disk. The name with a zero byte is built with an explicit length of 3, or it would end at
// "x" and be a valid name.
TEST_F(SquadFiles, UnsafeTeamNamesWriteAndReadNothing) {
  const std::string parent = std::filesystem::path(dir.path).parent_path().string();
  // 252 bytes and ".xml" are one byte more than a file name may have.
  for (std::string name : {std::string("../../x"), std::string("a/b"), std::string("a\\b"), std::string(".."),
                           std::string(), std::string("x\0y", 3), std::string(252, 'A'), std::string(60000, 'A')}) {
    SCOPED_TRACE(name.substr(0, 16));
    // Clearing the log in each pass ties the refusal found below to this name and not to an
    // earlier one.
    host::Log::clear();
    EXPECT_FALSE(SquadFile::isSafeName(name));
    EXPECT_FALSE(SquadFile::seedIfMissing(name, "<Player><a>X</a></Player>"));
    SquadFile::Names names;
    // The filler shows that a refused load leaves the caller's array untouched.
    names.fill("kept");
    EXPECT_FALSE(SquadFile::load(name, names).ok());
    EXPECT_EQ(names[0], "kept");
    EXPECT_TRUE(host::Log::contains("Squad file refused"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
  EXPECT_TRUE(SquadFile::isSafeName(std::string(251, 'A'))) << "the longest name that still names a file";
  // From the data folder "../../x" would land two levels up, so both the parent and its own parent
  // are checked.
  EXPECT_FALSE(std::filesystem::exists(parent + "/x.xml"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(parent).parent_path() / "x.xml"));
}

TEST_F(SquadFiles, OneLookupSeedsEachTeamOnceWithItsOwnSquadOrBrazils) {
  struct Case {
    const char* team;
    int squad;  // the built-in squad expected in the file
  };
  // Uruguay has no squad of its own and falls back to squad 0.
  for (Case c : {Case{"Mexico", 15}, Case{"Saudi Arabia", 17}, Case{"Ghana", 34}, Case{"Uruguay", 0}}) {
    SCOPED_TRACE(c.team);
    SquadFile::Names names;
    ASSERT_TRUE(SquadFile::load(c.team, names).ok());
    EXPECT_EQ(*host::Files::ReadText(dir.file(std::string(c.team) + ".xml")), content::squadText(c.squad)->text);
    SquadFile::Names expected;
    ASSERT_TRUE(SquadFile::read(c.team, expected).ok());
    EXPECT_EQ(names, expected);
  }
  ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor("Mexico"), "<Player><b>Edited</b></Player>"));
  SquadFile::Names names;
  // The edited file holds only the second field, so slot 1 changes and slot 0 keeps the caller's
  // "?".
  names.fill("?");
  ASSERT_TRUE(SquadFile::load("Mexico", names).ok());
  EXPECT_EQ(names[1], "Edited") << "an edited file is never seeded again";
  EXPECT_EQ(names[0], "?");
}
