// The game killed outright (SIGKILL, as a phone ends an app in the background) at points all
// through a played session, each on a save of its own: the store it leaves opens as it is (never
// moved aside as unreadable), holds a consistent game, and the next game plays on from it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the game on the folder with the script (its output dropped); returns its pid.
pid_t StartGame(const std::string& dir, const std::vector<std::string>& extra) {
  std::vector<std::string> args = {NF_GAME, "--headless", "--seed", "1", "--data-dir", dir};
  args.insert(args.end(), extra.begin(), extra.end());
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(KillDuringPlay, EveryKillLeavesAStoreTheNextGameOpensAndPlays) {
  nf::test::TempDir work("nf-kill");
  // The farm road (a field bought, seeded, watered, harvested, carried) and then play that goes
  // on long after the kill.
  std::ifstream road(NF_SCENARIOS "/farm_road.txt");
  ASSERT_TRUE(road);
  std::ostringstream script;
  script << road.rdbuf() << "\nseconds 100000\n";
  const std::string scriptPath = work / "play.txt";
  std::ofstream(scriptPath) << script.str();

  // Kills at fixed moments (early ones may come before the first save), and a last one that
  // waits until the game has saved and is playing on.
  for (int round = 0; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dir = work / ("save" + std::to_string(round));
    const pid_t game = StartGame(dir, {"--script", scriptPath});
    ASSERT_GT(game, 0);
    const bool afterASave = round == 6;
    if (afterASave) {
      std::string error;
      for (int tries = 0; tries < 2400; ++tries) {
        const auto seen = nf::SqliteKeyValueStore::Read(dir, error);
        if (seen && seen->HasKey("KEY_OF_FIELD_LuaMi_0")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + 250 * round));
    ASSERT_EQ(kill(game, SIGKILL), 0);
    const int status = Wait(game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill";

    {
      auto store = nf::SqliteKeyValueStore::Open(dir);
      ASSERT_TRUE(store);
      EXPECT_TRUE(store->Writable());
      EXPECT_TRUE(store->MovedAsidePath().empty()) << store->MovedAsidePath();
      if (afterASave) {
        EXPECT_TRUE(store->HasKey("KEY_OF_FIELD_LuaMi_0"));
      }
      EXPECT_GE(store->GetInt("KEY_COIN_AMOUNT", 500), 0);
      EXPECT_GE(store->GetInt("KEY_GameLevel", 1), 1);
    }
    EXPECT_EQ(Wait(StartGame(dir, {"--frames", "120"})), 0);
  }
}

}  // namespace
