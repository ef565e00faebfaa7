#include "game/bar/Step1.h"

#include "engine/timing/Tween.h"
#include "game/bar/BarLook.h"
#include "game/bar/Brothery.h"
#include "game/core/Define.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr int kTutorialStep = BarTutorialStep::Soup;
// Where the ladle pours: over the bowl.
const nf::Vec3 kOverBowl(0.25f, 4.f, 5.f);
}  // namespace

void Step1::OnEnable() {
  if (customerGroup) BarLook::PlaceUnder(*customerGroup, gameObject(), nf::Vec3(0.f), 1.f);
  // A first bowl begun again (the game was closed during it) points at the steps it had passed
  // as well: they come round again, and only the step the index holds moves it on.
  const bool guided = UserData::TutorialBarIndex >= kTutorialStep &&
                      UserData::TutorialBarIndex < BarTutorialStep::Finished;
  const int wanted = Brothery::Instance() ? Brothery::Instance()->SoupWantId : -1;
  for (size_t i = 0; i < HandTutorialList.size(); ++i)
    nf::SetActive(HandTutorialList[i], guided && static_cast<int>(i) == wanted);
}

void Step1::OnDisable() { Reset(); }

void Step1::Reset() {
  IsWorking = false;
  nf::SetActive(cayMuong, false);
  for (auto* soup : {nuocSupTrongTo.Get(), nuocSupTrongMuong.Get()})
    if (soup) soup->transform().SetLocalScale(nf::Vec3(0.f));
  for (auto& effect : nuocSupEffectList) nf::SetActive(effect, false);
}

void Step1::StartWorking(int supIndex, nf::Vec3 startPosition) {
  if (IsWorking) return;
  IsWorking = true;
  if (UserData::TutorialBarIndex == kTutorialStep) {
    UserData::TutorialBarIndex = kTutorialStep + 1;
    for (auto& hint : HandTutorialList) nf::SetActive(hint, false);
  }
  StartRoutine(Working(supIndex, startPosition));
}

nf::Routine Step1::Working(int s, nf::Vec3 start) {
  nf::GameObject* ladle = cayMuong.Get();
  if (!ladle) co_return;
  const nf::Color soup = Define::HexToColor(SupColor.at(static_cast<size_t>(s)));
  nf::Transform& t = ladle->transform();
  ladle->SetActive(true);
  t.SetLocalRotation(nf::EulerDegrees(-30.f, 0.f, 0.f));
  t.SetLocalPosition(nf::Vec3(start.x, 5.74f, start.z - 0.5f));
  co_await nf::Wait(0.1f);
  nf::Tween::RotateLocal(*ladle, nf::Quat(1, 0, 0, 0), 0.8f);
  nf::Tween::MoveLocal(*ladle, nf::Vec3(start.x, 4.f, start.z), 0.8f);
  co_await nf::Wait(0.2f);
  PlaySE(AudioName::SE_STEP_WATER_1);
  co_await nf::Wait(0.6f);
  const nf::Vec3 target = t.parent() ? t.parent()->TransformPoint(kOverBowl) : kOverBowl;
  nf::Tween::Jump(*ladle, target, s <= 1 ? 2.5f : 3.f, 1, 1.5f);
  if (nf::GameObject* inLadle = nuocSupTrongMuong.Get()) {
    BarLook::Tint(inLadle, soup);
    inLadle->transform().SetLocalScale(nf::Vec3(0.6f));
  }
  co_await nf::Wait(1.35f);
  nf::Tween::RotateLocal(*ladle, nf::EulerDegrees(-40.f, 0.f, 0.f), 0.8f);
  co_await nf::Wait(0.1f);
  if (s < static_cast<int>(nuocSupEffectList.size())) nf::SetActive(nuocSupEffectList[s], true);
  co_await nf::Wait(0.6f);
  PlaySE(AudioName::SE_MAOUDAMASHII_SE_SOUND12);
  BarLook::Tint(nuocSupTrongTo.Get(), soup);
  BarLook::Tint(nuocSupTrongTo_Step5.Get(), soup);
  if (nuocSupTrongTo) nf::Tween::Scale(*nuocSupTrongTo, nf::Vec3(0.9f), 1.2f);
  if (nuocSupTrongMuong) nf::Tween::Scale(*nuocSupTrongMuong, nf::Vec3(0.f), 1.2f);
  co_await nf::Wait(1.3f);
  ladle->SetActive(false);
  co_await nf::Wait(0.5f);
  if (Brothery* bar = Brothery::Instance()) bar->NextStep();
}
