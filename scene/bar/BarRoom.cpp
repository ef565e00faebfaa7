// The room around the kitchen: the work top, the customers' counter, the wall with its menu
// boards and curtain, lanterns, and the helper at the far end.
#include "game/bar/Brothery.h"
#include "game/bar/CookAnimator.h"
#include "scene/bar/BarParts.h"
#include "scene/kit/SceneKit.h"

void BuildBarRoom(BarParts& parts) {
  nf::Scene& s = parts.scene;
  nf::Transform& at = parts.room;
  Lighting(s, at, nf::Vec3(55, -25, 0), Hex(0xFFE2B8), 0.62f, Hex(0x8A6E66));
  Prop(s, "workTop", "bar_worktop", at, nf::Vec3(0, 0, -4.f), 0.f, 1.f);
  // The customers' side of the counter, a step up from the work top.
  Prop(s, "Counter", "bar_counter", at, nf::Vec3(0, -1.5f, 7.5f), 0.f, 1.f);
  Slab(s, "BarFloor", at, nf::Vec3(0, -3.f, 14.f), nf::Vec3(30, 1, 12), Hex(0xB07A4C));
  Slab(s, "BackWall", at, nf::Vec3(0, 14.f, 19.f), nf::Vec3(30, 18, 0.4f), Hex(0xE9D2A8));
  Slab(s, "WallTrim", at, nf::Vec3(0, 0.4f, 18.7f), nf::Vec3(30, 3.4f, 0.3f), Hex(0x8C5E34));
  Slab(s, "Beam", at, nf::Vec3(0, 9.f, 18.6f), nf::Vec3(30, 0.6f, 0.5f), Hex(0x6E4A2C));
  for (float x : {-7.5f, 7.5f})
    Slab(s, "Pillar", at, nf::Vec3(x, 14.f, 18.5f), nf::Vec3(0.7f, 17, 0.6f), Hex(0x6E4A2C));
  const uint32_t boards[] = {0xFFF6E0, 0xFFE7B8, 0xFFF6E0, 0xFFE7B8};
  for (int i = 0; i < 4; ++i)
    Slab(s, "MenuBoard", at, nf::Vec3(-4.5f + i * 3.f, 7.6f, 18.7f), nf::Vec3(2.2f, 2.6f, 0.1f),
         Hex(boards[i]));
  Prop(s, "Noren", "noren", at, nf::Vec3(0, 8.9f, 18.4f), 0, 2.4f);
  for (float x : {-5.f, 5.f})
    Prop(s, "PaperLantern", "paperlantern", at, nf::Vec3(x, 5.5f, 15.5f), 0, 1.6f);
  // The helper at the far end, who shakes along with the cook.
  nf::GameObject& helper =
      Prop(s, "helper", "bar_cook_body", at, nf::Vec3(-6.2f, -2.6f, 13.f), -20.f, 0.9f);
  nf::GameObject& arm =
      Prop(s, "arm", "bar_cook_arm", helper.transform(), nf::Vec3(0.f, 2.2f, -0.3f));
  auto& anim = helper.AddComponent<CookAnimator>();
  anim.body = &arm;
  parts.bar.playerAnim2 = &anim;
}
