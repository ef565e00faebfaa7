/*
 * Adds wading to the shared farmer: his z against the water line decides the model's height, the
 * step sounds, the splashes and the rings. Two fields carry state between frames: AfterSteer
 * updates lastPosition and frameCountSE at its end, Running takes its sound rhythm from the count,
 * and OnTouchDown resets it.
 */
#include "game/characters/SeaPlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/timing/Tween.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/core/AreaContext.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr float kSplashTime = 0.6f;
}  // namespace

const FarmerRules& SeaPlayer::Rules() const {
  static const FarmerRules rules{SceneType::Sea,
                                 kReach,
                                 kWorkAhead,
                                 kWorkReach,
                                 {kMinX, kMaxX, kMinZ, kMaxZ},
                                 {FieldType::Rong, FieldType::Muc, FieldType::Tom, FieldType::Cua},
                                 false};
  return rules;
}

void SeaPlayer::DropZones(MainPlayer& stack) {
  stack.CheckSendToBarn(DistanceTo(centerOfZoneSendToBarn), FieldType::DefaultAll);
}

void SeaPlayer::BeforeSteer() {
  // Closes a share of the gap each frame: from 0.2 toward -0.5 at 0.02 s a frame, the first step
  // is a tenth, to 0.13.
  PosY = glm::mix(PosY, Wading() ? kWadingY : kDryY, nf::Time::deltaTime() * 5.f);
  if (Animator* model = animator.Get())
    model->transform().SetLocalPosition(nf::WithY(model->transform().localPosition(), PosY));
}

void SeaPlayer::OnTouchDown() {
  // So that the first step sounds at once.
  frameCountSE = Wading() ? 50 : 40;
}

// In the water two sounds alternate every 25 counts: 50 plays the first, 75 the second, 100 the
// first. The test for 50 must come before the one for 25, which would match it too.
void SeaPlayer::Running() {
  SetActive(footIdleEffect, false);
  if (!Wading()) {
    if (frameCountSE % 20 == 0) PlaySE(AudioName::SE_FOOT_FARM_R);
  } else if (frameCountSE % 50 == 0) {
    PlaySE(AudioName::SE_STEP_WATER_1);
  } else if (frameCountSE % 25 == 0) {
    PlaySE(AudioName::SE_STEP_WATER_2);
  }
}

void SeaPlayer::OnRelease() {
  if (Wading()) SetActive(footIdleEffect, true);
}

void SeaPlayer::AfterSteer() {
  const nf::Vec3 at = transform().position();
  if (nf::Touch::Held()) {
    if (at != lastPosition) {
      SetActive(footIdleEffect, false);
      if (Wading() && Every(10)) Splash();
    } else if (Wading()) {
      SetActive(footIdleEffect, true);
    }
  }
  // Kept up without a touch too, so a new touch is compared with the previous frame, not with
  // where the last one ended.
  lastPosition = at;
  ++frameCountSE;
}

void SeaPlayer::Splash() {
  AreaContext* ctx = AreaContext::Instance();
  if (!ctx || ctx->sceneType != SceneType::Sea) return;
  PlaySplash(scene(), footStepEffect, transform().position());
}

void SeaPlayer::PlaySplash(nf::Scene& scene, const std::string& effect, nf::Vec3 at) {
  nf::GameObject* splash = effect.empty() ? nullptr : scene.Instantiate(effect);
  if (!splash) return;
  splash->SetActive(true);
  splash->transform().SetPosition(at);
  // Read before shrinking, since the tween must end at the template's full size, not at 0.3 of it.
  const nf::Vec3 size = splash->transform().localScale();
  splash->transform().SetLocalScale(size * 0.3f);
  // A ripple of the sea's own mesh: it spreads and is gone (a mesh has no opacity to fade).
  const nf::Handle<nf::GameObject> played(splash);
  // The handle covers a splash destroyed before its tween ends.
  nf::Tween::Scale(*splash, size, kSplashTime)->OnComplete([played] {
    if (nf::GameObject* gone = played.Get()) gone->scene().Destroy(*gone);
  });
}
