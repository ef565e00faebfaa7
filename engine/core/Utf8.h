#pragma once
// Text that came from outside (a saved value, a console line) may hold any bytes. Everything we
// print or log must stay valid UTF-8, so an invalid byte is shown as \xHH instead of being
// passed on (a JSON writer would throw on it, a terminal would show garbage).
#include <string>
#include <string_view>

namespace nf {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);
// The text with every byte that is not part of a well-formed sequence written as \xHH (and a
// backslash of the input left as it is). Valid text comes back unchanged.
std::string EscapeInvalidUtf8(std::string_view text);
// At most `limit` bytes of the escaped text, cut on a character boundary and marked with "...",
// for log lines that quote a value of any size.
std::string QuoteForLog(std::string_view text, size_t limit = 80);

}  // namespace nf
