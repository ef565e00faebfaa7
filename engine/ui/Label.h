#pragma once
// Text in the widget's rect: breaks at "\n", wraps inside the rect's width (Latin between words,
// Chinese and Japanese between characters), aligned horizontally and vertically, with an
// optional outline and drop shadow for the game's chunky look. The text is rasterised at the
// window's real pixel size and kept as a texture until what it shows changes; opacity is
// applied when drawn, so fades do not rasterise again.
//
// One text has to fit every language's box, so a text too large for its rect shrinks until it
// fits: first on its own lines (a little smaller reads better than a word split in two), then
// wrapped, never below the smallest size a phone's reader can read. A text that overflows even
// there is a layout fault, which Fits() reports.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/TextTexture.h"

namespace nf {

class UiSystem;

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 32.f;  // canvas units
  Alignment alignment;
  bool wrap = true;
  float lineSpacing = 1.f;
  std::string fontPath;      // empty: the UI system's default font
  float outlineWidth = 0.f;  // canvas units
  Color outlineColor{0.f, 0.f, 0.f, 1.f};
  Vec2 shadowOffset{0.f};  // canvas units, x right, y down
  Color shadowColor{0.f, 0.f, 0.f, 0.5f};
  bool shrinkToFit = true;
  float minFontSize = kReadableTextSize;  // canvas units

  // The size the text is drawn at in the current rect, canvas units.
  float FittedFontSize();
  // Whether the text, at its fitted size, lies inside the rect.
  bool Fits();

  // The lines the text falls into in the current rect, at the canvas's reference scale.
  std::vector<std::string> Lines();
  // The unwrapped text's size in canvas units.
  Vec2 PreferredSize();
  // Resizes the rect to the unwrapped text.
  void FitToText();

  void Emit(UiDrawContext& ctx) override;
  std::string TypeName() const override { return "Label"; }

 protected:
  void OnDestroy() override;

 private:
  struct Fit {
    int pixelSize = 0;
    int wrapWidth = 0;  // 0: breaks only at "\n"
    bool fits = false;
  };
  // The largest size at which the text fits the rect at this scale; kept until either changes.
  const Fit& FitAt(UiSystem& ui, float pixelsPerUnit);
  TextStyle StyleAt(const UiSystem& ui, float pixelsPerUnit) const;
  int WrapWidth(float pixelsPerUnit) const;

  TextTexture texture_;
  struct FitKey {
    std::string text, fontPath;
    float fontSize, minFontSize, lineSpacing, pixelsPerUnit;
    Vec2 box;
    bool wrap, shrink;
    bool operator==(const FitKey&) const = default;
  };
  FitKey fitKey_{};
  Fit fit_;
};

// For labels a scene may lack, or has destroyed meanwhile.
inline void SetText(const Handle<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace nf
