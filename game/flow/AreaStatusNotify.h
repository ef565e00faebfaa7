#pragma once
// The notice shown over a locked area's button press: the area's name and the level that opens
// it. The farmer on screen stands still until OK is pressed.
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
}
class PlayerStore;

class AreaStatusNotify : public nf::Behaviour {
 public:
  nf::Handle<nf::Label> titleText, messageText;
  nf::Handle<PlayerStore> playerStore;

  void ShowRanchLock();
  void ShowSeaLock();
  // Bound to the notice's OK button.
  void OnButtonOKClicked();

 private:
  void ShowLock(const char* title, const char* message);
};
