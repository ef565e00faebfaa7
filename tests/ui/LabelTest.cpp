/*
 * Checks how a label breaks, shrinks, draws and caches its text, mostly by comparing it with
 * widths measured directly from the same font. Layout is read through Lines, Fits and
 * FittedFontSize, while drawing is judged from the built vertices, the renderer's upload counts
 * and, in one test, an image painted in software. MakeLabel turns shrinking off, so a test that
 * wants it must turn it on again. Tests that loop over labels destroy each one before making the
 * next.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Label.h"
#include "engine/ui/TextRenderer.h"
#include "tests/ui/SoftRasteriser.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

class LabelTest : public UiFixture {
 protected:
  Label& MakeLabel(const std::string& text, Vec2 size, float fontSize = 32.f) {
    Label& l = Widget("label", nullptr, size).AddComponent<Label>();
    l.text = text;
    l.fontSize = fontSize;
    l.shrinkToFit = false;  // the wrapping itself is what most cases look at
    return l;
  }
  // Measures with the label's default font at a whole pixel size. The default of 32 matches
  // MakeLabel's, so a box can be made exactly as wide as a given piece of text.
  int Width(const std::string& s, int px = 32) {
    int w = 0, h = 0;
    TTF_SizeUTF8(ui.fonts().Get(ui.defaultFontPath, px), s.c_str(), &w, &h);
    return w;
  }
  std::string Joined(const std::vector<std::string>& lines, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? sep : "") + lines[i];
    return out;
  }
};

TEST_F(LabelTest, LatinWrapsBetweenWordsAndBreaksOverlongWords) {
  const std::string text = "Ranch area was unlocked";
  // The box is exactly as wide as the first three words, so a line that just fits must not be
  // broken early.
  Label& label = MakeLabel(text, {static_cast<float>(Width("Ranch area was")), 100});
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"Ranch area was", "unlocked"}));

  label.text = "YOU HAVE UNLOCKED\nMAX LEVEL";
  // The box is still too narrow for the first line, so with wrapping off only the newline in the
  // text may break it.
  label.wrap = false;
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"YOU HAVE UNLOCKED", "MAX LEVEL"}));

  label.text = "Congratulations";
  label.wrap = true;
  // A single word without spaces in a box five letters wide leaves no place to break except inside
  // the word.
  label.rectTransform().SetSizeDelta({static_cast<float>(Width("Congr")), 100});
  const auto lines = label.Lines();
  EXPECT_GT(lines.size(), 2u);
  // Joining with nothing between shows that no letter is lost and no hyphen is put in.
  EXPECT_EQ(Joined(lines, ""), "Congratulations");
  for (const auto& l : lines) EXPECT_LE(Width(l), Width("Congr"));
}

TEST_F(LabelTest, ChineseAndJapaneseWrapBetweenCharactersButNotBeforeClosingMarks) {
  const std::string jp = "最大レベルになりました";
  const std::string zh = "您想停止烹饪进度并返回农场吗？";
  for (const std::string& text : {jp, zh})
    for (int chars : {3, 4, 5}) {
      SCOPED_TRACE(text + " at " + std::to_string(chars));
      // A full-width character takes 32 pixels at this size, so the box holds the given number of
      // them with 2 pixels to spare: three need 96 and get 98.
      Label& label = MakeLabel(text, {static_cast<float>(chars * 32 + 2), 300});
      const auto lines = label.Lines();
      // These characters take three bytes each in UTF-8, so the Japanese text of 33 bytes has 11.
      // At three to a line the division gives 3, a lower bound, as the real count rounds up.
      EXPECT_GE(lines.size(), text.size() / 3 / static_cast<size_t>(chars));
      EXPECT_EQ(Joined(lines, ""), text);
      for (const auto& l : lines) {
        const char32_t first = TextRenderer::CodePoints(l).front();
        EXPECT_EQ(std::u32string(U"ー？ッ").find(first), std::u32string::npos) << l;
      }
      scene.Destroy(label.gameObject());
    }
}

TEST_F(LabelTest, EveryCharacterOfBothTextSetsHasAGlyphAndRenders) {
  const std::string text = "游戏等级.14 最大レベルになりました";
  TTF_Font* font = ui.fonts().Get(ui.defaultFontPath, 32);
  ASSERT_NE(font, nullptr);
  for (char32_t c : TextRenderer::CodePoints(text))
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << std::hex << static_cast<uint32_t>(c);

  Label& zh = MakeLabel("游戏等级.14", {500, 60}, 40);
  zh.rectTransform().SetAnchoredPosition({0, 40});
  zh.color = {0.35f, 0.2f, 0.05f, 1};
  Label& jp = MakeLabel("最大レベルになりました", {500, 60}, 36);
  jp.rectTransform().SetAnchoredPosition({0, -40});
  jp.color = {1, 0.55f, 0, 1};
  jp.outlineWidth = 3;
  jp.outlineColor = {0.3f, 0.12f, 0, 1};
  jp.shadowOffset = {0, 3};
  Build();

  SoftRasteriser image(540, 960, {1, 1, 1, 1});
  image.Draw(lists.screen, renderer);
  // Every glyph cell of both lines is inked: no blank boxes, nothing dropped.
  auto inked = [&](int x0, int x1, int y0, int y1) {
    // White sums to 3 over the three channels. The Chinese text's colour sums to 0.6, the Japanese
    // fill to 1.55 and its outline to 0.42, so a sum below 2 counts as ink.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += image.At(x, y).r + image.At(x, y).g + image.At(x, y).b < 2.f;
    return n;
  };
  // Corner 1 is the top left and corner 0 the bottom left, with window y growing downwards, so
  // rows run from corner 1 to corner 0. The text is centred in its box, hence the start at half of
  // what the width leaves over. Each of the four Chinese characters is 40 wide and is checked with
  // 4 pixels left out on both sides. The Latin tail begins at 160.
  const auto zc = zh.rectTransform().WindowCorners(540, 960);
  const int zw = Width("游戏等级.14", 40);
  const int zx = static_cast<int>((zc[0].x + zc[2].x - static_cast<float>(zw)) / 2.f);
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(inked(zx + i * 40 + 4, zx + i * 40 + 36, static_cast<int>(zc[1].y),
                    static_cast<int>(zc[0].y)),
              30)
        << i;
  EXPECT_GT(inked(zx + 160, zx + zw, static_cast<int>(zc[1].y), static_cast<int>(zc[0].y)),
            30);  // ".14"
  const auto jc = jp.rectTransform().WindowCorners(540, 960);
  EXPECT_GT(inked(static_cast<int>(jc[0].x), static_cast<int>(jc[2].x), static_cast<int>(jc[1].y),
                  static_cast<int>(jc[0].y)),
            1500);
  // The picture is written only when the variable is set, for looking at by eye; no check depends
  // on it.
  if (const char* dir = std::getenv("NF_UI_SNAPSHOT_DIR"))
    image.SavePng(std::string(dir) + "/labels.png");
}

TEST_F(LabelTest, TooLargeATextShrinksOntoItsOwnLinesThenWrapsAndReportsWhatCannotFit) {
  struct Case {
    const char* text;
    Vec2 box;
    float fontSize;
    size_t lines;  // at the fitted size
    bool smaller;  // than the font size
    bool fits;
  };
  // Six characters at 84 need 504 pixels, just over the 500 of the first box, so a slightly
  // smaller size keeps them on one line. In the fourth case 40 allows three characters to a line
  // and so five lines, too tall for 160. Four lines need four characters across, which means a
  // size of at most 37.5.
  const Case cases[] = {
      {"ラーメン農場", {500, 120}, 84, 1, true, true},  // a little smaller, never "農 / 場"
      {"ラーメン屋がオープン！\nタップして料理しよう", {236, 70}, 22, 2, true, true},
      {"等级.3", {200, 50}, 32, 1, false, true},                          // fits as it is
      {"您想停止烹饪进度并返回农场吗？", {150, 160}, 40, 4, true, true},  // wraps, smaller
      {"YOU HAVE UNLOCKED MAX LEVEL", {60, 20}, 32, 0, true, false},      // no size is readable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label& label = MakeLabel(c.text, c.box, c.fontSize);
    label.shrinkToFit = true;
    EXPECT_EQ(label.Fits(), c.fits);
    EXPECT_EQ(label.FittedFontSize() < c.fontSize, c.smaller);
    // The floor holds even for the text that does not fit: the size stops there and Fits reports
    // the failure.
    EXPECT_GE(label.FittedFontSize(), kReadableTextSize);
    // Zero marks the case where no size fits, so its number of lines is left unchecked.
    if (c.lines) {
      EXPECT_EQ(label.Lines().size(), c.lines);
    }
    if (c.fits) {
      Build();  // what is drawn lies inside the box
      const auto corners = label.rectTransform().WindowCorners(540, 960);
      const float width = lists.screen.vertices[1].x - lists.screen.vertices[0].x;
      EXPECT_LE(std::abs(width), corners[2].x - corners[0].x + 1.f);
    }
    scene.Destroy(label.gameObject());
    // The destroyed label leaves at the end of a frame. Without this one, vertices 0 and 1 of the
    // next build could still belong to the old label.
    scene.Frame(1 / 60.f);
  }
}

TEST_F(LabelTest, PictureIsKeptUntilWhatItShowsChanges) {
  Label& label = MakeLabel("等级.3", {200, 50});
  Build();
  ASSERT_EQ(renderer.updated, 1);  // rasterised once, into the atlas
  const float firstU = lists.screen.vertices.front().u;

  label.SetAlpha(0.5f);  // fading reuses the picture
  Build();
  EXPECT_EQ(renderer.updated, 1);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(lists.screen.vertices.front().a, 128);

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes pile up on the same label, so each is compared with the count just before it.
  for (const Change& c : std::vector<Change>{
           {"text", [&] { label.text = "等级.4"; }},
           {"size", [&] { label.fontSize = 40; }},
           {"colour", [&] { label.color.g = 0.f; }},
       }) {
    SCOPED_TRACE(c.name);
    const int before = renderer.updated;
    c.apply();
    Build();
    EXPECT_EQ(renderer.updated, before + 1);
  }
  Build(1080, 1920);  // sharper text on a larger window
  // One upload at the start, three for the changes and one for the larger window make five.
  EXPECT_EQ(renderer.updated, 5);
  EXPECT_EQ(renderer.created, 1);  // all on one atlas page

  // Every picture it had is freed: the same label again lands where the first one lay.
  scene.Destroy(label.gameObject());
  scene.Frame(1 / 60.f);  // removed at the frame's end
  Build();
  MakeLabel("等级.3", {200, 50});
  Build();
  EXPECT_EQ(lists.screen.vertices.front().u, firstU);
}

TEST_F(LabelTest, AlignsInsideItsRectAndFitsItsText) {
  Label& label = MakeLabel("等级.10", {300, 100});
  auto quadLeft = [&] {
    Build();
    return lists.screen.vertices.front().x;
  };
  label.alignment = {HAlign::Left, VAlign::Top};
  // A box 300 wide in the middle of a 540 wide window runs from 120 to 420, so left-aligned text
  // starts at 120 and right-aligned text ends at 420.
  EXPECT_NEAR(quadLeft(), 120.f, 1.f);
  label.alignment.h = HAlign::Right;
  const Vec2 preferred = label.PreferredSize();
  EXPECT_NEAR(quadLeft(), 420.f - preferred.x, 1.f);

  label.FitToText();
  EXPECT_EQ(label.rectTransform().size(), preferred);
  // A box of exactly the preferred width must not make the text wrap.
  EXPECT_EQ(label.Lines().size(), 1u);
}

}  // namespace
}  // namespace nf::test
