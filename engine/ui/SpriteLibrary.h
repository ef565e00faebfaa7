#pragma once
// Every named sprite of the interface, painted in code into RGBA so that the game needs no
// image files. A sprite is registered once with its size in canvas units, an optional
// nine-slice border (the corners keep their size when the sprite is stretched) and a painter:
//
//   SpriteLibrary::Register("btn_seed", 96, 96, [](Image& im) { ... }, 0);
//
// Painters draw in those units; the picture is made at Resolution pixels per unit.
#include <functional>
#include <string>

#include "engine/ui/Image.h"

namespace nf {

class SpriteLibrary {
 public:
  static constexpr float Resolution = 2.f;

  using Painter = std::function<void(Image&)>;
  struct Entry {
    float width = 0.f;
    float height = 0.f;
    float border = 0.f;
    Painter paint;
  };

  // Replaces any earlier sprite of the same name.
  static void Register(const std::string& name, float width, float height, Painter painter,
                       float border = 0.f);
  static bool Has(const std::string& name);
  // The registered entry, or the magenta placeholder for an unknown name.
  static const Entry& Find(const std::string& name);
  static Image Paint(const Entry& entry);
};

}  // namespace nf
