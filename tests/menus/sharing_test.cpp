/*
 * Presses the share button, steps the engine and checks what reaches the host's share service and
 * the data directory. The fixture points the data path at a temporary directory and freezes the
 * clock, so the name of the written picture is known in advance. A press marks the component busy
 * and the request appears once a frame has run, so the tests step before they look at requests or
 * files.
 */
#include <gtest/gtest.h>

#include "../services/services_fixture.h"
#include "../host/temp_dir.h"
#include "content/menus/extra_screens.h"
#include "host/application.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/services/share.h"
#include "menus/WhatsappSharing.h"
#include "services/AdConstants.h"

namespace {
struct SharingTest : ServicesFixture {
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  // previousData is initialised before this body runs, so it holds the path from before the
  // redirect. The destructor body puts it back before dir itself is destroyed.
  SharingTest() {
    host::Files::setDataPath(dir.path);
    host::Share::reset();
    content::registerExtraScreenResources();
    host::WallClock::setUtcOffsetMinutes(120);
    host::WallClock::setFixed(host::DateTime{2026, 6, 30, 8, 0, 0});  // 10:00:00 local
  }
  ~SharingTest() override {
    host::Files::setDataPath(previousData);
    host::Share::reset();
    host::WallClock::set(nullptr);
    host::WallClock::clearUtcOffset();
    host::Application::resetDefaults();
  }
  std::string banner() { return host::Resources::Load<host::TextAsset>("banner")->text; }
};
}  // namespace

TEST_F(SharingTest, OnePressPerFrameWritesThePictureAndSendsIt) {
  auto& s = spawn<WhatsappSharing>();
  s.shareImage();
  // The first press has set isProcessing, so this one is dropped and a single request is counted
  // below.
  s.shareImage();
  EXPECT_TRUE(s.isProcessing);
  EXPECT_TRUE(host::Share::requests().empty()) << "sent at the end of the frame";
  e.step(1.0 / 60);
  ASSERT_EQ(host::Share::requests().size(), 1u);
  const host::ShareRequest& r = host::Share::requests()[0];
  EXPECT_EQ(r.stream, "content://" + host::Share::authority() + "/files/2026-06-30-100000.png");
  EXPECT_EQ(r.type, "image/png");
  EXPECT_EQ(r.text, "Hello from Wenmoor\nDownload the game on play store at \n" + AdConstants::storePage());
  EXPECT_EQ(r.subject, "WENMOOR");
  EXPECT_FALSE(s.isProcessing);
  auto bytes = host::Files::ReadBytes(dir.file("2026-06-30-100000.png"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), banner()) << "the bytes unchanged";

  // The next share replaces the previous picture.
  host::WallClock::advance(std::chrono::seconds(61));
  // 61 seconds after 10:00:00 is 10:01:01, so this picture gets a new name and the old file's
  // removal can be seen.
  s.shareImage();
  e.step(1.0 / 60);
  EXPECT_EQ(host::Share::requests().size(), 2u);
  EXPECT_TRUE(host::Files::Exists(dir.file("2026-06-30-100101.png")));
  EXPECT_FALSE(host::Files::Exists(dir.file("2026-06-30-100000.png")));
}

TEST_F(SharingTest, AMissingPictureLetsTheNextPressWork) {
  auto& s = spawn<WhatsappSharing>();
  s.imageName = "nothing";
  s.shareImage();
  e.step(1.0 / 60);
  EXPECT_FALSE(s.isProcessing);
  EXPECT_TRUE(host::Share::requests().empty());
  EXPECT_EQ(host::Log::count("no picture resource"), 1);
  s.imageName = "banner";
  s.shareImage();
  e.step(1.0 / 60);
  EXPECT_EQ(host::Share::requests().size(), 1u);
}

TEST_F(SharingTest, InTheEditorThePictureIsWrittenButNotSent) {
  // The platform is a process-wide setting; resetDefaults in the fixture's destructor keeps it
  // from reaching later tests.
  host::Application::device().platform = host::RuntimePlatform::Editor;
  spawn<WhatsappSharing>().shareImage();
  e.step(1.0 / 60);
  EXPECT_TRUE(host::Share::requests().empty());
  EXPECT_TRUE(host::Files::Exists(dir.file("2026-06-30-100000.png")));
}

TEST_F(SharingTest, PictureTypeFollowsTheBytes) {
  EXPECT_EQ(WhatsappSharing::pictureType(banner()), "image/png");
  EXPECT_EQ(WhatsappSharing::pictureType("\xff\xd8\xff\xe0"), "image/jpeg");
  EXPECT_EQ(host::Share::contentUriFor("/elsewhere/x.png"), "");
}
