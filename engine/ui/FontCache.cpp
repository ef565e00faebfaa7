/*
 * Hands out SDL_ttf faces that the cache owns and closes. Get looks a face up and, on a miss,
 * opens it from bytes that File loads and keeps.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace nf {

FontCache::FontCache() {
  initialised_ = TTF_Init() == 0;
  if (!initialised_) Log::Write(std::string("FontCache: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Faces have to close while SDL_ttf is still running, so this cannot wait for the member
  // destructors.
  fonts_.clear();
  if (initialised_) TTF_Quit();
}

void FontCache::Closer::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

TTF_Font* FontCache::Get(const std::string& path, int pixelSize, int outline) {
  // One failure bars the path at all sizes and outlines.
  if (!initialised_ || failed_.count(path)) return nullptr;
  // Clamped before the key is built, so sizes 256 and 300 share a face.
  const int size = std::clamp(pixelSize, 4, 256);
  const auto key = std::make_tuple(path, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::vector<char>* bytes = File(path);
  TTF_Font* f =
      bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                             size)
            : nullptr;
  if (!f) {
    failed_.insert(path);
    Log::Write("FontCache: cannot open font " + path + ": " +
               (bytes ? TTF_GetError() : "the file cannot be read"));
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(f));
  return f;
}

const std::vector<char>* FontCache::File(const std::string& path) {
  if (auto it = files_.find(path); it != files_.end()) return &it->second;
  // Opened at the end so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size <= 0) return nullptr;
  std::vector<char> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return nullptr;
  // Map entries do not move on insertion, so the pointer stays valid.
  return &files_.emplace(path, std::move(bytes)).first->second;
}

}  // namespace nf
