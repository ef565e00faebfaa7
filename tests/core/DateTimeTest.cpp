// The 64-bit binary date form under fixed and changing time zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/device/Clock.h"
#include "game/core/DateTime.h"

namespace {

// Checks how a DateTime is packed into 64 bits and read back when the process time zone or the
// clock changes. The tests convert with ToBinary and FromBinary and compare the result with ticks
// worked out by hand from the zone's UTC offset. Zone changes TZ for the whole process, so the
// fixture records the setting before a test and puts it back afterwards. The test of the repeated
// hour also sets the shared nf::Clock and ends with Reset.
constexpr int64_t Hour = 3600 * nf::Clock::TicksPerSecond;
constexpr uint64_t Bit62 = uint64_t{1} << 62;
constexpr uint64_t Bit63 = uint64_t{1} << 63;

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadTz = tz != nullptr;
    // The text is copied because a later setenv may invalidate the pointer getenv returned. hadTz
    // keeps an unset variable apart from one set to empty text.
    if (tz) savedTz = tz;
  }
  void TearDown() override {
    if (hadTz)
      setenv("TZ", savedTz.c_str(), 1);
    else
      unsetenv("TZ");
    // The C library caches the zone rules, so a changed TZ is certain to take effect for later
    // conversions only after tzset.
    tzset();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  bool hadTz = false;
  std::string savedTz;
};

TEST_F(DateTimeTest, UtcAndUnspecifiedKeepTheirTicks) {
  const DateTime utc(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
  // Bit 62 marks the Utc kind. The ticks below it are stored without any zone shift.
  EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()), static_cast<uint64_t>(utc.Ticks()) | Bit62);
  const auto back = DateTime::FromBinary(utc.ToBinary());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), utc.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
  const DateTime plain(123456, DateTimeKind::Unspecified);
  EXPECT_EQ(plain.ToBinary(), 123456);
  EXPECT_EQ(DateTime::FromBinary(123456)->Kind(), DateTimeKind::Unspecified);
}

TEST_F(DateTimeTest, LocalIsStoredAsItsUtcInstant) {
  Zone("JST-9");
  const DateTime local(2024, 5, 1, 21, 0, 0, DateTimeKind::Local);
  const int64_t binary = local.ToBinary();
  EXPECT_LT(binary, 0);  // bit 63
  // 21:00 at nine hours ahead of UTC is 12:00 UTC, so the stored ticks are nine hours less than
  // the wall-clock ticks.
  EXPECT_EQ(static_cast<uint64_t>(binary), static_cast<uint64_t>(local.Ticks() - 9 * Hour) | Bit63);
  EXPECT_EQ(DateTime::FromBinary(binary)->Ticks(), local.Ticks());
  EXPECT_EQ(DateTime::FromBinary(binary)->Kind(), DateTimeKind::Local);

  // Read after moving to another zone: the same instant on the new wall clock.
  Zone("UTC0");
  EXPECT_EQ(DateTime::FromBinary(binary)->Ticks(), local.Ticks() - 9 * Hour);
}

TEST_F(DateTimeTest, LocalFollowsDaylightSaving) {
  Zone("Europe/Berlin");
  const DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
  const DateTime winter(2024, 1, 1, 12, 0, 0, DateTimeKind::Local);
  // Bits 0 to 62 remain, which drops only the Local mark in bit 63.
  const uint64_t mask = Bit63 - 1;
  // Berlin is two hours ahead in July, so 12:00 is stored as 10:00 UTC. In January it is one hour
  // ahead, so 12:00 is stored as 11:00.
  EXPECT_EQ(static_cast<uint64_t>(summer.ToBinary()) & mask,
            static_cast<uint64_t>(summer.Ticks() - 2 * Hour));
  EXPECT_EQ(static_cast<uint64_t>(winter.ToBinary()) & mask,
            static_cast<uint64_t>(winter.Ticks() - Hour));
  EXPECT_EQ(DateTime::FromBinary(summer.ToBinary())->Ticks(), summer.Ticks());
}

// 2026-10-25 in Berlin: 03:00 CEST goes back to 02:00 CET, so 02:30 happens at 00:30 and at
// 01:30 UTC. The clock's "now" and an instant read back keep which pass it was.
TEST_F(DateTimeTest, TheRepeatedAutumnHourKeepsItsInstant) {
  Zone("Europe/Berlin");
  nf::Clock::SetStepped(true);
  // This clears both kind bits and leaves the bare UTC ticks for comparison.
  const uint64_t mask = Bit62 - 1;
  // The instants are the first and second 02:30, the last tick of the first pass, 01:59 just
  // before the spring jump, and an ordinary summer time.
  for (const int64_t utc : {nf::Clock::TicksFromCivil({2026, 10, 25, 0, 30, 0, 0}),
                            nf::Clock::TicksFromCivil({2026, 10, 25, 1, 30, 0, 0}),
                            nf::Clock::TicksFromCivil({2026, 10, 25, 0, 59, 59, 9999999}),
                            nf::Clock::TicksFromCivil({2026, 3, 29, 0, 59, 0, 0}),
                            nf::Clock::TicksFromCivil({2026, 7, 1, 10, 0, 0, 0})}) {
    nf::Clock::Set({utc, std::nullopt});
    const DateTime now = DateTime::Now();
    EXPECT_EQ(static_cast<uint64_t>(now.ToBinary()) & mask, static_cast<uint64_t>(utc)) << utc;
    const auto back = DateTime::FromBinary(now.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), now.Ticks());
    // Both passes have the same wall-clock ticks, so the Ticks check cannot tell them apart.
    // Storing the value again shows whether the instant survived.
    EXPECT_EQ(back->ToBinary(), now.ToBinary()) << "read back and stored again";
  }
  // A minute later on the first pass is still the first pass.
  const int64_t first = nf::Clock::TicksFromCivil({2026, 10, 25, 0, 30, 0, 0});
  nf::Clock::Set({first, std::nullopt});
  // Adding 60 seconds must give 00:31 UTC. Working the instant out again from the wall clock's
  // 02:31 would give the second pass, 01:31 UTC.
  EXPECT_EQ(static_cast<uint64_t>(DateTime::Now().AddSeconds(60).ToBinary()) & mask,
            static_cast<uint64_t>(first + 60 * nf::Clock::TicksPerSecond));
  // Both passes read 02:30 on the wall clock; a wall-clock time given without an instant is the
  // second pass, as the platform reads one.
  const DateTime wall(2026, 10, 25, 2, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(static_cast<uint64_t>(wall.ToBinary()) & mask,
            static_cast<uint64_t>(nf::Clock::TicksFromCivil({2026, 10, 25, 1, 30, 0, 0})));
  nf::Clock::Reset();
}

TEST_F(DateTimeTest, LocalTimesBeforeTheZonesOffsetWrapAndComeBack) {
  Zone("JST-9");
  const DateTime early(Hour, DateTimeKind::Local);  // 0001-01-01 01:00, before 09:00 UTC
  const uint64_t binary = static_cast<uint64_t>(early.ToBinary());
  // 01:00 minus nine hours is eight hours before tick zero. A negative count is stored modulo
  // 2^62, here as 2^62 minus eight hours of ticks, and reading must undo the wrap.
  EXPECT_EQ(binary & ~Bit63, Bit62 + static_cast<uint64_t>(Hour - 9 * Hour));
  EXPECT_EQ(DateTime::FromBinary(static_cast<int64_t>(binary))->Ticks(), Hour);
}

TEST_F(DateTimeTest, TicksOutsideTheCalendarAreRefused) {
  EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
  EXPECT_TRUE(DateTime::FromBinary(DateTime::MaxTicks));
  // This is the Utc mark with all 62 tick bits set, far beyond MaxTicks.
  EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>(Bit62 | (Bit62 - 1))));
}

TEST_F(DateTimeTest, ArithmeticInSeconds) {
  const DateTime t(2024, 2, 28, 23, 59, 30, DateTimeKind::Local);
  const DateTime later = t.AddSeconds(45.5);
  // 23:59:30 plus 45.5 seconds crosses midnight into the leap day at 00:00:15.5. The half second
  // is exact in binary, so comparing for equality is sound.
  EXPECT_EQ(later - t, 45.5);
  EXPECT_EQ(later.Kind(), DateTimeKind::Local);
  EXPECT_EQ(later, DateTime(2024, 2, 29, 0, 0, 15, DateTimeKind::Local).AddSeconds(0.5));
  EXPECT_LT(t, later);
}

}  // namespace
