// The noodle bar: a warm kitchen seen over the work top, the customers across the counter, and
// the seven step groups of a bowl; set well apart from the outdoor areas and framed close.
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/bar/Brothery.h"
#include "game/flow/GameManager.h"
#include "scene/SceneContext.h"
#include "scene/bar/BarParts.h"
#include "scene/bar/BarSprites.h"
#include "scene/kit/SceneKit.h"

namespace {

const nf::Vec3 kBarCentre(100.f, 0.f, -100.f);
// The point of the work top in the middle of the view, and the view's tilt.
const nf::Vec3 kViewCentre(0.f, 0.f, 3.f);
constexpr float kViewTilt = 40.f;
constexpr float kViewDistance = 40.f;
constexpr float kViewSize = 9.6f;

}  // namespace

void BuildBarArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  RegisterBarSprites();
  RegisterBarTemplates();
  nf::GameObject& bar = s.CreateObject("Bar", &ctx.world);
  bar.transform().SetLocalPosition(kBarCentre);
  Brothery& brothery = bar.AddComponent<Brothery>();
  ctx.brothery = &brothery;

  nf::GameObject& scenery = s.CreateObject("BarScenery", &bar.transform());
  scenery.SetActive(false);
  ctx.gameManager.BarList.push_back(&scenery);
  nf::GameObject& screen = s.CreateObject("BarHud", &ctx.hud);
  nf::RectTransform::Of(screen).Stretch();
  screen.SetActive(false);
  ctx.gameManager.BarList.push_back(&screen);

  BarParts parts{s, brothery, ctx.gameManager, scenery.transform(), screen.transform()};
  BuildBarRoom(parts);
  BuildBarKitchen(parts);
  BuildBarScreens(parts);

  const float tilt = kViewTilt * 3.14159265f / 180.f;
  const nf::Vec3 forward(0.f, -std::sin(tilt), std::cos(tilt));
  ctx.framing[static_cast<size_t>(SceneType::Bar)] = {
      kBarCentre + kViewCentre - forward * kViewDistance,
      nf::Vec3(kViewTilt, 0, 0),
      kViewSize,
      Hex(0x4A2E22),
      {}};
}
