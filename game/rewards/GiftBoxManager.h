#pragma once
// The gift box cycle and its offers: from game level 3, entering the store finds a box on the
// street when one is due; walking onto it offers, at random, a guard or a speed-up for three
// minutes in exchange for a rewarded video. A running offer shows its icon and countdown, read
// on the device clock, and the next box is due 30 s after a box is taken, declined or missed,
// or after an offer ends.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"
#include "game/core/DateTime.h"
#include "game/core/SceneType.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf
class GiftBox;
class TheSecurity;

class GiftBoxManager : public nf::Behaviour {
 public:
  static constexpr const char* KeyOfferTime = "KEY_SO_PEC_SI_AL_OP_PHO";
  static constexpr int kFromLevel = 3;
  // Seconds a box waits on the street, and between a box's end and the next one being due.
  static constexpr float kBoxLife = 30.f;
  static constexpr float kNextGiftWait = 30.f;
  static constexpr float kIconStep = 0.2f;
  // Where the effect plays over the guard.
  static constexpr float kEffectHeight = 1.3f;
  static constexpr const char* IconSecurity = "pop_icon_security";
  static constexpr const char* IconSpeedUp = "pop_icon_xspeed";

  nf::Handle<GiftBox> giftBox;
  nf::Handle<nf::GameObject> giftPopupUI, policeGroup, speedUpGroup;
  nf::Handle<nf::Label> timeText;
  nf::Handle<nf::Sprite> offerIcon;
  // Kept alive: played forward to show, backward to hide.
  nf::TweenRef offerIconScale, timeGroupMoving;
  bool isCallSecurity = false;
  bool needShowGift = true;
  nf::Handle<TheSecurity> theSecurity;
  nf::Handle<nf::GameObject> showSecurityEffect;
  DateTime lastFeedTime;
  int32_t WaitingTime = 180;
  bool isWaitingDone = false;
  bool isStartOffer = false;

  // The box was opened.
  void ShowPopup();
  void OnButtonOKClicked();
  void OnClosePopupClicked();
  void CallbackSuccess(bool success);
  void CallNextGift();
  void StartOffer();

  // Seconds left of the running offer, whole.
  int64_t Remaining() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SwitchScene(SceneType scene);
  void ShowGift();
  void HideGift();
  void Close();
  void ShowOffer();
  void EndOffer();
  void PlayEffect(nf::Vec3 at);
  nf::Routine GiftExpiry();
  nf::Routine NextGift();

  bool listening_ = false;
  // A video was asked for and has not answered yet.
  bool waitingVideo_ = false;
};
