#pragma once
// The notice over an area's button: the level that opens a locked area, or the news that a
// rise has just opened one, after which the level-up popup follows. The farmer on screen stands
// still until OK is pressed.
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
}

struct LocalText;

class AreaStatusNotify : public nf::Behaviour {
 public:
  nf::Handle<nf::Label> titleText, messageText;
  // The notice on screen announces an unlock, not a lock.
  bool isUnlockedRanchArea = false;
  bool isUnlockedSeaArea = false;

  void ShowRanchLock();
  void ShowSeaLock();
  void ShowRanchUnlocked();
  void ShowSeaUnlocked();
  // Bound to the notice's OK button.
  void OnButtonOKClicked();

 protected:
  void Start() override;

 private:
  void Show(const LocalText& title, const LocalText& message);
};
