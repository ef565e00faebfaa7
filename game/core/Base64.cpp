/*
 * Converts between bytes and Base64 text in two stages each way: a fast loop takes the whole
 * groups, then Encode or Decode finishes what is left. Decode resumes at the exact character where
 * DecodeGroups stopped. Both directions rest on one alphabet, since the decode table is its
 * inverse, built at compile time.
 */
#include "game/core/Base64.h"

#include <array>

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  // Characters outside the alphabet stay negative, which the sign tests in Decode and DecodeGroups
  // rely on.
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto DecodeTable = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. Filling with "=" first
  // means the tail below writes only its sextets and the padding is already there.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  const size_t i = bytes.size() / 3 * 3;
  EncodeGroups(bytes.first(i), out.data());
  char* o = out.data() + i / 3 * 4;
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
    o[0] = Alphabet[(v >> 18) & 63];
    o[1] = Alphabet[(v >> 12) & 63];
    if (rest == 2) o[2] = Alphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<uint8_t> out(text.size() / 4 * 3);
  // Whole groups of four alphabet characters, the bulk of any stored text, at full speed...
  const size_t pos = DecodeGroups(text, out.data());
  out.resize(pos / 4 * 3);
  // ...and from the first that is not (padding, whitespace, a stray character) one by one.
  uint32_t group = 0;
  int count = 0;    // sextets in the current group
  int padding = 0;  // "=" seen; only more "=" may follow
  for (char c : text.substr(pos)) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // Padding needs two or three sextets before it and may only complete the group, so a third
      // "=" after two sextets fails.
      if (count < 2 || count + padding >= 4) return std::nullopt;
      ++padding;
      if (count + padding == 4) {
        // Two sextets hold 12 bits, of which the low 4 are dropped: "QQ==" gives 16 * 64 + 16 =
        // 1040, and 1040 >> 4 = 65. Three hold 18 bits and yield two bytes.
        out.push_back(static_cast<uint8_t>(group >> (count == 2 ? 4 : 10)));
        if (count == 3) out.push_back(static_cast<uint8_t>(group >> 2));
      }
      continue;
    }
    const int8_t v = DecodeTable[static_cast<uint8_t>(c)];
    if (v < 0 || padding > 0) return std::nullopt;
    group = (group << 6) | static_cast<uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<uint8_t>(group >> 16));
      out.push_back(static_cast<uint8_t>(group >> 8));
      out.push_back(static_cast<uint8_t>(group));
      group = 0;
      count = 0;
    }
  }
  // A completed group has reset count to 0; a padded one keeps it, so "QQ" without its padding
  // fails here.
  if (count != 0 && count + padding != 4) return std::nullopt;
  return out;
}

void Base64::EncodeGroups(std::span<const uint8_t> bytes, char* out) {
  for (size_t i = 0; i + 3 <= bytes.size(); i += 3, out += 4) {
    const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out[0] = Alphabet[(v >> 18) & 63];
    out[1] = Alphabet[(v >> 12) & 63];
    out[2] = Alphabet[(v >> 6) & 63];
    out[3] = Alphabet[v & 63];
  }
}

size_t Base64::DecodeGroups(std::string_view text, uint8_t* out) {
  size_t pos = 0;
  for (; pos + 4 <= text.size(); pos += 4, out += 3) {
    const int8_t a = DecodeTable[static_cast<uint8_t>(text[pos])];
    const int8_t b = DecodeTable[static_cast<uint8_t>(text[pos + 1])];
    const int8_t c = DecodeTable[static_cast<uint8_t>(text[pos + 2])];
    const int8_t d = DecodeTable[static_cast<uint8_t>(text[pos + 3])];
    // A single -1 makes the combined value negative, so one test covers all four.
    if ((a | b | c | d) < 0) break;
    const uint32_t group = (static_cast<uint32_t>(a) << 18) | (static_cast<uint32_t>(b) << 12) |
                           (static_cast<uint32_t>(c) << 6) | static_cast<uint32_t>(d);
    out[0] = static_cast<uint8_t>(group >> 16);
    out[1] = static_cast<uint8_t>(group >> 8);
    out[2] = static_cast<uint8_t>(group);
  }
  return pos;
}
