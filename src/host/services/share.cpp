/*
 * Builds content addresses for files in the data folder and records share requests in one
 * process-wide state, which persists until reset.
 */
#include "host/services/share.h"

#include "host/files.h"

namespace host {

namespace {
constexpr const char* kDefaultAuthority = "com.example.football.fileprovider";
struct ShareState {
  std::string authority = kDefaultAuthority;
  std::vector<ShareRequest> requests;
};
ShareState& state() {
  static ShareState s;
  return s;
}
}  // namespace

const std::string& Share::authority() { return state().authority; }
void Share::setAuthority(std::string authority) { state().authority = std::move(authority); }

std::string Share::contentUriFor(std::string_view path) {
  std::string folder = Files::dataPath();
  // The slash keeps a sibling such as "/data2/a" from matching the folder "/data".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The size test also refuses the folder itself; "/data/x/a.png" under "/data" yields "x/a.png"
  // after "/files/".
  if (path.size() <= folder.size() || path.substr(0, folder.size()) != folder) return {};
  return "content://" + state().authority + "/files/" + std::string(path.substr(folder.size()));
}

void Share::send(ShareRequest request) { state().requests.push_back(std::move(request)); }
const std::vector<ShareRequest>& Share::requests() { return state().requests; }
void Share::reset() { state() = ShareState{}; }

}  // namespace host
