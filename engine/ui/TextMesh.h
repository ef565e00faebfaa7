#pragma once
// Text standing in the 3D world at its object's position and always facing the camera (the
// UI system is told the camera's rotation each frame). Sized in world units by the height of
// one line, scaled by the object's scale; drawn with the world triangles, depth-tested, so
// scenery in front hides it.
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
  int resolution = 48;      // texture pixels per line
  Alignment anchor;         // the point of the text block that sits at the position
  HAlign lineAlignment = HAlign::Center;
  float outlineWidth = 0.f;  // fraction of the line height
  Color outlineColor{0.f, 0.f, 0.f, 1.f};
  std::string fontPath;  // empty: the UI system's default font

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = a; }

  // Adds a camera-facing quad to the context's (world) list.
  void Emit(UiDrawContext& ctx, const Quat& cameraRotation);
  std::string TypeName() const override { return "TextMesh"; }

 protected:
  void OnDestroy() override;

 private:
  TextTexture texture_;
};

}  // namespace nf
