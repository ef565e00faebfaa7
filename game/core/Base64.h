#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), as the saved records are written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Whitespace is skipped; any other character outside the alphabet, a bad length or misplaced
  // padding gives nothing.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);

  // Whole groups only: 3n bytes into the 4n characters at `out`...
  static void EncodeGroups(std::span<const uint8_t> bytes, char* out);
  // ...and the groups of four alphabet characters at the front of `text` into 3 bytes each at
  // `out`, up to the first group with any other character (padding, whitespace); returns the
  // number of characters decoded.
  static size_t DecodeGroups(std::string_view text, uint8_t* out);
};
