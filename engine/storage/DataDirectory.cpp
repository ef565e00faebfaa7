/*
 * Works out a default data folder from the environment or the password database, and separately
 * holds the folder set for this run; neither changes the other.
 */
#include "engine/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace nf {

std::string DefaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/noodlefarm";
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
    home = h;
  } else {
    passwd pw{};
    passwd* result = nullptr;
    std::vector<char> buf(16384);
    // A zero return with a null result means the user has no entry, so both are tested. pw_dir
    // points into buf, so it is copied while buf still exists.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
      home = result->pw_dir;
  }
  if (home.empty()) return {};
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home + "/.local/share/noodlefarm";
}

namespace {
std::string& Current() {
  static std::string folder;
  return folder;
}
}  // namespace

void SetCurrentDataDirectory(const std::string& folder) { Current() = folder; }
const std::string& CurrentDataDirectory() { return Current(); }

}  // namespace nf
