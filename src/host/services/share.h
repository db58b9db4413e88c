// The platform's send intent (the share sheet): a file stream, a text and a subject, handed to
// whichever application the person picks. The stand-in records every request and sends nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ShareRequest {
  std::string stream;   // the file's content address
  std::string type;     // MIME type
  std::string text;
  std::string subject;
  bool operator==(const ShareRequest&) const = default;
};

class Share {
 public:
  // The content address under which the receiving application may read a file of the private data
  // folder: "content://" + authority + "/files/" + the file's path below the data folder. Empty for a
  // file outside that folder.
  static std::string contentUriFor(std::string_view path);
  static const std::string& authority();
  static void setAuthority(std::string authority);

  // Starts the send intent with the share sheet.
  static void send(ShareRequest request);
  // Every request so far, oldest first.
  static const std::vector<ShareRequest>& requests();
  // Forgets the requests and restores the authority (tests).
  static void reset();
};

}  // namespace host
