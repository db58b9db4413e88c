// Shares a promotional picture with a text and the store link through the platform's share sheet.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/clock.h"

class WhatsappSharing : public host::Behaviour {
 public:
  bool isProcessing = false;
  std::string shareText = "Hello from Wenmoor\n";
  std::string gameLink;  // "Download the game on play store at " and the store page on its own line
  std::string subject = "WENMOOR";
  std::string imageName = "banner";  // a text resource whose bytes are the picture

  WhatsappSharing();
  void shareImage();

  // "yyyy-MM-dd-HHmmss.png" of a local time.
  static std::string pictureName(const host::DateTime& local);
  // "image/png" for PNG bytes, else "image/jpeg".
  static std::string pictureType(const std::string& bytes);

 private:
  host::Routine ShareScreenshot();
  static std::string lastPicture_;  // deleted when the next picture is written
};
