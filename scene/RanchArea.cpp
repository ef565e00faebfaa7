// The ranch: the animals' fields south of the path, the barn and the dairy factories along the
// north side and the cows at grass, framed around the farmer's walking rectangle x -332..-295,
// z -120.5..-83.
#include "game/characters/RanchPlayer.h"
#include "game/flow/GameManager.h"
#include "game/presentation/VisibleWith.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayPhoMai.h"
#include "scene/SceneContext.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"
#include "scene/kit/SceneKit.h"
#include "scene/staff/StaffScene.h"
#include "scene/storage/StorageScene.h"

namespace {
// The midpoint of the walking rectangle: (-332 - 295) / 2 = -313.5 and (-120.5 - 83) / 2 =
// -101.75. Positions below are local to it, so the farmer's range is 18.5 either way in x and
// 18.75 in z.
const nf::Vec3 kRanchCentre(-313.5f, 0.f, -101.75f);

// A pen of fence pieces, open on its near side for the farmer to walk in.
void Pen(nf::Scene& s, nf::Transform& parent, nf::Vec3 centre, int across, int deep) {
  // Spacing of the pieces, which sets the pen's size: 5 across and 4 deep give 8.25 by 6.6.
  const float step = 1.65f;
  const float halfW = across * step * 0.5f, halfD = deep * step * 0.5f;
  for (int i = 0; i < across; ++i) {
    // The added half puts each piece in the middle of its own step; 5 across stand at -3.3, -1.65,
    // 0, 1.65 and 3.3 from the centre.
    const float x = centre.x - halfW + step * (i + 0.5f);
    Prop(s, "Fence", "fence", parent, nf::Vec3(x, 0, centre.z + halfD), 0, 1.5f);
    // The skipped piece is the way in. With 5 across it is number 2, exactly the middle; an even
    // count puts the gap half a step to the right of the centre.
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
  ranch.transform().SetLocalPosition(kRanchCentre);
  nf::Transform& root = ranch.transform();

  nf::GameObject& ground =
      Slab(s, "RanchGround", root, nf::Vec3(0), nf::Vec3(90, 1, 90), Hex(0x9CCB62), true);

  // Scenery is a separate child so that it can be switched off alone. The storage, fields, farmer
  // and staff are built under the root instead and don't go inactive with it.
  nf::GameObject& scenery = s.CreateObject("RanchScenery", &root);
  ground.AddComponent<VisibleWith>(scenery);
  scenery.SetActive(false);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.RanchList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(50, -30, 0), Hex(0xFFEBCB), 0.66f, Hex(0x80788A));

  // The paths the farmer walks: east-west through the middle, north to the dairy factories.
  Slab(s, "Path", at, nf::Vec3(0, 0.02f, 2), nf::Vec3(40, 0.05f, 3.2f), Hex(0xD9B98A));
  // Runs from z 3.5 to 16.5, while the east-west path ends at 3.6, so the two overlap slightly and
  // leave no strip of grass between them.
  Slab(s, "PathNorth", at, nf::Vec3(0, 0.02f, 10), nf::Vec3(2.8f, 0.05f, 13), Hex(0xD9B98A));
  // The cows out at grass in the north-west corner, clear of the factories' pads.
  Slab(s, "CowPasture", at, nf::Vec3(-13, 0.02f, 12), nf::Vec3(8, 0.05f, 6.6f), Hex(0x7FB94E));
  Pen(s, at, nf::Vec3(-13, 0, 12), 5, 4);
  Prop(s, "Cow", "cow", at, nf::Vec3(-14.5f, 0, 12.5f), 150, 1.5f);
  Prop(s, "Cow", "cow", at, nf::Vec3(-11, 0, 11), 230, 1.5f);
  Prop(s, "Trough", "trough", at, nf::Vec3(-13, 0, 14.3f), 0, 1.3f);
  Prop(s, "HayBale", "haybale", at, nf::Vec3(-6.5f, 0, 8.5f), 80, 1.3f);
  Prop(s, "HayBale", "haybale", at, nf::Vec3(-17.5f, 0, 16), 10, 1.3f);
  Prop(s, "Crate", "crate", at, nf::Vec3(17, 0, 6), 15, 1.5f);

  const nf::Vec3 trees[] = {{-12, 0, 22}, {-6, 0, 24},   {0, 0, 21},   {6, 0, 24},
                            {12, 0, 21},  {-21, 0, 4},   {-21, 0, -8}, {21, 0, 3},
                            {21, 0, -10}, {-21, 0, -17}, {21, 0, -18}};
  // Raised by 53 degrees before each tree is placed, so the first stands at 53, the second at 106,
  // and no two of the eleven share a heading.
  float yaw = 0.f;
  for (const nf::Vec3& p : trees)
    Shaded(s, Prop(s, "Tree", "tree", at, p, yaw += 53.f, 2.4f), 1.3f);
  Prop(s, "Rock", "rock", at, nf::Vec3(0, 0, -21), 0, 1.6f);
  Prop(s, "Bush", "bush", at, nf::Vec3(-9, 0, 17), 40, 1.6f);

  BuildRanchStorage(s, root, ctx.hud);

  BuildRanchFields(s, root);
  RanchPlayer& farmer = BuildRanchPlayer(s, root, nf::Vec3(0, 0, 2));
  BuildRanchStaff(s, root);

  // Needs the farmer already placed, since the camera's position is his world position at the
  // start plus the shared offset. The last entry makes him the one the camera follows.
  ctx.framing[static_cast<size_t>(SceneType::Ranch)] = {
      farmer.transform().position() + kCameraOffset, kCameraAngles, 14.5f, Hex(0xB7E3F0),
      &farmer.gameObject()};
}

// Finds the area by the name BuildRanchArea gave it, so the two strings must stay alike. If the
// farmer or the area is absent, nothing is wired at all.
void WireRanchArea(SceneContext& ctx) {
  RanchPlayer* farmer = ctx.scene.FindObjectOfType<RanchPlayer>(true);
  nf::Transform* ranch = ctx.world.Find("Ranch");
  if (!farmer || !ranch) return;
  WireFarmer(ctx, *farmer, *ranch);
  farmer->centerOfZoneSendToNhaMayBo = Under(*ranch, "centerOfZoneSendToNhaMayBo");
  farmer->centerOfZoneSendToNhaMayPhoMai = Under(*ranch, "centerOfZoneSendToNhaMayPhoMai");
  // A factory that isn't found leaves the farmer's pointer as it was; the lookup result is tested
  // before its component is asked for.
  if (nf::GameObject* factory = Under(*ranch, "nhaMayBo"))
    farmer->nhaMayBo = factory->GetComponent<NhaMayBo>();
  if (nf::GameObject* factory = Under(*ranch, "nhaMayPhoMai"))
    farmer->nhaMayPhoMai = factory->GetComponent<NhaMayPhoMai>();
}
