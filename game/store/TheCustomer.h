#pragma once
// A walking guest: four queue at every stall and one sits at the bar. Its owner moves it; the
// customer wears one of 13 looks, plays the look's animations, carries a bowl and hides itself
// when told.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/SceneType.h"

class CustomerAnimator;
class TheCustomerBowl;

class TheCustomer : public nf::Behaviour {
 public:
  static constexpr int kFirstLook = 2;
  static constexpr int kLastLook = 14;
  static constexpr float kLookScale = 6.f;
  static constexpr float kLookHeight = 0.2f;
  // "Prefabs/STORE/skin_{0}" for look n.
  static std::string LookTemplate(int n);

  // Ignores area changes (bar guests).
  bool NeedKeepOnScene = false;
  // Gets its look from the bar later, through BarChangeModel.
  bool WaitingBrotheryCall = false;

  nf::Handle<CustomerAnimator> animator;
  nf::Handle<TheCustomerBowl> bowl;
  int myModelIndex = 2;
  std::string lastAnim;

  void SetAnim(const std::string& anim);
  // Walking animation for a move of `leght` seconds that starts after `delay`.
  void Walk(float leght, float delay);
  // As Walk, arriving eating with the bowl in hand.
  void WalkAndEat(float leght, float delay);
  // Leaves walking and disappears after `delay`; a pending walk ends without its last step.
  void GoOutAndHide(float delay);
  void Eating();
  void NotGood();
  void Good();
  void Perfect();
  // A new look: `forceIdx`, or any other than the current one when it is below 2.
  void BarChangeModel(int forceIdx);
  void SwitchScene(SceneType scene);

  // The look being worn, if any.
  nf::GameObject* look() const { return look_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  nf::Routine WalkRoutine(float leght, float delay, bool eatOnArrival);
  nf::Routine EatingRoutine();
  nf::Routine HideRoutine(float delay);
  void AttachLook(int n);
  void SetTrigger(const std::string& name);
  void ShowBowl(bool value);

  nf::Handle<nf::GameObject> look_;
  bool listening_ = false;
};
