#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace nf {

FontCache::FontCache() {
  initialised_ = TTF_Init() == 0;
  if (!initialised_) Log::Write(std::string("FontCache: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
  fonts_.clear();
  if (initialised_) TTF_Quit();
}

void FontCache::Closer::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

TTF_Font* FontCache::Get(const std::string& path, int pixelSize, int outline) {
  if (!initialised_ || failed_.count(path)) return nullptr;
  const int size = std::clamp(pixelSize, 4, 256);
  const auto key = std::make_tuple(path, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    failed_.insert(path);
    Log::Write("FontCache: cannot open font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(f));
  return f;
}

}  // namespace nf
