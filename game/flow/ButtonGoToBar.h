#pragma once
// The cooking button: it sends the player to the noodle bar once 30 minutes have passed since
// the last visit, and shows the time left until then. The wait survives restarts of the app.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Tween.h"
#include "game/core/DateTime.h"
#include "game/presentation/ButtonAssistant.h"

namespace nf {
class Label;
}
class PopupViewAds;

class ButtonGoToBar : public ButtonAssistant {
 public:
  static constexpr const char* KeyBonusGame = "KEY_BONUS_GAME";

  // Seconds between two bar visits.
  int WaitingTime = 1800;
  DateTime lastFeedTime;
  bool isWaitingDone = false;
  nf::Handle<nf::GameObject> timeGroup;
  nf::Handle<nf::Label> timeText;
  // Played when the wait ends; kept alive to be played again.
  nf::TweenRef buttonAnim;
  nf::Handle<nf::GameObject> handTut, tutorialPop;
  nf::Handle<PopupViewAds> popupViewAds;

  void OnClick() override;
  void ResetFromBegining();

 protected:
  void Start() override;
  void Update() override;

 private:
  void LockWalkers(bool isLock);
};
