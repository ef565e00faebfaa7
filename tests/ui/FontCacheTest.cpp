// Faces of one file at several sizes and outlines, and a font that cannot be read.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontCache.h"
#include "tests/support/TempDir.h"

namespace nf {
namespace {

TEST(FontCache, EveryCombinationOpensOnceAndRendersFromTheSameFile) {
  if (!std::filesystem::exists(FontCache::DefaultPath)) GTEST_SKIP() << "no CJK font installed";
  FontCache cache;
  TTF_Font* small = cache.Get(FontCache::DefaultPath, 20);
  TTF_Font* large = cache.Get(FontCache::DefaultPath, 40);
  TTF_Font* outlined = cache.Get(FontCache::DefaultPath, 20, 2);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(outlined, nullptr);
  EXPECT_NE(small, large);
  EXPECT_NE(small, outlined);
  EXPECT_EQ(cache.Get(FontCache::DefaultPath, 20), small);
  EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(small));
  // Both faces read glyphs from the one copy of the file: a Chinese text measures at each size.
  int wSmall = 0, wLarge = 0, h = 0;
  ASSERT_EQ(TTF_SizeUTF8(small, "拉面农场", &wSmall, &h), 0);
  ASSERT_EQ(TTF_SizeUTF8(large, "拉面农场", &wLarge, &h), 0);
  EXPECT_GT(wLarge, wSmall);
}

TEST(FontCache, AFileThatIsMissingOrNotAFontLogsOnceAndGivesNothing) {
  const nf::test::TempDir folder("nf-font");
  const std::string junk = folder / "not-a-font.ttf";
  std::ofstream(junk) << "plain text, not a face";
  for (const std::string& path : {std::string("/nonexistent/font.ttf"), junk}) {
    SCOPED_TRACE(path);
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    FontCache cache;
    EXPECT_EQ(cache.Get(path, 20), nullptr);
    EXPECT_EQ(cache.Get(path, 30), nullptr);
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot open font " + path), std::string::npos);
  }
}

}  // namespace
}  // namespace nf
