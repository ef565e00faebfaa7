#include "game/bar/DecoreBottle.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/bar/Brothery.h"
#include "game/bar/DecorManager.h"
#include "game/bar/Step6.h"
#include "game/bar/ToMi.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr int kRightBottleScore = 7;
}  // namespace

std::string DecoreBottle::SprinkleTemplate(int bottleIndex) {
  return "Prefabs/Brothery/Sprinkle_" + std::to_string(bottleIndex);
}

void DecoreBottle::PickUp() {
  if (transform().localPosition().y < kRestingBelow) PlaySE(AudioName::SE_SELECT_VEGE);
  if (step6) step6->StopTutorial();
  for (auto& t : {tweenPosition, tweenRotation})
    if (t) t->PlayForward();
}

void DecoreBottle::Reverse() {
  for (auto& t : {tweenPosition, tweenRotation})
    if (t) t->PlayBackwards();
}

void DecoreBottle::ResetInit() {
  isUsing = false;
  for (auto& t : {tweenPosition, tweenRotation})
    if (t) t->Kill();
  nf::Transform& t = transform();
  t.SetLocalPosition(localpos);
  t.SetLocalRotation(nf::Quat(1, 0, 0, 0));
  const nf::Vec3 from = localpos, to = targetPos;
  tweenPosition =
      nf::Tween::Float(gameObject(), 0.f, 1.f, kRaiseSeconds,
                       [&t, from, to](float k) { t.SetLocalPosition(from + (to - from) * k); })
          ->SetEase(nf::Ease::OutBack)
          ->SetAutoKill(false);
  const nf::Quat tilted = nf::EulerDegrees(targetRoot.x, targetRoot.y, targetRoot.z);
  tweenRotation =
      nf::Tween::Float(gameObject(), 0.f, 1.f, kRaiseSeconds,
                       [&t, tilted](float k) {
                         t.SetLocalRotation(glm::slerp(nf::Quat(1, 0, 0, 0), tilted, k));
                       })
          ->SetEase(nf::Ease::OutBack)
          ->SetAutoKill(false);
  tweenPosition->Rewind();
  tweenRotation->Rewind();
}

nf::GameObject* DecoreBottle::StartDecor(nf::GameObject& bowl) {
  nf::GameObject* speck = nullptr;
  if (baseCube) speck = scene().Instantiate(sprinkleTemplate, nullptr);
  if (speck) {
    nf::Vec3 at = baseCube->transform().position();
    at.x += static_cast<float>(nf::Random::Cosmetic().Range(0, 9)) * 0.1f - 0.4f;
    speck->transform().SetPosition(at);
    speck->transform().SetLocalScale(
        nf::Vec3(nf::Random::Cosmetic().Range(0, 2) == 0 ? 0.08f : 0.13f));
    speck->transform().SetParent(&bowl.transform(), true);
    speck->SetActive(true);
    ToMi::Land(*speck);
  }
  if (!isUsing) {
    isUsing = true;
    Brothery* bar = Brothery::Instance();
    if (bar && decorManager) {
      if (bottleIndex == bar->DecorWantId + 1) {
        decorManager->DecorScore = kRightBottleScore;
        bar->DecorWantId = Brothery::kDecorUsed;
      } else if (decorManager->DecorScore <= kRightBottleScore - 1) {
        decorManager->DecorScore += 1;
      }
    }
  }
  return speck;
}
