#include "engine/audio/ClipDuration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace nf {
namespace {

uint64_t ReadLe(std::span<const uint8_t> bytes, size_t at, size_t width) {
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= uint64_t{bytes[at + i]} << (8 * i);
  return v;
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return at + n <= bytes.size() && std::memcmp(bytes.data() + at, tag, n) == 0;
}

std::variant<double, std::string> WavDuration(std::span<const uint8_t> bytes) {
  uint64_t rate = 0, blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint64_t size = ReadLe(bytes, at + 4, 4);
    size_t body = at + 8;
    // Streamed writers leave the size open; the data then runs to the end of the file.
    uint64_t available = std::min<uint64_t>(size, bytes.size() - body);
    if (HasTag(bytes, at, "fmt ")) {
      if (available < 16) return std::string("short fmt chunk");
      rate = ReadLe(bytes, body + 4, 4);
      blockAlign = ReadLe(bytes, body + 12, 2);
    } else if (HasTag(bytes, at, "data")) {
      if (rate == 0 || blockAlign == 0) return std::string("no usable fmt chunk before the data");
      return static_cast<double>(available / blockAlign) / static_cast<double>(rate);
    }
    if (size > bytes.size() - body) break;
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::string("no data chunk");
}

std::variant<double, std::string> OggDuration(std::span<const uint8_t> bytes) {
  // The first page carries the Vorbis identification header: sample rate at packet offset 12.
  if (bytes.size() < 27) return std::string("short Ogg page");
  size_t packet = 27 + bytes[26];
  if (packet + 16 > bytes.size() || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis")) {
    return std::string("not Ogg Vorbis");
  }
  uint64_t rate = ReadLe(bytes, packet + 12, 4);
  if (rate == 0) return std::string("zero sample rate");
  // The last page's granule position is the number of samples in the stream.
  for (size_t at = bytes.size() - 27 + 1; at-- > 0;) {
    if (HasTag(bytes, at, "OggS")) {
      return static_cast<double>(ReadLe(bytes, at + 6, 8)) / static_cast<double>(rate);
    }
  }
  return std::string("no Ogg page");
}

}  // namespace

std::variant<double, std::string> ClipDuration(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot open");
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return WavDuration(bytes);
  if (HasTag(bytes, 0, "OggS")) return OggDuration(bytes);
  return std::string("neither WAVE nor Ogg");
}

}  // namespace nf
