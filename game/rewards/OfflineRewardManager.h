#pragma once
// The welcome-back bonus: coming back to the game pays coins for the time away, as if the stalls
// had gone on selling, and lowers every store stock by the same number of units. The check runs
// once at launch, behind a short loading cover, and whenever the app comes back from the
// background after more than a minute; the time away is counted from the last moment the player
// was known to be playing, a time stamp on the device clock.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
}

class OfflineRewardManager : public nf::Behaviour {
 public:
  static constexpr const char* Key_Next_Reward_DateTime = "Key_next_date_reward";
  static constexpr float kCoverSeconds = 2.1f;
  static constexpr float kButtonDelay = 0.5f;
  // A resume pays only after this much time away; the launch after any.
  static constexpr double kResumeThreshold = 60.0;
  // Time away counts between these bounds, one unit per 5 whole seconds.
  static constexpr double kMinAway = 5.0, kMaxAway = 480.0;
  static constexpr int kSecondsPerUnit = 5;

  nf::Handle<nf::GameObject> Loading, content, buttonGet;
  nf::Handle<nf::Label> coinText;
  int32_t bonusCoin = 0;
  bool IsFirstOpenGame = true;
  bool NeedShowTutWhenOpenGame = true;

  void OnButtonGetClick();

  // Units of stock sold for `away` seconds (clamped): 1 to 96.
  static int Units(double away);
  static int32_t Bonus(int level, int units);
  // The bonus label's local x for a text of `length` characters, so that it sits centred.
  static float CenterCoinLabel(size_t length);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  nf::Routine LaunchCover();
  void CheckReward(double threshold);
  bool PopupOpen() const;
  void SaveNow();
  void HidePopup();

  // The stock units the offer on show will sell when it is taken.
  int units_ = 0;
};
