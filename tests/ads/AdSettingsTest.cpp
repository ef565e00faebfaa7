/*
 * Checks how ad keys and house ad figures are read from a JSON settings file, and what is logged
 * when they are bad. A test writes its text to a file, loads it as a ServiceConfig and hands that
 * to a From function, while the log sink gathers messages in lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/HouseAdSettings.h"
#include "engine/services/ServiceConfig.h"
#include "game/ads/AdSettings.h"
#include "tests/support/TempDir.h"

namespace {

class AdSettingsTest : public ::testing::Test {
 protected:
  AdSettingsTest() {
    nf::Log::SetQuiet(true);
    previous_ = nf::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  // The sink holds a pointer to this fixture, so it is replaced here, before lines is destroyed.
  ~AdSettingsTest() override {
    nf::Log::SetSink(previous_);
    nf::Log::SetQuiet(false);
  }
  nf::ServiceConfig Write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile reads it.
    std::ofstream(path) << text;
    return nf::ServiceConfig::LoadFile(path);
  }

  // Each test its own folder: tests of this suite run at once under ctest.
  const nf::test::TempDir folder{"nf-ad-settings"};
  const std::string path = folder / "ads.json";
  std::vector<std::string> lines;
  nf::Log::Sink previous_;
};

TEST_F(AdSettingsTest, AFileThatIsNotJsonIsReportedWithoutItsContent) {
  const std::string secret = "ZZSECRETZZ";
  // The first text breaks JSON syntax because the value has no quotes; the second parses, but as
  // an array.
  for (const std::string& text :
       {"{\"ads\": {\"sdkKey\": " + secret + "}}", "[\"" + secret + "\"]"}) {
    lines.clear();
    EXPECT_FALSE(AdSettings::From(Write(text)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "service settings: " + path + " is not a JSON object");
    for (const auto& l : lines) EXPECT_EQ(l.find(secret), std::string::npos) << l;
  }
}

TEST_F(AdSettingsTest, ShippedSettingsAreWellFormedPlaceholders) {
  const auto settings =
      AdSettings::From(nf::ServiceConfig::LoadFile(nf::ServiceConfig::DefaultPath()));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->userId, "USER_ID");
  EXPECT_NE(settings->sdkKey.find("PLACEHOLDER"), std::string::npos);
  EXPECT_TRUE(lines.empty());
}

TEST_F(AdSettingsTest, HouseAdValuesOutOfRangeKeepTheirDefaults) {
  const auto s = nf::HouseAdSettings::From(
      Write(R"({"houseAds": {"fill": 1.5, "loadLatency": 0.25, "rewardedSeconds": 0}})"));
  // Each field is judged alone: 1.5 and 0 are refused while 0.25 is kept.
  const nf::HouseAdSettings defaults;
  EXPECT_EQ(s.fill, defaults.fill);
  EXPECT_EQ(s.loadLatency, 0.25f);
  EXPECT_EQ(s.rewardedSeconds, defaults.rewardedSeconds);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"houseAds.fill is out of range; keeping 1.000000",
                                      "houseAds.rewardedSeconds is out of range; keeping 15"}));
}

}  // namespace
