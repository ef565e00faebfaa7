/*
 * Resolves a language code from three sources in falling priority: a process-wide override, a
 * process-wide preference, then the environment, which is read afresh at each call that gets that
 * far. Override and Prefer reduce their text through FromLocaleName before storing it, so Current
 * returns it as it stands, and an empty stored string means unset.
 */
#include "engine/device/Language.h"

#include <cctype>
#include <cstdlib>

namespace nf {
namespace {

std::string& OverrideValue() {
  static std::string value;
  return value;
}

std::string& PreferredValue() {
  static std::string value;
  return value;
}

std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

// The prefix test catches "C.UTF-8", which would otherwise be reduced to the code "c".
bool IsCLocale(std::string_view v) { return v == "C" || v == "POSIX" || v.starts_with("C."); }

}  // namespace

std::string Language::FromLocaleName(std::string_view locale) {
  if (locale.empty() || IsCLocale(locale)) return "en";
  std::string code;
  for (char ch : locale) {
    if (ch == '_' || ch == '-' || ch == '.' || ch == '@' || ch == ':') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  // A name that starts with a separator, such as "_JP", leaves no code and falls back to "en".
  return code.empty() ? "en" : code;
}

std::string Language::Current() {
  if (!OverrideValue().empty()) return OverrideValue();
  if (!PreferredValue().empty()) return PreferredValue();
  std::string_view locale;
  // A variable set to an empty string counts as unset: LC_ALL="" with LANG="de_DE" gives "de_DE".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Env(name);
    if (!locale.empty()) break;
  }
  std::string_view list = Env("LANGUAGE");
  if (!IsCLocale(locale)) {
    // LANGUAGE is a priority list "ja:en_US:en"; its first non-empty entry wins.
    while (!list.empty()) {
      size_t colon = list.find(':');
      std::string_view first = list.substr(0, colon);
      if (!first.empty()) return FromLocaleName(first);
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  return FromLocaleName(locale);
}

void Language::Override(std::string_view lang) {
  OverrideValue() = lang.empty() ? std::string() : FromLocaleName(lang);
}

bool Language::HasOverride() { return !OverrideValue().empty(); }

void Language::Prefer(std::string_view lang) {
  PreferredValue() = lang.empty() ? std::string() : FromLocaleName(lang);
}

bool Language::IsChosen() { return HasOverride() || !PreferredValue().empty(); }

}  // namespace nf
