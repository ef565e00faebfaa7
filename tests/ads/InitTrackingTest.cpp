/*
 * Tests that the tracking component starts its measurement services and that the remote
 * "inter_duration" value reaches AdManager::TimeNeedToShowAds. The component goes on the
 * controller first, then Launch adds the ad service beside it and runs frames. The dependency
 * check and the fetch run on a worker, so tests that look at their result call WaitIdle, before or
 * after the launch as the case needs. Results are read from the services' counters and from the
 * log lines the fixture gathers.
 */
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/DataDirectory.h"
#include "game/ads/InitTracking.h"
#include "tests/ads/AdsFixture.h"

namespace {

using Remote = nf::RemoteConfig;

// Builds the tracking component from services made in the test, so a fetch outcome can be chosen
// without the settings file. Tests of the file itself add the component with no arguments instead.
class InitTrackingTest : public AdsFixture {
 protected:
  const std::string apiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

  // As MainManager makes them: the trackers first, then the ad service beside them.
  InitTracking& Track(nf::DependencyStatus dependencies, Remote::Settings remote,
                      std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") {
    return Track(nf::MeasurementServices::Make(dependencies, std::move(remote)), std::move(key));
  }
  InitTracking& Track(nf::MeasurementServices services,
                      std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") {
    return controller->AddComponent<InitTracking>(std::move(services), std::move(key));
  }
  static Remote::Settings Serving(int64_t interDuration,
                                  Remote::FetchOutcome outcome = Remote::FetchOutcome::Success) {
    return {{{"inter_duration", interDuration}}, outcome, 3600.0};
  }
  // Matches a whole line, not a prefix. It searches the copy from Lines, which is taken under the
  // lock because the worker may be logging meanwhile.
  bool Logged(const std::string& line) {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(InitTrackingTest, RemoteCoolDownOfZeroFromTheSettingsFileShowsEveryReadyInterstitial) {
  config["analytics"] = {{"dependencies", "available"}};
  config["remoteConfig"] = {{"fetch", "success"}, {"values", {{"inter_duration", 0}}}};
  // Launch writes the settings file as well, but only after the tracking component has been added,
  // so it is written here first.
  WriteConfig();
  InitTracking& tracking = controller->AddComponent<InitTracking>();
  AdManager& ads = Launch();
  tracking.services().worker->WaitIdle();
  EXPECT_EQ(ads.TimeNeedToShowAds, 0);
  EXPECT_TRUE(tracking.isFinished);
  EXPECT_TRUE(tracking.services().analytics->collectionEnabled());
  for (const char* line : {"Fetching data...", "Fetching FetchComplete...", "inter_duration : 0"})
    EXPECT_TRUE(Logged(line)) << line;

  // The second round begins about 4.2 seconds after the first, far inside the usual cool-down of
  // 30, so it can only show because the remote value is 0.
  for (int shown = 0; shown < 2; ++shown) {
    ads.ShowInterstitial();
    ASSERT_TRUE(IsShowingAds()) << "request " << shown;
    // Just past the 3 second close delay set in Quick, so that the close button can be pressed.
    Run(3.1f);
    ASSERT_TRUE(Press(nf::HouseAdMediation::InterstitialCloseName));
    Run(1.1f);  // hidden, the next one loaded, IsShowingAds cleared
    EXPECT_FALSE(IsShowingAds());
  }
  tracking.ReportAnalytic("level_up");
  EXPECT_TRUE(Logged("Report Analytic: level_up , True"));
  EXPECT_EQ(tracking.services().analytics->events(), std::vector<std::string>{"level_up"});
}

// One fetch outcome with the cool-down it must leave behind: the served value after a success, or
// the ad service's own 30 after anything else.
struct FetchCase {
  const char* name;
  Remote::Settings remote;
  int32_t coolDown;
  const char* line;  // logged after "Fetching FetchComplete...", or null for nothing
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the
// bytes of the struct.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class RemoteFetch : public InitTrackingTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RemoteFetch, SetsTheCoolDownOnlyWhenItSucceeds) {
  const FetchCase& c = GetParam();
  InitTracking& tracking = Track(nf::DependencyStatus::Available, c.remote);
  // Waiting here also fixes the clock: the fetch ends while it still stands at noon, so a throttle
  // of 3600 seconds is logged as lasting until exactly 13:00:00.
  tracking.services().worker->WaitIdle();  // done before the first frame
  AdManager& ads = Launch();
  EXPECT_EQ(ads.TimeNeedToShowAds, c.coolDown);
  // One fetch in every case, so a failure is not followed by another try during the launch.
  EXPECT_EQ(tracking.services().remoteConfig->fetches(), 1);
  const auto lines = Lines();
  const auto complete = std::find(lines.begin(), lines.end(), "Fetching FetchComplete...");
  ASSERT_NE(complete, lines.end());
  EXPECT_EQ(complete[-1], "Fetching data...");
  // An empty string stands in when nothing was logged after the completion line, which avoids
  // reading past the end.
  const std::string next = complete + 1 == lines.end() ? "" : complete[1];
  if (c.line) {
    EXPECT_EQ(next, c.line);
  } else {
    // Launching the ad service may log lines of its own here, so only text about the fetch is
    // ruled out.
    EXPECT_EQ(next.find("Fetch"), std::string::npos) << next;
    EXPECT_EQ(next.find("inter_duration"), std::string::npos) << next;
  }
}

// A success logs the full 64-bit value but stores 32 bits: 2^32 + 5 is logged as 4294967301 and
// gives a cool-down of 5. A key the server lacks reads as 0 and replaces the 30, unlike a failed
// fetch. The failures serve 5, so a value applied by mistake would show.
INSTANTIATE_TEST_SUITE_P(
    InitTrackingTest, RemoteFetch,
    ::testing::Values(FetchCase{"Success", {{{"inter_duration", 45}}}, 45, "inter_duration : 45"},
                      FetchCase{"SuccessTruncatedTo32Bits",
                                {{{"inter_duration", (int64_t{1} << 32) + 5}}},
                                5,
                                "inter_duration : 4294967301"},
                      FetchCase{"ServerWithoutTheKey", {}, 0, "inter_duration : 0"},
                      FetchCase{"Throttled",
                                {{{"inter_duration", 5}}, Remote::FetchOutcome::Throttled, 3600.0},
                                30,
                                "Fetch throttled until 2024-05-01 13:00:00 UTC"},
                      FetchCase{"Error",
                                {{{"inter_duration", 5}}, Remote::FetchOutcome::Error},
                                30,
                                "Fetch failed for unknown reason"},
                      FetchCase{"Pending",
                                {{{"inter_duration", 5}}, Remote::FetchOutcome::Pending},
                                30,
                                "Latest Fetch call still pending."},
                      FetchCase{"OtherFailure",
                                {{{"inter_duration", 5}}, Remote::FetchOutcome::OtherFailure},
                                30,
                                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitTrackingTest, AFetchThatEndsAfterTheFirstFrameStillReachesTheAdService) {
  // The posted job refers to these locals, so they must live until WaitIdle below has seen it
  // finish.
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  nf::MeasurementServices services =
      nf::MeasurementServices::Make(nf::DependencyStatus::Available, Serving(12));
  // Hold the worker before the component posts its dependency check, so that the check completes
  // only after Start.
  services.worker->Post([&] {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return open; });
  });
  InitTracking& tracking = Track(std::move(services));
  AdManager& ads = Launch();
  // Not a matter of timing: the worker is still blocked, so the launch is sure to run without the
  // remote value.
  EXPECT_EQ(ads.TimeNeedToShowAds, 30);
  {
    // The flag changes under the mutex so that the worker cannot miss the wake-up between testing
    // it and going to sleep.
    std::lock_guard lock(m);
    open = true;
  }
  cv.notify_all();
  // No frame runs between this wait and the check, so the new cool-down must reach a running ad
  // service without one.
  tracking.services().worker->WaitIdle();
  EXPECT_EQ(ads.TimeNeedToShowAds, 12);
}

TEST_F(InitTrackingTest, FailedDependencyCheckLeavesAnalyticsOffAndSkipsTheFetch) {
  // Serving 0 makes a stray fetch visible, as it would change the cool-down from 30.
  InitTracking& tracking = Track(nf::DependencyStatus::UnavailableMissing, Serving(0));
  tracking.services().worker->WaitIdle();
  AdManager& ads = Launch();
  EXPECT_FALSE(tracking.isFinished);
  EXPECT_EQ(tracking.services().remoteConfig->fetches(), 0);
  EXPECT_EQ(ads.TimeNeedToShowAds, 30);
  EXPECT_TRUE(Logged("Could not resolve all analytics dependencies: UnavailableMissing"));
  // The report is still logged, with False at the end, but no event is kept.
  tracking.ReportAnalytic("level_up");
  EXPECT_TRUE(Logged("Report Analytic: level_up , False"));
  EXPECT_TRUE(tracking.services().analytics->events().empty());
}

TEST_F(InitTrackingTest, AttributionConnectsAtStartAndOnEveryResume) {
  InitTracking& tracking = Track(nf::DependencyStatus::Available, Serving(30));
  EXPECT_EQ(tracking.services().social->activations(), 1);  // at creation
  Launch();
  const auto& attribution = *tracking.services().attribution;
  EXPECT_EQ(attribution.connections(), 1);
  EXPECT_TRUE(tracking.services().gameAnalytics->IsInitialized());
  scene.ApplicationPause(true);
  EXPECT_EQ(attribution.connections(), 1);
  // A pause adds no connection and each resume adds one, so the count goes from 1 at the start to
  // 2 and then 3.
  for (int resume = 1; resume <= 2; ++resume) {
    scene.ApplicationPause(true);
    scene.ApplicationPause(false);
    EXPECT_EQ(attribution.connections(), 1 + resume);
  }
}

TEST_F(InitTrackingTest, AMalformedAttributionKeyTurnsAttributionOffWithoutShowingIt) {
  // The same 32 characters as the good key except for case, so case alone is what gets it refused.
  const std::string key = "abcdefghijklmnopqrstuvwxyz012345";  // lower case
  InitTracking& tracking = Track(nf::DependencyStatus::Available, Serving(30), key);
  Launch();
  // A resume would connect again with a good key, so this shows that attribution stays off after
  // the start too.
  scene.ApplicationPause(false);
  EXPECT_EQ(tracking.services().attribution->connections(), 0);
  EXPECT_TRUE(Logged("attribution.apiKey is missing or malformed; attribution is off"));
  for (const auto& l : Lines()) EXPECT_EQ(l.find(key), std::string::npos) << l;
}

}  // namespace

namespace {

// The remote values are tunable in the data folder, and analytics events are kept there too.
TEST_F(InitTrackingTest, DataFolderTunesTheRemoteValueAndKeepsTheEvents) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::string dir = ::testing::TempDir() + "nf-data-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  // The settings file written below has no remoteConfig section, so the 12 can only come from this
  // file.
  std::ofstream(dir + "/remote_config.json")
      << R"({"remoteConfig": {"fetch": "success", "values": {"inter_duration": 12}}})";
  // Events left in a folder of the same name would break the check for a single line below.
  std::filesystem::remove(dir + "/analytics.jsonl");
  nf::SetCurrentDataDirectory(dir);
  config["analytics"] = {{"dependencies", "available"}};
  WriteConfig();
  InitTracking& tracking = controller->AddComponent<InitTracking>();
  AdManager& ads = Launch();
  tracking.services().worker->WaitIdle();
  EXPECT_EQ(ads.TimeNeedToShowAds, 12);
  tracking.ReportAnalytic("level_up");
  nf::SetCurrentDataDirectory("");

  std::ifstream events(dir + "/analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(events, line));
  EXPECT_EQ(nlohmann::json::parse(line)["event"], "level_up");
  // One report makes one line, so a second read must fail.
  EXPECT_FALSE(std::getline(events, line));
  std::filesystem::remove_all(dir);
}

}  // namespace
