// The ranch: pens of cows, pigs and chickens round a red barn, framed around the farmer's
// walking rectangle x -332..-295, z -120.5..-83.
#include "game/characters/RanchPlayer.h"
#include "game/flow/GameManager.h"
#include "scene/SceneContext.h"
#include "scene/kit/SceneKit.h"
#include "scene/storage/StorageScene.h"

namespace {
const nf::Vec3 kRanchCentre(-313.5f, 0.f, -101.75f);

// A pen of fence pieces, open on its near side for the farmer to walk in.
void Pen(nf::Scene& s, nf::Transform& parent, nf::Vec3 centre, int across, int deep) {
  const float step = 1.65f;
  const float halfW = across * step * 0.5f, halfD = deep * step * 0.5f;
  for (int i = 0; i < across; ++i) {
    const float x = centre.x - halfW + step * (i + 0.5f);
    Prop(s, "Fence", "fence", parent, nf::Vec3(x, 0, centre.z + halfD), 0, 1.5f);
    if (i != across / 2)
      Prop(s, "Fence", "fence", parent, nf::Vec3(x, 0, centre.z - halfD), 0, 1.5f);
  }
  for (int i = 0; i < deep; ++i) {
    const float z = centre.z - halfD + step * (i + 0.5f);
    Prop(s, "Fence", "fence", parent, nf::Vec3(centre.x - halfW, 0, z), 90, 1.5f);
    Prop(s, "Fence", "fence", parent, nf::Vec3(centre.x + halfW, 0, z), 90, 1.5f);
  }
}
}  // namespace

void BuildRanchArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& ranch = s.CreateObject("Ranch", &ctx.world);
  ranch.transform().localPosition = kRanchCentre;
  nf::Transform& root = ranch.transform();

  Slab(s, "RanchGround", root, nf::Vec3(0), nf::Vec3(90, 1, 90), Hex(0x9CCB62), true);

  nf::GameObject& scenery = s.CreateObject("RanchScenery", &root);
  scenery.SetActive(false);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.RanchList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(50, -30, 0), Hex(0xFFEBCB), 0.66f, Hex(0x80788A));

  // Four pens round the farmer's starting point, which the camera frames first.
  Slab(s, "Path", at, nf::Vec3(0, 0.02f, 2), nf::Vec3(40, 0.05f, 3.2f), Hex(0xD9B98A));
  Slab(s, "PathNorth", at, nf::Vec3(0, 0.02f, 10), nf::Vec3(2.8f, 0.05f, 13), Hex(0xD9B98A));
  Slab(s, "CowPasture", at, nf::Vec3(-5, 0.02f, 11), nf::Vec3(8, 0.05f, 6.6f), Hex(0x7FB94E));
  Slab(s, "PigMud", at, nf::Vec3(5, 0.02f, -6), nf::Vec3(8, 0.05f, 6.6f), Hex(0xA07A52));
  Slab(s, "HenYard", at, nf::Vec3(-5, 0.02f, -6), nf::Vec3(8, 0.05f, 6.6f), Hex(0xD8BC84));

  Pen(s, at, nf::Vec3(-5, 0, 11), 5, 4);
  Prop(s, "Cow", "cow", at, nf::Vec3(-6.5f, 0, 11.5f), 150, 1.5f);
  Prop(s, "Cow", "cow", at, nf::Vec3(-3, 0, 10), 230, 1.5f);
  Prop(s, "Trough", "trough", at, nf::Vec3(-5, 0, 13.3f), 0, 1.3f);

  Pen(s, at, nf::Vec3(5, 0, -6), 5, 4);
  Prop(s, "Pig", "pig", at, nf::Vec3(3.5f, 0, -6), 200, 1.5f);
  Prop(s, "Pig", "pig", at, nf::Vec3(6.5f, 0, -5), 120, 1.5f);
  Prop(s, "Trough", "trough", at, nf::Vec3(5, 0, -3.8f), 0, 1.3f);

  Pen(s, at, nf::Vec3(-5, 0, -6), 5, 4);
  const nf::Vec3 hens[] = {{-6.5f, 0, -5}, {-4, 0, -7}, {-3, 0, -4.5f}, {-6, 0, -7.5f}};
  float yaw = 20.f;
  for (const nf::Vec3& p : hens) Prop(s, "Chicken", "chicken", at, p, yaw += 95.f, 1.8f);

  Prop(s, "HayBale", "haybale", at, nf::Vec3(9.5f, 0, 9.5f), 80, 1.3f);
  Prop(s, "HayBale", "haybale", at, nf::Vec3(2.5f, 0, 8.5f), 10, 1.3f);
  Prop(s, "Crate", "crate", at, nf::Vec3(9.5f, 0, 6), 15, 1.5f);

  const nf::Vec3 trees[] = {{-12, 0, 22}, {-6, 0, 24},  {0, 0, 21},   {6, 0, 24},
                            {12, 0, 21},  {-12, 0, 4},  {-11, 0, -8}, {12, 0, 3},
                            {11, 0, -10}, {-9, 0, -15}, {9, 0, -16}};
  yaw = 0.f;
  for (const nf::Vec3& p : trees) Prop(s, "Tree", "tree", at, p, yaw += 53.f, 2.4f);
  Prop(s, "Rock", "rock", at, nf::Vec3(1, 0, -12), 0, 1.6f);
  Prop(s, "Bush", "bush", at, nf::Vec3(-9, 0, 17), 40, 1.6f);

  BuildRanchStorage(s, root, ctx.hud);

  nf::GameObject& farmer = Prop(s, "RanchPlayer", "farmer", root, nf::Vec3(0, 0, 2), 180, 1.7f);
  farmer.AddComponent<RanchPlayer>();

  ctx.framing[static_cast<size_t>(SceneType::Ranch)] = {
      kRanchCentre + nf::Vec3(0, 0, 3) + kCameraOffset, kCameraAngles, 14.5f, Hex(0xB7E3F0), {}};
}
