#pragma once
// The one placeholder the game's texts and saved keys use: "{0}", filled with one argument.
//   FormatText("KEY_OF_STORE_{0}", "3")   // "KEY_OF_STORE_3"
#include <string>
#include <string_view>

// Every "{0}" of the format replaced by the argument.
inline std::string FormatText(std::string_view format, std::string_view arg) {
  std::string text;
  for (size_t i = 0; i < format.size();) {
    if (format.substr(i, 3) == "{0}") {
      text += arg;
      i += 3;
    } else {
      text += format[i++];
    }
  }
  return text;
}
