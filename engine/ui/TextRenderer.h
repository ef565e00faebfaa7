#pragma once
// Text layout and rasterising for labels and world text: line breaks at "\n", wrapping inside
// a width (Latin between words, Chinese and Japanese between any two characters, never before
// closing punctuation or small kana), and one RGBA picture of the whole block with optional
// shadow and outline.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextStyle.h"

namespace nf {

struct TextLayout {
  std::vector<std::string> lines;
  std::vector<int> widths;  // pixels, one per line
  int width = 0;
  int height = 0;
  int lineSkip = 0;
};

struct TextImage {
  Image image;
  Vec2 textSize;  // pixels of the text itself, without the padding for shadow and outline
  int padding = 0;
  std::vector<std::string> lines;
};

class TextRenderer {
 public:
  static std::vector<char32_t> CodePoints(std::string_view utf8);
  // Scripts written without spaces, where a line may break between characters.
  static bool IsCjk(char32_t c);
  // maxWidth <= 0: breaks only at "\n".
  static std::vector<std::string> Wrap(TTF_Font* font, std::string_view text, int maxWidth);
  // Nothing for empty text or a font that cannot be opened.
  static std::optional<TextLayout> Layout(FontCache& fonts, const TextStyle& style,
                                          std::string_view text, int maxWidth);
  static std::optional<TextImage> Render(FontCache& fonts, const TextStyle& style,
                                         std::string_view text, int maxWidth);
};

}  // namespace nf
