#pragma once
// The language the app speaks as a lower-case language code ("ja", "zh", "en", ...): the
// override, else the player's choice, else the device's system language.
#include <string>
#include <string_view>

namespace nf {

struct Language {
  // The override when one is set, else the system language: the first entry of LANGUAGE (unless
  // the locale is "C" or "POSIX", which gettext also ignores it for), then LC_ALL, LC_MESSAGES,
  // LANG, as gettext reads them. "en" when none is set or the locale is "C" / "POSIX".
  static std::string Current();
  // Set by the app's --lang (ja | zh | ...); a locale name ("ja_JP.UTF-8") is reduced to its
  // language. An empty string removes the override.
  static void Override(std::string_view lang);
  static bool HasOverride();
  // The player's own choice (the game's settings), which an override still wins over; an empty
  // string removes it.
  static void Prefer(std::string_view lang);
  // Whether the language was chosen, by an override or the player, rather than the system's.
  static bool IsChosen();
  // The language of one locale name: "ja_JP.UTF-8@x" -> "ja", "zh-Hans" -> "zh", "C" -> "en".
  static std::string FromLocaleName(std::string_view locale);
};

}  // namespace nf
