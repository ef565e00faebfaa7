#pragma once
// Text standing in the 3D world at its object's position and always facing the camera (the
// UI system is told the camera each frame). Sized in world units by the height of one line,
// scaled by the object's scale, and rasterised at the pixels it covers on screen, so it is as
// crisp as the interface. A sign's text shrinks to fit its board (the box), but never below
// the size a phone's reader can read. Drawn with the world triangles, depth-tested, so scenery
// in front hides it; the quad is tested a little nearer the camera than it stands, so the board
// it is written on (upright, where the quad leans back with the camera) never cuts its top off.
// World text lies under the whole interface.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tweenable.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/TextTexture.h"

namespace nf {

struct UiDrawContext;

class TextMesh : public Component, public Fadeable {
 public:
  std::string text;
  Color color;
  float lineHeight = 0.5f;  // world units
  // The board the text must stay on, in the units of lineHeight; zero: no limit.
  Vec2 box{0.f};
  Alignment anchor;  // the point of the text block that sits at the position
  HAlign lineAlignment = HAlign::Center;
  float outlineWidth = 0.f;  // fraction of the line height
  Color outlineColor{0.f, 0.f, 0.f, 1.f};
  std::string fontPath;  // empty: the UI system's default font

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = a; }

  // Adds a camera-facing quad to the context's (world) list; the context's pixelsPerUnit is the
  // window's pixels per world unit.
  void Emit(UiDrawContext& ctx, const Quat& cameraRotation);
  // At the last drawing: whether the text lay inside its box, and its line height in canvas units.
  bool fits() const { return fits_; }
  float screenLineHeight() const { return screenLineHeight_; }
  std::string TypeName() const override { return "TextMesh"; }

 protected:
  void OnDestroy() override;

 private:
  TextTexture texture_;
  // The fitted size, kept until what it depends on changes.
  struct FitKey {
    std::string text, fontPath;
    int full = -1, readable = 0;
    Vec2 room{0.f};
    float outline = 0.f;
    bool operator==(const FitKey&) const = default;
  };
  FitKey fitKey_;
  int fitPixels_ = 0;
  bool fits_ = true;
  float screenLineHeight_ = 0.f;
};

}  // namespace nf
