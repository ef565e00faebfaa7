/*
 * Handles how a guest looks while its owner moves it: a look prefab is attached as a child, and
 * the animator and bowl are found inside it. The walking, eating and leaving calls start routines
 * that only time animation changes and the final hiding, so their durations must match the owner's
 * moves. Awake dresses the guest and follows area changes, except where the two flags opt out.
 */
#include "game/store/TheCustomer.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/core/AreaContext.h"
#include "game/store/CustomerAnimator.h"
#include "game/store/TheCustomerBowl.h"

namespace {
// The walking animation stops a little before the owner's move ends.
constexpr float kWalkShare = 0.9f;
constexpr float kBarEatingSeconds = 3.f;
}  // namespace

std::string TheCustomer::LookTemplate(int n) { return "Prefabs/STORE/skin_" + std::to_string(n); }

void TheCustomer::Awake() {
  if (WaitingBrotheryCall) return;
  // The upper bound is exclusive, so the + 1 lets look 14 be drawn.
  myModelIndex = nf::Random::Range(kFirstLook, kLastLook + 1);
  AttachLook(myModelIndex);
  if (look_) bowl = look_->GetComponentInChildren<TheCustomerBowl>(true);
  if (NeedKeepOnScene) return;
  if (AreaContext* ctx = AreaContext::Instance()) {
    // Kept while hidden too: a customer brought back must wear the right visibility.
    ctx->OnSwitchScene.Subscribe(this, &TheCustomer::SwitchScene);
    listening_ = true;
    SwitchScene(ctx->sceneType);
  }
}

void TheCustomer::OnDestroy() {
  if (!listening_) return;
  if (AreaContext* ctx = AreaContext::InstanceIfAny())
    ctx->OnSwitchScene.Unsubscribe(this, &TheCustomer::SwitchScene);
}

void TheCustomer::SwitchScene(SceneType scene) {
  // Only the look is hidden. The guest's own active state stays untouched because the stall reads
  // it to tell who has left the queue.
  if (look_) look_->SetActive(scene == SceneType::Store);
}

void TheCustomer::AttachLook(int n) {
  nf::GameObject* obj = scene().Instantiate(LookTemplate(n), &transform());
  if (!obj) return;
  obj->transform().SetLocalPosition(nf::Vec3(0, kLookHeight, 0));
  obj->transform().SetLocalRotation(nf::Quat(1, 0, 0, 0));
  obj->transform().SetLocalScale(nf::Vec3(kLookScale));
  look_ = obj;
  animator = obj->GetComponentInChildren<CustomerAnimator>(true);
}

void TheCustomer::SetAnim(const std::string& anim) {
  lastAnim = anim;
  SetTrigger(anim);
}

void TheCustomer::SetTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void TheCustomer::ShowBowl(bool value) {
  if (bowl) bowl->gameObject().SetActive(value);
}

void TheCustomer::Walk(float leght, float delay) { StartRoutine(WalkRoutine(leght, delay, false)); }

void TheCustomer::WalkAndEat(float leght, float delay) {
  StartRoutine(WalkRoutine(leght, delay, true));
}

nf::Routine TheCustomer::WalkRoutine(float leght, float delay, bool eatOnArrival) {
  co_await nf::Wait(delay);
  SetAnim("walk");
  // For a move of 1 s the walk ends after 0.9 s.
  co_await nf::Wait(kWalkShare * leght);
  if (eatOnArrival) {
    SetAnim("eating");
    ShowBowl(true);
  } else {
    SetAnim("idle");
  }
}

void TheCustomer::GoOutAndHide(float delay) {
  ShowBowl(false);
  SetAnim("walk");
  // Has to precede StartRoutine, or the hiding routine would be stopped as well. It also keeps a
  // pending walk from switching to idle or eating on the way out.
  StopAllRoutines();
  StartRoutine(HideRoutine(delay));
}

nf::Routine TheCustomer::HideRoutine(float delay) {
  co_await nf::Wait(delay);
  gameObject().SetActive(false);
}

void TheCustomer::Eating() {
  // Sent as a bare trigger, so lastAnim keeps its old value until idle follows three seconds
  // later.
  SetTrigger("bar_eating");
  StartRoutine(EatingRoutine());
}

nf::Routine TheCustomer::EatingRoutine() {
  co_await nf::Wait(kBarEatingSeconds);
  SetAnim("idle");
}

void TheCustomer::NotGood() { SetTrigger("notgood"); }
void TheCustomer::Good() { SetTrigger("good"); }
void TheCustomer::Perfect() { SetTrigger("perfect"); }

void TheCustomer::BarChangeModel(int forceIdx) {
  // A copied list, so destroying the children does not disturb the loop.
  const std::vector<nf::Transform*> oldLooks = transform().children();
  for (nf::Transform* child : oldLooks) scene().Destroy(child->gameObject());
  int n = forceIdx;
  if (forceIdx < kFirstLook) {
    // Draws again until the look differs: a guest wearing 5 gets one of the other twelve.
    do {
      n = nf::Random::Range(kFirstLook, kLastLook + 1);
    } while (n == myModelIndex);
  }
  myModelIndex = n;
  AttachLook(n);
}
