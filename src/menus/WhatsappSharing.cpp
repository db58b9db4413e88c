/*
 * Copies a bundled picture into a new file named after the local time and hands it to the share
 * sheet. The work runs in a coroutine, with isProcessing turning away presses until it ends, so
 * each exit must clear that flag. In the editor the file is written but nothing is sent.
 */
#include "menus/WhatsappSharing.h"

#include <cstdio>
#include <vector>

#include "host/application.h"
#include "host/files.h"
#include "host/log.h"
#include "host/scene.h"
#include "host/services/share.h"
#include "services/AdConstants.h"

using host::Log;

std::string WhatsappSharing::lastPicture_;

WhatsappSharing::WhatsappSharing() {
  gameLink = "Download the game on play store at \n" + AdConstants::storePage();
  exposeMethod("shareImage", [this] { shareImage(); });
}

std::string WhatsappSharing::pictureName(const host::DateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// Data shorter than the eight signature bytes, empty data included, compares unequal and is
// reported as JPEG.
std::string WhatsappSharing::pictureType(const std::string& bytes) {
  static const std::string png("\x89PNG\r\n\x1a\n", 8);
  return bytes.compare(0, png.size(), png) == 0 ? "image/png" : "image/jpeg";
}

void WhatsappSharing::shareImage() {
  Log::Debug("Share button pressed");
  if (isProcessing) return;
  StartCoroutine(ShareScreenshot());
}

host::Routine WhatsappSharing::ShareScreenshot() {
  isProcessing = true;
  co_await host::EndOfFrame();
  auto picture = host::Resources::Load<host::TextAsset>(imageName);
  if (!picture) {
    Log::Warning("Share: no picture resource \"" + imageName + "\"");
    isProcessing = false;
    co_return;
  }
  std::string path = host::Files::pathFor(pictureName(host::WallClock::localNow()));
  Log::Debug(path);
  const std::string& bytes = picture->text;
  if (!host::Files::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
    isProcessing = false;
    co_return;
  }
  // The older file goes only once the new one is written. Two shares within a second use the same
  // path, and deleting it would remove the picture about to be sent.
  if (!lastPicture_.empty() && lastPicture_ != path) host::Files::Delete(lastPicture_);
  lastPicture_ = path;
  if (host::Application::platform() != host::RuntimePlatform::Editor)
    host::Share::send({host::Share::contentUriFor(path), pictureType(bytes), shareText + gameLink, subject});
  isProcessing = false;
}
