// The seaside: a strip of beach at the back and the shallows toward the camera, where the
// farmer wades below z -94.5 to the fields of the sea's catch; framed around his walking rectangle
// x -532..-495, z -120.5..-83.
#include "game/characters/SeaPlayer.h"
#include "game/flow/GameManager.h"
#include "game/presentation/VisibleWith.h"
#include "scene/SceneContext.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"
#include "scene/kit/SceneKit.h"
#include "scene/staff/StaffScene.h"
#include "scene/storage/StorageScene.h"

namespace {
const nf::Vec3 kSeaCentre(-513.5f, 0.f, -101.75f);
// Where the water begins, in the area's own coordinates (world z -94.5).
constexpr float kWaterLine = -94.5f - -101.75f;
}  // namespace

void BuildSeaArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& sea = s.CreateObject("Sea", &ctx.world);
  sea.transform().SetLocalPosition(kSeaCentre);
  nf::Transform& root = sea.transform();

  // The sea floor is the ground the farmer wades on; the water is a surface over it.
  nf::GameObject& ground =
      Slab(s, "SeaGround", root, nf::Vec3(0), nf::Vec3(90, 1, 90), Hex(0xE9D29A), true);

  nf::GameObject& scenery = s.CreateObject("SeaScenery", &root);
  ground.AddComponent<VisibleWith>(scenery);
  scenery.SetActive(false);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.SeaList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(55, -25, 0), Hex(0xFFF6E0), 0.68f, Hex(0x7E8AA0));

  // Lighter near the beach, darker out to sea, with a few lines of surf.
  const struct {
    float from, to;
    uint32_t colour;
  } bands[] = {
      {0.f, 6.f, 0x86E0E2}, {6.f, 16.f, 0x55C8D8}, {16.f, 30.f, 0x35AACB}, {30.f, 60.f, 0x2A8DBA}};
  for (const auto& b : bands)
    Slab(s, "Water", at, nf::Vec3(0, 0.08f, kWaterLine - (b.from + b.to) * 0.5f),
         nf::Vec3(90, 0.1f, b.to - b.from), Hex(b.colour));
  Slab(s, "Surf", at, nf::Vec3(0, 0.1f, kWaterLine - 0.3f), nf::Vec3(90, 0.1f, 0.6f),
       Hex(0xF2FCFC));
  const nf::Vec3 waves[] = {{-5, 0, -3}, {3, 0, -7}, {-2, 0, -13}, {6, 0, -1}, {-8, 0, -9}};
  for (const nf::Vec3& w : waves)
    Slab(s, "Wave", at, nf::Vec3(w.x, 0.1f, w.z), nf::Vec3(2.6f, 0.05f, 0.25f), Hex(0xC8F1F4));

  // The pier runs out between the fields; the boat is moored beyond them.
  Prop(s, "Pier", "pier", at, nf::Vec3(0, 0, kWaterLine - 4.5f), 0, 1.5f);
  Prop(s, "Boat", "boat", at, nf::Vec3(12, 0.3f, -18.f), 12, 1.5f);
  Prop(s, "Crate", "crate", at, nf::Vec3(0.5f, 0, 11.5f), 25, 1.5f);
  Prop(s, "Crate", "crate", at, nf::Vec3(1.4f, 0, 12.8f), -10, 1.5f);
  Prop(s, "Umbrella", "umbrella", at, nf::Vec3(-8, 0, 10.5f), 0, 1.5f);
  Prop(s, "Umbrella", "umbrella", at, nf::Vec3(6.5f, 0, 12.5f), 40, 1.5f, Hex(0xB8E0FF));
  const nf::Vec3 palms[] = {{-11, 0, 16}, {-9, 0, 20},  {3, 0, 19},
                            {16, 0, 21},  {-16, 0, 13}, {-13, 0, 9}};
  float yaw = 0.f;
  for (const nf::Vec3& p : palms) Prop(s, "Palm", "palm", at, p, yaw += 67.f, 2.f);
  Prop(s, "Rock", "rock", at, nf::Vec3(-17, 0, -17.f), 20, 2.f);
  Prop(s, "Rock", "rock", at, nf::Vec3(-3, 0, -19.f), 80, 1.6f);
  Prop(s, "Rock", "rock", at, nf::Vec3(9, 0, 9), 0, 1.4f);

  BuildSeaStorage(s, root, ctx.hud);

  BuildSeaFields(s, root);
  SeaPlayer& farmer = BuildSeaPlayer(s, root, nf::Vec3(0, 0, kWaterLine + 2.f));
  BuildSeaStaff(s, root);

  ctx.framing[static_cast<size_t>(SceneType::Sea)] = {farmer.transform().position() + kCameraOffset,
                                                      kCameraAngles, 14.5f, Hex(0x9FD8F5),
                                                      &farmer.gameObject()};
}

void WireSeaArea(SceneContext& ctx) {
  SeaPlayer* farmer = ctx.scene.FindObjectOfType<SeaPlayer>(true);
  nf::Transform* sea = ctx.world.Find("Sea");
  if (farmer && sea) WireFarmer(ctx, *farmer, *sea);
}
