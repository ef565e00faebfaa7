/*
 * Checks conversion between calendar dates and ticks, a clock that can be set, stepped and
 * advanced, the parsing of time texts, and zone offsets around summer time changes. Expected
 * instants are mostly built with At, which uses the conversion under test, so the ClockCivil tests
 * tie that conversion to fixed numbers first. The clock's setting and the TZ variable belong to
 * the whole process; tests that change them use the ClockZone fixture, which puts both back.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/Clock.h"

namespace nf {
namespace {

// 36,000,000,000 ticks, too many for 32 bits, so sums with it must stay in int64_t.
constexpr int64_t Hour = 3600 * Clock::TicksPerSecond;
constexpr int64_t Second = Clock::TicksPerSecond;

// The last field, ticks within the second, is left at zero; tests that need a finer instant add
// ticks to the result.
int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return Clock::TicksFromCivil({y, mo, d, h, mi, s, 0});
}

// Sets TZ for one test and restores the machine's zone afterwards.
class ClockZone : public ::testing::Test {
 protected:
  // The text is copied because the pointer from getenv may not survive the setenv calls that
  // follow.
  void SetUp() override {
    if (const char* tz = getenv("TZ")) oldTz_ = tz;
  }
  // A TZ that was missing must be removed, not set to an empty text, which the C library reads
  // differently from no TZ. The closing tzset makes the library take up the restored zone.
  void TearDown() override {
    Clock::Reset();
    if (oldTz_)
      setenv("TZ", oldTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // Changing the variable alone may leave the C library on the old rules until tzset reads it
  // again. A test can call this several times.
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which TearDown must tell apart from a TZ that held a text.
  std::optional<std::string> oldTz_;
};

TEST(ClockCivil, TicksCountFromYearOne) {
  EXPECT_EQ(At(1, 1, 1), 0);
  EXPECT_EQ(At(1970, 1, 1), Clock::UnixEpochTicks);
  // The house-ad button's default time stamp, as the platform counts it.
  EXPECT_EQ(At(2000, 1, 1, 16, 32, 0), 630'823'411'200'000'000);
  // The last tick of 9999.
  EXPECT_EQ(Clock::TicksFromCivil({9999, 12, 31, 23, 59, 59, 9'999'999}),
            3'155'378'975'999'999'999);
}

// One tick before 1970 must round down into 1969 with 9,999,999 ticks in its last second, not give
// a negative fraction. The list also takes in a leap day and both ends of the range.
TEST(ClockCivil, RoundTripsIncludingBefore1970) {
  for (int64_t ticks : {int64_t{0}, Clock::UnixEpochTicks - 1, At(1900, 2, 28, 23, 59, 59) + 5,
                        At(2024, 2, 29, 12, 0, 0), int64_t{3'155'378'975'999'999'999}}) {
    Clock::Civil c = Clock::CivilFromTicks(ticks);
    EXPECT_EQ(Clock::TicksFromCivil(c), ticks);
  }
  Clock::Civil c = Clock::CivilFromTicks(Clock::UnixEpochTicks - 1);
  EXPECT_EQ(c, (Clock::Civil{1969, 12, 31, 23, 59, 59, 9'999'999}));
}

// A stepped clock stands still between calls, which is why the first checks can ask for exact
// equality.
TEST_F(ClockZone, SetSteppedAdvancedAndResetAgain) {
  UseZone("UTC");
  Clock::SetStepped(true);
  // Without a zone of its own the setting follows the machine's, here UTC, so local and UTC times
  // agree.
  Clock::Set({At(2024, 6, 1, 12), std::nullopt});
  EXPECT_EQ(Clock::UtcNowTicks(), At(2024, 6, 1, 12));
  EXPECT_EQ(Clock::LocalNowTicks(), At(2024, 6, 1, 12));
  Clock::Advance(1.5);
  // One and a half seconds written in whole numbers: 3 * 10,000,000 / 2 = 15,000,000 ticks.
  EXPECT_EQ(Clock::UtcNowTicks(), At(2024, 6, 1, 12) + 3 * Second / 2);
  // A fixed zone moves local times, not the instant.
  Clock::Set({At(2024, 6, 1, 12), 9 * Hour});
  EXPECT_EQ(Clock::LocalNowTicks(), At(2024, 6, 1, 21));
  // A fixed zone has no summer time, so January has the same offset as June.
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 1, 1)), 9 * Hour);
  EXPECT_EQ(Clock::NowText(), "2024-06-01T21:00:00+09:00");

  // Running again, it moves on from the instant it reads.
  Clock::SetStepped(false);
  // The Set above put the clock back to 12:00, so the earlier 1.5 seconds no longer count. At this
  // size a double is off by some tens of ticks, nothing beside the 20,000,000 allowed.
  EXPECT_NEAR(static_cast<double>(Clock::UtcNowTicks()), static_cast<double>(At(2024, 6, 1, 12)),
              2.0 * Second);
  Clock::Reset();
  // Reset drops the fixed nine hours as well as the set instant, so the offset comes from TZ
  // again.
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 6, 1)), 0);
  // time() counts whole seconds and can lag by almost one; the tolerance below covers that.
  int64_t device = Clock::UnixEpochTicks + static_cast<int64_t>(time(nullptr)) * Second;
  EXPECT_NEAR(static_cast<double>(Clock::UtcNowTicks()), static_cast<double>(device), 2.0 * Second);
}

TEST_F(ClockZone, SetWhileRunningKeepsRunningFromThatInstant) {
  Clock::Set({At(2030, 1, 1), std::nullopt});
  const int64_t first = Clock::UtcNowTicks();
  EXPECT_NEAR(static_cast<double>(first), static_cast<double>(At(2030, 1, 1)), 2.0 * Second);
  Clock::Advance(3600);
  // Real time passes as well as the added hour, so the reading may be later but not earlier.
  EXPECT_GE(Clock::UtcNowTicks(), first + Hour);
}

TEST_F(ClockZone, ParsesInstantsWithAndWithoutAZone) {
  // In a POSIX rule the sign is reversed: CET-1 lies one hour east of UTC.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    const char* text;
    int64_t utc;
    // No value means the text named no zone; a text ending in Z gives an offset of 0, which is a
    // different result.
    std::optional<int64_t> zone;
  };
  for (const Case& c : {
           Case{"2026-06-01T10:00:00+09:00", At(2026, 6, 1, 1), 9 * Hour},
           Case{"2026-06-01T10:00:00Z", At(2026, 6, 1, 10), 0},
           Case{"2026-01-01T00:30:00-03:30", At(2026, 1, 1, 4), -(3 * Hour + 30 * 60 * Second)},
           Case{"2024-02-29T23:59:59.25+00:00", At(2024, 2, 29, 23, 59, 59) + Second / 4, 0},
           // The machine's zone: summer time in June, standard time in January.
           Case{"2026-06-01T10:00:00", At(2026, 6, 1, 8), std::nullopt},
           Case{"2026-01-01T10:00:00", At(2026, 1, 1, 9), std::nullopt},
       }) {
    const auto s = Clock::Parse(c.text);
    // Must stop the test on failure, since the lines below read through the optional.
    ASSERT_TRUE(s) << c.text;
    EXPECT_EQ(s->utcTicks, c.utc) << c.text;
    EXPECT_EQ(s->zoneOffsetTicks, c.zone) << c.text;
  }
  // Mostly near misses: dates that do not exist, hour 24, second 60, a cut-off or too large
  // offset, a point without digits, eight decimals where a tick has seven, and text after the end.
  for (const char* bad :
       {"", "2026-06-01", "2026-06-01 10:00:00", "2026-02-30T10:00:00", "2026-13-01T10:00:00",
        "2026-06-01T24:00:00", "2026-06-01T10:00:00+9", "2026-06-01T10:00:00+15:00",
        "2026-06-01T10:00:00.Z", "2026-06-01T10:00:00.12345678Z", "2026-06-01T10:00:00Zjunk",
        "0000-01-01T00:00:00Z", "2026-06-01T10:00:60Z"})
    EXPECT_FALSE(Clock::Parse(bad)) << bad;
}

// Europe/Berlin: CET (+1) to CEST (+2) at 2024-03-31 01:00 UTC, back at 2024-10-27 01:00 UTC.
void ExpectBerlinRules() {
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 1, 15, 12)), 1 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 3, 31, 0, 59, 59)), 1 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 3, 31, 1, 0, 0)), 2 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 7, 1)), 2 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 10, 27, 0, 59, 59)), 2 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 10, 27, 1, 0, 0)), 1 * Hour);
  // Sub-second instants belong to the second that holds them.
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 3, 31, 1, 0, 0) - 1), 1 * Hour);

  // Local wall-clock times: normal, skipped (02:30 on 31 March never happens) and repeated
  // (02:30 on 27 October happens twice).
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 3, 31, 1, 30)), 1 * Hour);
  // The skipped time takes the offset from before the change: 02:30 - 1 h is 01:30 UTC, which a
  // Berlin clock shows as 03:30.
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 3, 31, 2, 30)), 1 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 3, 31, 3, 30)), 2 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 10, 27, 1, 30)), 2 * Hour);
  // 02:30 is both 00:30 UTC in summer time and 01:30 UTC in standard time; the standard reading is
  // chosen.
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 10, 27, 2, 30)), 1 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 10, 27, 3, 30)), 1 * Hour);
}

TEST_F(ClockZone, BerlinOffsetsAcrossBothDstChanges) {
  // An unknown zone name would quietly behave like UTC and fail the checks for the wrong reason,
  // so the test is skipped instead.
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
    GTEST_SKIP() << "no tzdata for Europe/Berlin";
  UseZone("Europe/Berlin");
  ExpectBerlinRules();
}

// The rule text needs no zone files. It changes on the last Sundays of March and October, at 02:00
// and, by the /3, at 03:00 local time, both 01:00 UTC.
TEST_F(ClockZone, PosixRuleStringGivesTheSameOffsets) {
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  ExpectBerlinRules();
}

// The instants lie half an hour either side of both changes. The clock is stepped so that it reads
// exactly the instant given.
TEST_F(ClockZone, LocalNowIsUtcNowPlusTheOffsetAcrossTheChange) {
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  Clock::SetStepped(true);
  for (int64_t utc : {At(2024, 3, 31, 0, 30), At(2024, 3, 31, 1, 30), At(2024, 10, 27, 0, 30),
                      At(2024, 10, 27, 1, 30)}) {
    Clock::Set({utc, std::nullopt});
    EXPECT_EQ(Clock::LocalNowTicks(), utc + Clock::UtcOffsetAtUtc(utc));
  }
  Clock::Set({At(2024, 3, 31, 0, 30), std::nullopt});
  EXPECT_EQ(Clock::CivilFromTicks(Clock::LocalNowTicks()),
            (Clock::Civil{2024, 3, 31, 1, 30, 0, 0}));
  // One hour later in UTC, yet the local clock moves from 01:30 to 03:30.
  Clock::Set({At(2024, 3, 31, 1, 30), std::nullopt});
  EXPECT_EQ(Clock::CivilFromTicks(Clock::LocalNowTicks()),
            (Clock::Civil{2024, 3, 31, 3, 30, 0, 0}));
}

TEST_F(ClockZone, LocalToUtcUndoesUtcToLocalOutsideTheRepeatedHour) {
  UseZone("Europe/Berlin");
  const int64_t repeatedStart = At(2024, 10, 27, 0), repeatedEnd = At(2024, 10, 27, 1);
  // The extra 17 seconds shift the minute from step to step, so the year is not sampled at full
  // hours alone.
  for (int64_t utc = At(2024, 1, 1); utc < At(2025, 1, 1); utc += Hour + 17 * Second) {
    // For example 00:30 UTC becomes 02:30 local, which converts back to 01:30 UTC, an hour off.
    if (utc >= repeatedStart && utc < repeatedEnd) continue;  // reads back as standard time
    ASSERT_EQ(Clock::LocalToUtc(Clock::UtcToLocal(utc)), utc) << utc;
  }
}

// The zone changes twice within the test, so offsets must follow the TZ in force at the call and
// not one remembered from before.
TEST_F(ClockZone, NegativeAndWholeDayOffsets) {
  UseZone("America/New_York");
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 3, 10, 6, 59, 59)), -5 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 3, 10, 7, 0, 0)), -4 * Hour);
  // As in Berlin, both the skipped and the repeated time get the standard offset.
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 3, 10, 2, 30)), -5 * Hour);  // skipped
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 11, 3, 1, 30)), -5 * Hour);  // repeated
  UseZone("Asia/Tokyo");
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 7, 1)), 9 * Hour);
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 7, 1)), 9 * Hour);
  UseZone("UTC");
  EXPECT_EQ(Clock::UtcOffsetAtUtc(At(2024, 7, 1)), 0);
  EXPECT_EQ(Clock::UtcOffsetAtLocal(At(2024, 7, 1)), 0);
}

TEST_F(ClockZone, ExtremeInstantsDoNotFail) {
  UseZone("Europe/Berlin");
  // Before standard time zones the machine's rules give local mean time; only sanity here.
  int64_t first = Clock::UtcOffsetAtUtc(0);
  EXPECT_LT(first < 0 ? -first : first, 15 * Hour);
  int64_t last = Clock::UtcOffsetAtUtc(3'155'378'975'999'999'999);
  EXPECT_LT(last < 0 ? -last : last, 15 * Hour);
}

}  // namespace
}  // namespace nf
