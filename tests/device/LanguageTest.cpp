/*
 * Checks how the language code is chosen: an override first, then the LANGUAGE list, LC_ALL,
 * LC_MESSAGES and LANG, with English when none decides. Locale names are cut down to their
 * language part on the way. The environment and the override are shared by the process, so the
 * fixture starts its tests without them.
 */
#include <gtest/gtest.h>

#include "engine/device/Language.h"
#include "tests/device/ScopedEnv.h"

namespace nf {
namespace {

using test::ScopedEnv;

// Every test starts with no language variables and no override.
class LanguageEnv : public ::testing::Test {
 protected:
  ScopedEnv language_{"LANGUAGE", nullptr};
  ScopedEnv lcAll_{"LC_ALL", nullptr};
  ScopedEnv lcMessages_{"LC_MESSAGES", nullptr};
  ScopedEnv lang_{"LANG", nullptr};
  // The override outlives the fixture object, so it is cleared before a test and again after it.
  void SetUp() override { Language::Override(""); }
  void TearDown() override { Language::Override(""); }
};

TEST_F(LanguageEnv, NothingSetIsEnglish) { EXPECT_EQ(Language::Current(), "en"); }

TEST_F(LanguageEnv, LangGivesTheLanguage) {
  lang_.Set("ja_JP.UTF-8");
  EXPECT_EQ(Language::Current(), "ja");
  lang_.Set("zh_CN.UTF-8");
  EXPECT_EQ(Language::Current(), "zh");
}

TEST_F(LanguageEnv, LcMessagesBeatsLangAndLcAllBeatsBoth) {
  lang_.Set("ja_JP.UTF-8");
  lcMessages_.Set("zh_TW.UTF-8");
  EXPECT_EQ(Language::Current(), "zh");
  lcAll_.Set("en_US.UTF-8");
  EXPECT_EQ(Language::Current(), "en");
}

// The first entry of the list beats LANG, and an empty first entry is passed over, so ":zh_CN"
// gives "zh".
TEST_F(LanguageEnv, LanguageListComesFirst) {
  lang_.Set("en_US.UTF-8");
  language_.Set("ja:en_US:en");
  EXPECT_EQ(Language::Current(), "ja");
  language_.Set(":zh_CN");
  EXPECT_EQ(Language::Current(), "zh");
  language_.Set("");
  EXPECT_EQ(Language::Current(), "en");
}

// A C or POSIX locale switches the list off, with or without an encoding after the name.
TEST_F(LanguageEnv, LanguageListIsIgnoredInTheCLocale) {
  language_.Set("ja");
  lcAll_.Set("C");
  EXPECT_EQ(Language::Current(), "en");
  lcAll_.Set("POSIX");
  EXPECT_EQ(Language::Current(), "en");
  lcAll_.Set("C.UTF-8");
  EXPECT_EQ(Language::Current(), "en");
}

TEST_F(LanguageEnv, OverrideWinsAndCanBeRemoved) {
  lang_.Set("zh_CN.UTF-8");
  Language::Override("ja");
  EXPECT_TRUE(Language::HasOverride());
  EXPECT_EQ(Language::Current(), "ja");
  // An override may be a full locale name and is reduced like the variables.
  Language::Override("ja_JP.UTF-8");
  EXPECT_EQ(Language::Current(), "ja");
  Language::Override("");
  EXPECT_FALSE(Language::HasOverride());
  // With the override gone, LANG decides again, as it was not changed meanwhile.
  EXPECT_EQ(Language::Current(), "zh");
}

// The name ends at the first underscore, hyphen or at sign, and capitals become small. A name with
// no language part, such as "_US", falls back to English.
TEST(LanguageFromLocaleName, ReducesALocaleToItsLanguage) {
  EXPECT_EQ(Language::FromLocaleName("ja_JP.UTF-8"), "ja");
  EXPECT_EQ(Language::FromLocaleName("ja"), "ja");
  EXPECT_EQ(Language::FromLocaleName("JA"), "ja");
  EXPECT_EQ(Language::FromLocaleName("zh-Hans"), "zh");
  EXPECT_EQ(Language::FromLocaleName("de_DE@euro"), "de");
  EXPECT_EQ(Language::FromLocaleName("sr@latin"), "sr");
  EXPECT_EQ(Language::FromLocaleName("C"), "en");
  EXPECT_EQ(Language::FromLocaleName("POSIX"), "en");
  EXPECT_EQ(Language::FromLocaleName(""), "en");
  EXPECT_EQ(Language::FromLocaleName("_US"), "en");
}

}  // namespace
}  // namespace nf
