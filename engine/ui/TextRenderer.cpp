/*
 * Turns UTF-8 text into measured lines and then into one picture. Layout has Wrap split the text
 * into paragraphs, which Tokenise cuts into unbreakable pieces and WrapParagraph packs into lines
 * by measured width. Render starts from that same layout, adds padding for the effects and has
 * Stamp blend each line in, so the measured size and the drawn text agree. Fonts come from the
 * caller's FontCache.
 */
#include "engine/ui/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace nf {
namespace {

struct CodeUnit {
  char32_t cp;
  size_t bytes;
};

// One code point at the start of `s`; a malformed byte reads as U+FFFD and is skipped alone.
CodeUnit Decode(std::string_view s) {
  // Reads the first byte unchecked, so `s` must not be empty; the callers' loops ensure that. At
  // least one byte is consumed, so those loops always advance.
  const auto b0 = static_cast<unsigned char>(s[0]);
  const size_t n = b0 < 0x80           ? 1
                   : (b0 >> 5) == 0x6  ? 2
                   : (b0 >> 4) == 0xE  ? 3
                   : (b0 >> 3) == 0x1E ? 4
                                       : 0;
  if (n == 0 || n > s.size()) return {0xFFFD, 1};
  if (n == 1) return {b0, 1};
  // The mask keeps the lead byte's payload bits, and each further byte adds six: E3 81 82 gives 3,
  // then 0xC1, then 0x3042.
  char32_t cp = b0 & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >> 6) != 0x2) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, n};
}

// The ASCII marks matter after a CJK character; inside a Latin word they join anyway.
bool NoBreakBefore(char32_t c) {
  static const std::u32string chars =
      U"、。，．・：；？！）」』】〕〉》ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)%";
  return chars.find(c) != std::u32string::npos;
}

struct Token {
  std::string text;
  bool space = false;
};

// Splits a paragraph into pieces a line may break between. "ab 漢字。" gives "ab", " ", "漢" and "字。".
std::vector<Token> Tokenise(std::string_view para) {
  auto kind = [](char32_t c) {
    return c == U' ' || c == U'\t' ? 0 : TextRenderer::IsCjk(c) ? 1 : 2;
  };
  std::vector<Token> tokens;
  int lastKind = -1;
  for (size_t i = 0; i < para.size();) {
    const CodeUnit u = Decode(para.substr(i));
    const int k = kind(u.cp);
    // Spaces run together; a Latin word runs on; closing marks stay with what they close.
    const bool join =
        !tokens.empty() &&
        (k == 0 ? tokens.back().space
                : !tokens.back().space && (NoBreakBefore(u.cp) || (k == 2 && lastKind == 2)));
    if (join)
      tokens.back().text.append(para.substr(i, u.bytes));
    else
      tokens.push_back({std::string(para.substr(i, u.bytes)), k == 0});
    lastKind = k;
    i += u.bytes;
  }
  return tokens;
}

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Fills lines greedily and appends them to `out`. Spaces are held back until the next word
// arrives, so they vanish at the start of a paragraph, at a break and at the end.
void WrapParagraph(TTF_Font* font, std::string_view para, int maxWidth,
                   std::vector<std::string>& out) {
  std::string line, space;
  for (const Token& t : Tokenise(para)) {
    if (t.space) {
      if (!line.empty()) space += t.text;
      continue;
    }
    const std::string joined = line.empty() ? t.text : line + space + t.text;
    space.clear();
    if (maxWidth <= 0 || Width(font, joined) <= maxWidth) {
      line = joined;
      continue;
    }
    if (!line.empty()) {
      out.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is emptied before reuse.
      line.clear();
      if (Width(font, t.text) <= maxWidth) {
        line = t.text;
        continue;
      }
    }
    // A word wider than the whole line breaks between characters.
    for (size_t i = 0; i < t.text.size();) {
      const size_t n = Decode(std::string_view(t.text).substr(i)).bytes;
      const std::string next = line + t.text.substr(i, n);
      // An empty line accepts its first character whatever its width, so a very narrow maxWidth
      // still makes progress and adds no blank lines. The tail stays in `line` for the next word
      // to join.
      if (!line.empty() && Width(font, next) > maxWidth) {
        out.push_back(std::move(line));
        line = t.text.substr(i, n);
      } else {
        line = next;
      }
      i += n;
    }
  }
  // Pushed even when empty, so a blank paragraph keeps its row and Wrap returns at least one line.
  out.push_back(std::move(line));
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Composites one line's glyph coverage in `c` at (x, y).
void Stamp(Image& im, TTF_Font* font, const std::string& line, int x, int y, Color c) {
  if (line.empty()) return;
  // Rendered in white because only the alpha is read; the colour comes from `c`.
  Surface raw(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!raw) return;
  // This format puts alpha in the top eight bits of each pixel, which the shift below relies on.
  Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s) return;
  for (int j = 0; j < s->h; ++j) {
    // Rows are stepped by pitch, in bytes, since a surface may pad them beyond its width.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + j * s->pitch);
    for (int i = 0; i < s->w; ++i)
      if (const uint32_t a = row[i] >> 24) im.Blend(x + i, y + j, c, static_cast<float>(a) / 255.f);
  }
}

}  // namespace

std::vector<char32_t> TextRenderer::CodePoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const CodeUnit u = Decode(utf8.substr(i));
    out.push_back(u.cp);
    i += u.bytes;
  }
  return out;
}

bool TextRenderer::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // extension planes
}

// Searching for the byte "\n" cannot hit the middle of a character, as UTF-8 uses only bytes from
// 0x80 up in longer sequences. "a\n" gives two lines, the second empty.
std::vector<std::string> TextRenderer::Wrap(TTF_Font* font, std::string_view text, int maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    WrapParagraph(font, text.substr(start, end == std::string_view::npos ? end : end - start),
                  maxWidth, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::optional<TextLayout> TextRenderer::Layout(FontCache& fonts, const TextStyle& style,
                                               std::string_view text, int maxWidth) {
  TTF_Font* font = fonts.Get(style.fontPath, style.pixelSize);
  if (text.empty() || !font) return std::nullopt;
  TextLayout out;
  out.lines = Wrap(font, text, maxWidth);
  for (const auto& l : out.lines)
    out.width = std::max(out.width, out.widths.emplace_back(Width(font, l)));
  out.lineSkip =
      static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing));
  // The last line counts its full font height, not the skip: three lines with skip 20 and height
  // 24 make 64. The subtraction is sound because Wrap never returns an empty list.
  out.height = static_cast<int>(out.lines.size() - 1) * out.lineSkip + TTF_FontHeight(font);
  return out;
}

std::optional<TextImage> TextRenderer::Render(FontCache& fonts, const TextStyle& style,
                                              std::string_view text, int maxWidth) {
  std::optional<TextLayout> layout = Layout(fonts, style, text, maxWidth);
  if (!layout) return std::nullopt;
  TTF_Font* font = fonts.Get(style.fontPath, style.pixelSize);
  TTF_Font* outlined =
      style.outline > 0 ? fonts.Get(style.fontPath, style.pixelSize, style.outline) : nullptr;
  const bool shadow = style.shadowColor.a > 0.f && style.shadowOffset != Vec2(0.f);
  // The same padding goes on all four sides, whichever way the shadow falls: outline 2 with offset
  // (3, -1) gives 5.
  const int pad = style.outline +
                  (shadow ? static_cast<int>(std::ceil(std::max(std::abs(style.shadowOffset.x),
                                                                std::abs(style.shadowOffset.y))))
                          : 0);

  TextImage out{Image(layout->width + 2 * pad, layout->height + 2 * pad),
                Vec2(static_cast<float>(layout->width), static_cast<float>(layout->height)),
                pad,
                {}};
  // The glyphs are stamped opaque; the colour's alpha is left to whoever draws the picture, as
  // TextMesh does on its quad.
  Color fill = style.color;
  fill.a = 1.f;
  // Back to front: shadow, outline, then the glyphs themselves.
  for (size_t i = 0; i < layout->lines.size(); ++i) {
    const std::string& line = layout->lines[i];
    const float slack = static_cast<float>(layout->width - layout->widths[i]);
    const int x = pad + static_cast<int>(style.align == HAlign::Left     ? 0.f
                                         : style.align == HAlign::Center ? std::floor(slack * 0.5f)
                                                                         : slack);
    const int y = pad + static_cast<int>(i) * layout->lineSkip;
    if (shadow) {
      const int sx = x + static_cast<int>(std::lround(style.shadowOffset.x));
      const int sy = y + static_cast<int>(std::lround(style.shadowOffset.y));
      if (outlined)
        Stamp(out.image, outlined, line, sx - style.outline, sy - style.outline, style.shadowColor);
      else
        Stamp(out.image, font, line, sx, sy, style.shadowColor);
    }
    // The outlined glyphs reach `outline` pixels further on every side, so they start that much up
    // and left to sit centred behind the fill.
    if (outlined)
      Stamp(out.image, outlined, line, x - style.outline, y - style.outline, style.outlineColor);
    Stamp(out.image, font, line, x, y, fill);
  }
  out.lines = std::move(layout->lines);
  return out;
}

}  // namespace nf
