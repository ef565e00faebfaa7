#pragma once
// Keeps a corner widget of the HUD out of the popups' way: while any popup window is shown the
// widget is not drawn and lets touches through, so a window's close button never sits on a HUD
// button. Whether the widget is active stays with the game logic that owns it.
#include <string>

#include "engine/core/Component.h"

namespace nf {
class CanvasGroup;
}

// Marks the root of a popup window (a shade over the screen and what it frames).
class PopupWindow : public nf::Component {
 public:
  std::string TypeName() const override { return "PopupWindow"; }
};

class ClearOfPopups : public nf::Component {
 public:
  std::string TypeName() const override { return "ClearOfPopups"; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  nf::CanvasGroup* group_ = nullptr;
};
