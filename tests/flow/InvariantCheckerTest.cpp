// The invariant checker holds quiet while the game plays by its rules, and names the frame and
// the values as soon as one is broken: coins out of nowhere, a count below zero, a barn above its
// capacity (by a stock or by its level), objects that keep piling up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/CoinLedger.h"
#include "game/flow/InvariantChecker.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

struct Breakage {
  const char* name;
  std::function<void(nf::Scene&)> doIt;
  // What the report says after "at frame N: " (the start of it); empty: nothing broken.
  const char* message;
  // The saved game it starts from, besides the defaults.
  std::function<void()> before = [] {};
};
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class InvariantCheckerTest : public GameSceneFixture,
                             public ::testing::WithParamInterface<Breakage> {};

TEST_P(InvariantCheckerTest, ReportsTheFirstBrokenInvariantWithItsFrameAndValues) {
  const Breakage& c = GetParam();
  UserData::TutorialIndex = 12;
  UserData::Coins = 500;
  c.before();
  Launch();
  std::vector<std::string> reports;
  InvariantChecker& checker =
      InvariantChecker::Install(*scene, [&](const std::string& why) { reports.push_back(why); });
  checker.objectWarmup = 1.f;
  checker.objectSlack = 50;
  RunSeconds(2.f);  // the farm at work: nothing broken yet
  ASSERT_EQ(checker.broken(), "");
  const int64_t frame = nf::Time::frameCount() + 1;
  c.doIt(*scene);
  RunSeconds(1.f);
  if (*c.message == '\0') {
    EXPECT_TRUE(reports.empty()) << reports.front();
    return;
  }
  ASSERT_EQ(reports.size(), 1u);  // once: the first says where it went wrong
  const std::string wanted =
      "invariant broken at frame " + std::to_string(frame) + ": " + c.message;
  EXPECT_TRUE(reports[0].starts_with(wanted)) << reports[0] << "\nwanted: " << wanted;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvariantCheckerTest,
    ::testing::Values(
        Breakage{"a reward through the ledger",
                 [](nf::Scene&) { CoinLedger::Add(250, CoinSource::Reward); }, ""},
        Breakage{"coins out of nowhere", [](nf::Scene&) { UserData::Coins += 100; },
                 "coins went from 500 to 600 but only 0 was accounted (no source)"},
        Breakage{"a purchase that takes more than it says",
                 [](nf::Scene&) {
                   CoinLedger::Add(-40, CoinSource::Purchase);
                   UserData::Coins -= 1;
                 },
                 "coins went from 500 to 459 but only -40 was accounted (purchase -40)"},
        Breakage{"a stock below zero", [](nf::Scene&) { UserData::VatMiCuaHang = -3; },
                 "negative count: KEY_VatMiCuaHang = -3"},
        Breakage{"a barn above its capacity", [](nf::Scene&) { UserData::GiaKho = 101; },
                 "above its capacity of 100: KEY_GiaKho = 101"},
        Breakage{"a barn's level lowered under its stock",
                 [](nf::Scene&) { UserData::FarmBarnLv = 1; },
                 "above its capacity of 100: KEY_GiaKho = 120",
                 [] {
                   UserData::FarmBarnLv = 2;
                   UserData::GiaKho = 120;
                 }},
        Breakage{"objects piling up",
                 [](nf::Scene& s) {
                   const size_t n = s.objects().size();
                   for (size_t i = 0; i < n + 1; ++i) s.CreateObject("leak");
                 },
                 "object leak: "}));

}  // namespace
}  // namespace flow::test
