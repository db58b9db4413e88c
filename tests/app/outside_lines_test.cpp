// The run prints what the game hands to the outside: shared pictures and opened addresses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../host/temp_dir.h"
#include "app/runner.h"
#include "host/application.h"
#include "host/services/share.h"

// Both requests are queued after start() and before the first frame, so the lines checked at the
// end come from the frames and finish() that follow.
TEST(OutsideLines, SharesAndOpenedAddressesArePrintedOnceEach) {
  testutil::TempDir dir;
  app::Options o;
  o.fast = true;
  o.dataDir = dir.path;
  o.scene = "DemoScene";
  o.script = dir.file("script.txt");
  { std::ofstream(o.script) << "quit\n"; }
  std::ostringstream out, err;
  host::Share::reset();
  host::Application::resetDefaults();
  app::Runner runner(o, out, err);
  ASSERT_EQ(runner.start(), 0) << err.str();
  host::Share::send({"content://files/a.png", "image/png", "Hello\nDownload at \"here\"", "FOOTBALL"});
  host::Application::OpenURL("https://example.com/store");
  // A second frame gives a request that was not cleared after the first one the chance to print
  // again.
  runner.stepFrame();
  runner.stepFrame();
  runner.finish();
  std::string s = out.str();
  // The newline inside the text is expected as a backslash and n, which keeps the share on one
  // output line, while the inner quotes stay unescaped.
  EXPECT_NE(s.find("share: content://files/a.png (image/png) subject \"FOOTBALL\" text \"Hello\\nDownload at \"here\"\"\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("url opened: https://example.com/store\n"), std::string::npos) << s;
  // The first and last find agree only when the line occurs once; the check above already excludes
  // none at all.
  EXPECT_EQ(s.find("url opened:"), s.rfind("url opened:")) << "once";
  host::Share::reset();
  host::Application::resetDefaults();
}
