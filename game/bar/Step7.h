#pragma once
// The serve step: the bowl goes over the counter, the customer eats it down in three stages,
// and the review opens.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

class DecorManager;
class FoodReview;
class TheCustomer;
class ToMi;

class Step7 : public nf::Behaviour {
 public:
  nf::Handle<nf::GameObject> buttonQuitBar;
  nf::Handle<DecorManager> decorManager;
  nf::Handle<nf::GameObject> customerGroup;
  nf::Handle<TheCustomer> theCustomer;
  nf::Handle<ToMi> tomiParrent;
  nf::Handle<FoodReview> foodReview;

 protected:
  void OnEnable() override;

 private:
  nf::Routine DelayToEat();
  nf::Routine DelayDestroyRamen();
};
