#pragma once
// The noodle bar's controller, as far as entering and leaving the bar needs it: a visit starts,
// and the quit confirmation ends it and sends the player back. The cooking steps come later.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/Singleton.h"

namespace nf {
class Label;
}

class Brothery : public Singleton<Brothery> {
 public:
  nf::Handle<nf::GameObject> quitBarPopup;
  nf::Handle<nf::Label> quitBarPopupText;
  // The popup is open; the cooking steps ignore touches meanwhile.
  bool IsShowingQuitPopup = false;

  void UpdateOrder();
  void ShowQuitBarPopup();
  // The popup's confirm and cancel buttons.
  void OnButtonQuitBarClick();
  void OnButtonClosePopupClick();
  void CloseRamen();
};
