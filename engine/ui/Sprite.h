#pragma once
// A named sprite of the sprite library drawn over the widget's rect, tinted by its colour.
// Nine-slice sprites keep their corners when stretched. What is shown can be cut three ways,
// all at once if wanted:
//   fillAmount with a fill method — a progress fill growing from an edge, or a radial sweep;
//   arcDegrees — the ring material's "_Arc2": only an arc of that many degrees of the sprite,
//     swept like the radial fill (from radialOrigin, clockwise unless told otherwise);
//   cutoff — the storage bar material's "_Cutoff": only the left part, that fraction wide.
#include <string>

#include "engine/core/Tweenable.h"
#include "engine/ui/Graphic.h"

namespace nf {

class Sprite : public Graphic, public Fillable {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial };
  enum class Edge { Left, Right, Bottom, Top };

  std::string spriteName = "white";
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.f;
  Edge fillOrigin = Edge::Left;   // where horizontal and vertical fills grow from
  Edge radialOrigin = Edge::Top;  // where radial fills and arcs start
  bool clockwise = true;
  float arcDegrees = 360.f;
  float cutoff = 1.f;

  float GetFillAmount() const override { return fillAmount; }
  void SetFillAmount(float fill) override;

  // A button's pressed or disabled sprite; empty shows spriteName.
  void SetStateSprite(std::string name) { stateSprite_ = std::move(name); }
  const std::string& shownSprite() const {
    return stateSprite_.empty() ? spriteName : stateSprite_;
  }
  // Sizes the rect to the sprite's own size in canvas units.
  void SetNativeSize();

  void Emit(UiDrawContext& ctx) override;
  std::string TypeName() const override { return "Sprite"; }

 private:
  std::string stateSprite_;
};

}  // namespace nf
