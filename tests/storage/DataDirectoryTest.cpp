/*
 * Checks the order in which the data folder is looked for: an absolute XDG_DATA_HOME first, then
 * .local/share under HOME, and at last the home folder from the password database. Each test fixes
 * the variables it depends on through ScopedEnv before it calls DefaultDataDirectory, so the
 * result does not hang on the environment the tests run in. The environment belongs to the whole
 * process, so the destructor puts the old value back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/storage/DataDirectory.h"

namespace nf {
namespace {

// Sets (or unsets) one environment variable for the test's lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer hold after the setenv or
    // unsetenv below.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDirectory, UsesXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(DefaultDataDirectory(), "/srv/data/noodlefarm");
}

TEST(DefaultDataDirectory, FallsBackToHomeLocalShare) {
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  // The trailing slash must not double in the result.
  ScopedEnv home("HOME", "/home/player/");
  EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/noodlefarm");
}

TEST(DefaultDataDirectory, IgnoresARelativeXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/noodlefarm");
}

TEST(DefaultDataDirectory, WithoutHomeAsksThePasswordDatabase) {
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  std::string dir = DefaultDataDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(dir.ends_with("/.local/share/noodlefarm")) << dir;
}

}  // namespace
}  // namespace nf
