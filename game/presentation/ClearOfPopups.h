#pragma once
// Keeps a widget of the HUD out of the popups' way: while any popup window is shown the widget
// is not drawn and lets touches through, so a window's close button never sits on a HUD button.
// A widget of play alone (the corner's settings button, the drag hint) also keeps out of the
// title overlay's way, which has its own. Whether the widget is active stays with the game logic
// that owns it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace nf {
class CanvasGroup;
class GameObject;
}  // namespace nf

// Marks the root of a popup window (a shade over the screen and what it frames).
class PopupWindow : public nf::Component {
 public:
  std::string TypeName() const override { return "PopupWindow"; }
};

// Marks the title overlay, shown at launch until play starts.
class TitleOverlay : public nf::Component {
 public:
  std::string TypeName() const override { return "TitleOverlay"; }
};

class ClearOfPopups : public nf::Component {
 public:
  // Also out of sight while the title overlay shows.
  bool playOnly = false;

  std::string TypeName() const override { return "ClearOfPopups"; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  // Its own group, so the alpha a tween gives the widget's first group is left alone.
  nf::CanvasGroup* group_ = nullptr;
  nf::Handle<nf::GameObject> title_;
};
