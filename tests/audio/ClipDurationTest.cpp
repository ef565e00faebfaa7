/*
 * Builds small WAV and Ogg files byte by byte and checks the length in seconds that ClipDuration
 * reads from them, or the error text it returns instead. The helpers nest: Le writes numbers,
 * Chunk and Fmt use it for the parts, Riff wraps the parts into a file, and OggPage and VorbisId
 * do the same for Ogg. Of writes the bytes to a file in the fixture's temporary folder and times
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/ClipDuration.h"
#include "tests/audio/AudioFixture.h"

namespace nf {
namespace {

// Low byte first, as both formats store numbers: Le(88200, 4) gives the bytes 88 58 01 00 in hex.
std::string Le(uint64_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return s;
}

// The size is passed apart from the body so a header can claim more than is there. An odd body
// gets a zero byte that the size leaves out: "abc" is stored as size 3 and four bytes.
std::string Chunk(const std::string& id, const std::string& body, uint32_t size) {
  return id + Le(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// Stereo 16-bit at 22050 Hz: 4 bytes a frame.
std::string Fmt() {
  return Chunk("fmt ", Le(1, 2) + Le(2, 2) + Le(22050, 4) + Le(88200, 4) + Le(4, 2) + Le(16, 2),
               16);
}

std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// The packet's length goes into a single segment byte, so a packet must stay under 255 bytes. The
// checksum is left at zero.
std::string OggPage(uint8_t type, uint64_t granule, const std::string& packet) {
  return "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(type)) + Le(granule, 8) +
         Le(1, 4) + Le(0, 4) + Le(0, 4) + std::string(1, '\1') +
         std::string(1, static_cast<char>(packet.size())) + packet;
}

std::string VorbisId(uint32_t rate) {
  return std::string(1, '\1') + "vorbis" + Le(0, 4) + std::string(1, '\2') + Le(rate, 4) +
         std::string(14, '\0');
}

class ClipDurationTest : public AudioFixture {
 protected:
  std::variant<double, std::string> Of(const std::string& bytes) {
    auto file = root / "clip";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // file is read.
    std::ofstream(file, std::ios::binary) << bytes;
    return ClipDuration(file);
  }
};

TEST_F(ClipDurationTest, ReadsTheLengthFromTheHeader) {
  const std::string second(88200, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
  } cases[] = {
      {"plain", Riff(Fmt() + Chunk("data", second, 88200)), 1.0},
      {"odd chunk before the data is padded",
       Riff(Fmt() + Chunk("LIST", "abc", 3) + Chunk("data", second, 88200)), 1.0},
      {"streamed: open size runs to the end", Riff(Fmt() + Chunk("data", second, 0xffffffff)), 1.0},
      {"truncated data counts what is there",
       Riff(Fmt() + Chunk("data", second.substr(0, 44100), 88200)), 0.5},
      {"ogg vorbis: last granule over the rate",
       OggPage(2, 0, VorbisId(44100)) + OggPage(0, 22050, "x") + OggPage(4, 66150, "y"), 1.5},
  };
  for (const auto& c : cases) {
    auto d = Of(c.bytes);
    ASSERT_TRUE(std::holds_alternative<double>(d)) << c.what << ": " << std::get<std::string>(d);
    EXPECT_NEAR(std::get<double>(d), c.seconds, 1e-9) << c.what;
  }
}

TEST_F(ClipDurationTest, RejectsWhatItCannotTime) {
  const std::string cases[] = {
      "",
      "RIFF",
      Riff(Chunk("data", "abcd", 4)),                           // no fmt before the data
      Riff(Fmt()),                                              // no data
      Riff(Chunk("fmt ", "ab", 2) + Chunk("data", "abcd", 4)),  // short fmt
      OggPage(2, 0, "\1opus__" + std::string(20, '\0')),        // not vorbis
      OggPage(2, 0, VorbisId(0)) + OggPage(4, 100, "y"),        // no rate
      "ID3 an mp3 file",
  };
  for (const auto& bytes : cases) {
    EXPECT_TRUE(std::holds_alternative<std::string>(Of(bytes))) << bytes.size() << " bytes";
  }
  EXPECT_TRUE(std::holds_alternative<std::string>(ClipDuration(root / "missing.wav")));
}

}  // namespace
}  // namespace nf
