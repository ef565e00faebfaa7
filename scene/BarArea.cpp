// The noodle bar: a warm room with the counter, stools, pots and the curtain over the door, set
// well apart from the outdoor areas and framed close.
#include "game/bar/Brothery.h"
#include "game/flow/GameManager.h"
#include "scene/SceneContext.h"
#include "scene/kit/SceneKit.h"

namespace {
const nf::Vec3 kBarCentre(100.f, 0.f, -100.f);
}  // namespace

void BuildBarArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& bar = s.CreateObject("Bar", &ctx.world);
  bar.transform().localPosition = kBarCentre;
  nf::Transform& root = bar.transform();
  ctx.brothery = &root.gameObject().AddComponent<Brothery>();

  nf::GameObject& scenery = s.CreateObject("BarScenery", &root);
  scenery.SetActive(false);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.BarList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(60, -20, 0), Hex(0xFFE2B8), 0.6f, Hex(0x8A6E66));

  Slab(s, "BarFloor", at, nf::Vec3(0), nf::Vec3(24, 1, 24), Hex(0xB07A4C), true);
  for (int i = 0; i < 8; ++i)
    Slab(s, "FloorBoard", at, nf::Vec3(-10.5f + i * 3.f, 0.01f, 0), nf::Vec3(0.08f, 0.02f, 24),
         Hex(0x8C5E34));
  Slab(s, "BackWall", at, nf::Vec3(0, 9, 6.5f), nf::Vec3(24, 9, 0.4f), Hex(0xE9D2A8));
  Slab(s, "WallTrim", at, nf::Vec3(0, 1.4f, 6.2f), nf::Vec3(24, 1.4f, 0.3f), Hex(0x8C5E34));
  Slab(s, "Beam", at, nf::Vec3(0, 7.4f, 6.1f), nf::Vec3(24, 0.5f, 0.5f), Hex(0x6E4A2C));
  for (float x : {-7.f, 7.f})
    Slab(s, "Pillar", at, nf::Vec3(x, 9, 6.0f), nf::Vec3(0.6f, 9, 0.6f), Hex(0x6E4A2C));
  Slab(s, "Shelf", at, nf::Vec3(-2.5f, 3.6f, 5.9f), nf::Vec3(7, 0.15f, 0.9f), Hex(0x6E4A2C));
  for (int i = 0; i < 5; ++i)
    Prop(s, "Bowl", "bowl", at, nf::Vec3(-5.f + i * 1.25f, 3.6f, 5.9f), 0, 1.f);
  const uint32_t boards[] = {0xFFF6E0, 0xFFE7B8, 0xFFF6E0};
  for (int i = 0; i < 3; ++i)
    Slab(s, "MenuBoard", at, nf::Vec3(-4.f + i * 2.f, 6.4f, 6.2f), nf::Vec3(1.4f, 1.8f, 0.1f),
         Hex(boards[i]));
  Prop(s, "Noren", "noren", at, nf::Vec3(4.5f, 6.6f, 6.1f), 0, 1.f);
  Slab(s, "Door", at, nf::Vec3(4.5f, 5.2f, 6.25f), nf::Vec3(3.6f, 5.2f, 0.1f), Hex(0x4A2E22));
  for (float x : {-6.f, -2.f, 2.f, 6.f})
    Prop(s, "PaperLantern", "paperlantern", at, nf::Vec3(x, 5.6f, 2.5f), 0, 1.2f);

  Prop(s, "Counter", "counter", at, nf::Vec3(0, 0, 1.2f), 0, 1.f);
  Prop(s, "Pot", "pot", at, nf::Vec3(-2.8f, 1.24f, 1.5f), 0, 1.2f);
  Prop(s, "Pot", "pot", at, nf::Vec3(-1.2f, 1.24f, 1.5f), 0, 1.2f);
  Prop(s, "Bowl", "bowl", at, nf::Vec3(1.2f, 1.24f, 1.0f), 0, 1.3f);
  Prop(s, "Crate", "crate", at, nf::Vec3(3, 1.24f, 1.4f), 10, 0.9f);
  for (int i = 0; i < 4; ++i)
    Prop(s, "Stool", "stool", at, nf::Vec3(-3.f + i * 2.f, 0, -1.2f), 0, 1.2f);

  ctx.framing[static_cast<size_t>(SceneType::Bar)] = {
      kBarCentre + nf::Vec3(0, 11.5f, -14.8f), nf::Vec3(30, 0, 0), 7.3f, Hex(0x4A2E22), {}};
}
