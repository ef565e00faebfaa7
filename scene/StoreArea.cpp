// The store street: a road, a tiled pavement, shophouses with awnings and paper lanterns,
// framed around the walker's rectangle x -67..-23.5, z -75.5..-41.
#include "game/flow/GameManager.h"
#include "game/presentation/VisibleWith.h"
#include "game/store/PlayerStore.h"
#include "scene/SceneContext.h"
#include "scene/kit/SceneKit.h"
#include "scene/store/Stalls.h"
#include "scene/store/StoreManagerScene.h"
#include "scene/store/Thieves.h"

namespace {
const nf::Vec3 kStoreCentre(-45.25f, 0.f, -58.25f);
const nf::Vec3 kStreetLookAhead(0.f, 0.f, -3.5f);
}  // namespace

void BuildStoreArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& store = s.CreateObject("Store", &ctx.world);
  store.transform().SetLocalPosition(kStoreCentre);
  nf::Transform& root = store.transform();

  nf::GameObject& ground =
      Slab(s, "StoreGround", root, nf::Vec3(0), nf::Vec3(100, 1, 90), Hex(0xE6D3B3), true);

  nf::GameObject& scenery = s.CreateObject("StoreScenery", &root);
  ground.AddComponent<VisibleWith>(scenery);
  scenery.SetActive(false);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.StoreList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(50, -40, 0), Hex(0xFFE8C8), 0.64f, Hex(0x857A8A));

  // The road runs across the near side; the stalls will stand on the pavement behind it.
  Slab(s, "Road", at, nf::Vec3(0, 0.02f, -9), nf::Vec3(100, 0.05f, 8), Hex(0x6E6A6E));
  for (int i = 0; i < 14; ++i)
    Slab(s, "RoadLine", at, nf::Vec3(-32.5f + i * 5.f, 0.05f, -9), nf::Vec3(2.4f, 0.03f, 0.35f),
         Hex(0xF3E9D2));
  Slab(s, "Kerb", at, nf::Vec3(0, 0.12f, -4.8f), nf::Vec3(100, 0.15f, 0.4f), Hex(0xBDB3A6));
  Slab(s, "Kerb", at, nf::Vec3(0, 0.12f, -13.2f), nf::Vec3(100, 0.15f, 0.4f), Hex(0xBDB3A6));
  for (int i = 0; i < 12; ++i)
    Slab(s, "PavingJoint", at, nf::Vec3(-27.5f + i * 5.f, 0.03f, 6), nf::Vec3(0.15f, 0.03f, 21),
         Hex(0xD4BF9C));
  for (int i = 0; i < 5; ++i)
    Slab(s, "PavingJoint", at, nf::Vec3(0, 0.03f, -3.f + i * 4.f), nf::Vec3(100, 0.03f, 0.15f),
         Hex(0xD4BF9C));

  const uint32_t fronts[] = {0xF1DDBA, 0xE9C9A4, 0xF4E6CF, 0xE3D0B0};
  for (int i = 0; i < 9; ++i)
    Prop(s, "Shophouse", "shophouse", at, nf::Vec3(-24.f + i * 6.f, 0, 19.5f), 0, 1.f,
         Hex(fronts[i % 4]));
  // The near lanterns line the road's far kerb: on the pavement the tipped camera saw them in
  // front of the counters and the queues.
  for (int i = 0; i < 8; ++i) {
    const float x = -21.f + i * 6.f;
    Prop(s, "Lantern", "lantern", at, nf::Vec3(x, 0, -14.f), 0, 1.4f);
    Prop(s, "Lantern", "lantern", at, nf::Vec3(x + 3.f, 0, 16.f), 0, 1.4f);
  }
  Shaded(s, Prop(s, "Tree", "tree", at, nf::Vec3(-10, 0, 15), 30, 2.2f), 1.3f);
  Shaded(s, Prop(s, "Tree", "tree", at, nf::Vec3(10, 0, 15), 100, 2.2f), 1.3f);
  Prop(s, "Bush", "bush", at, nf::Vec3(-8, 0, -16), 0, 1.6f);
  Prop(s, "Bush", "bush", at, nf::Vec3(7, 0, -17), 70, 1.6f);

  // The manager first: the stalls hand it their customer template and coin.
  BuildStoreManager(s, root, ctx.hud);
  BuildStalls(s, root, ctx.hud);
  BuildThieves(s, root, ctx.hud);
  nf::GameObject& walker = *s.Find("PlayerStore");
  ctx.playerStore = walker.GetComponent<PlayerStore>();
  if (nf::Transform* first = root.Find("TheStore[0]"))
    if (nf::Transform* second = root.Find("TheStore[1]"))
      if (nf::Transform* coins = first->Find("coinZone"))
        PointStoreTutorial(first->gameObject(), second->gameObject(), coins->gameObject());

  // A little wider than the farm's, and looking past the walker at the stalls ahead of him, so
  // that their fronts, counters and queues sit in the middle of the screen, clear of the HUD.
  ctx.framing[static_cast<size_t>(SceneType::Store)] = {
      walker.transform().position() + kCameraOffset + kStreetLookAhead, kCameraAngles, 16.f,
      Hex(0xF6D8B0), &walker};
}

void WireStoreArea(SceneContext& ctx) {
  if (!ctx.playerStore) return;
  if (nf::Transform* farmButton = ctx.hud.Find("ListButton[0]"))
    ctx.playerStore->farmButton = &farmButton->gameObject();
}
