#pragma once
// Open fonts by file, pixel size and outline width. Opening a face is slow and each outline
// width needs its own glyph cache, so every combination is opened once and kept; each file is
// read once, and all its faces open from that copy in memory.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace nf {

class FontCache {
 public:
  // Chinese, kana and Latin in one face.
  static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr, with one log line per path, when the font cannot be opened.
  TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);

 private:
  struct Closer {
    void operator()(TTF_Font* f) const;
  };
  // The whole file, read on first use; nullptr when it cannot be read.
  const std::vector<char>* File(const std::string& path);

  // Declared before the fonts: faces read from these bytes until they close.
  std::map<std::string, std::vector<char>> files_;
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
  std::set<std::string> failed_;
  bool initialised_ = false;
};

}  // namespace nf
