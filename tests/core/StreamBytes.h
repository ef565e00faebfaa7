#pragma once
// Builds expected MS-NRBF bytes field by field, as the format document lays records out.
#include <cstdint>
#include <string_view>
#include <vector>

struct StreamBytes {
  std::vector<uint8_t> bytes;

  StreamBytes& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBytes& I32(int32_t v) {
    for (int s = 0; s < 32; s += 8)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
    return *this;
  }
  // Length-prefixed string: 7-bit length groups, then UTF-8 bytes.
  StreamBytes& Str(std::string_view s) {
    size_t n = s.size();
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      bytes.push_back(n ? (b | 0x80) : b);
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  StreamBytes& Header(int32_t root = 1) { return U8(0x00).I32(root).I32(-1).I32(1).I32(0); }
  StreamBytes& Library(int32_t id, std::string_view name) { return U8(0x0C).I32(id).Str(name); }
  StreamBytes& End() { return U8(0x0B); }
  // The class record of a string-to-int dictionary that holds pairs: its four members and their
  // types, up to the member values.
  StreamBytes& PairDictionary(std::string_view dict, std::string_view comparer,
                              std::string_view pairArray) {
    U8(0x04).I32(1).Str(dict).I32(4);
    Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs");
    U8(0).U8(3).U8(0).U8(3);
    return U8(8).Str(comparer).U8(8).Str(pairArray);
  }
};
