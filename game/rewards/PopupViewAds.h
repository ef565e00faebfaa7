#pragma once
// The bar pass: while the go-to-bar button is still waiting, a rewarded video lets the player
// into the bar at once. The farm farmer and the store walker stand still while it is open.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

class PopupViewAds : public nf::Behaviour {
 public:
  // The popup's visible content, hidden while the video plays.
  nf::Handle<nf::GameObject> mainChild;

  // The popup's buttons.
  void OnButtonViewAds();
  void OnButtonClosePopupClick();
  void CallbackSuccess(bool success);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Close();
  void LockWalkers(bool isLock);
};
