/*
 * Assembles scene objects from engine components, so that a caller places a prop, widget or price
 * spot with one call. Prop underlies the shadows, slabs and pads, while Widget and FlatWidget give
 * the rectangles that AddSprite and AddLabel then draw on. Solid and SolidFootprints are tied
 * together by Tag::Obstacle: the first lays tagged boxes, the second collects them as world
 * rectangles, so it sees only the solids made before it runs. The builders hand back references
 * for the caller to finish and show.
 */
#include "scene/kit/SceneKit.h"

#include <algorithm>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/Tag.h"
#include "game/presentation/PriceAboveWalker.h"
#include "game/tutorial/ArrowTUT.h"

nf::GameObject& Prop(nf::Scene& s, const std::string& name, const std::string& model,
                     nf::Transform& parent, nf::Vec3 at, float yaw, float scale, nf::Color tint) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(nf::EulerDegrees(0, yaw, 0));
  o.transform().SetLocalScale(nf::Vec3(scale));
  o.AddComponent<nf::MeshRenderer>(model, tint);
  return o;
}

nf::GameObject& Shaded(nf::Scene& s, nf::GameObject& prop, float diameter) {
  // The diameter goes in as the scale, on top of the prop's own: a diameter of 2 under a prop
  // scaled by 1.5 gives a blob 3 times the model's size. The lift of 0.03 keeps it out of the
  // ground's plane.
  Prop(s, "shadow", "shadow_blob", prop.transform(), nf::Vec3(0, 0.03f, 0), 0.f, diameter);
  return prop;
}

void Solid(nf::Scene& s, nf::GameObject& prop, nf::Vec2 footprint, float height, nf::Vec2 centre) {
  // Its own object, so the prop keeps its tag. A trigger: bodies (dropped coins, toppings) fall
  // as they did; only the walkers and the camera's fade read it. From a unit under the ground,
  // for a walker standing a little low.
  nf::GameObject& o = s.CreateObject("obstacle", &prop.transform());
  o.tag = Tag::Obstacle;
  // The box runs from y = -1 to y = height: with a height of 2 its centre is at 0.5 and its size
  // is 3, so it spans -1 to 2.
  o.AddComponent<nf::BoxCollider>(nf::Vec3(centre.x, (height - 1.f) * 0.5f, centre.y),
                                  nf::Vec3(footprint.x, height + 1.f, footprint.y))
      .SetTrigger(true);
}

nf::GameObject& Slab(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec3 centre,
                     nf::Vec3 size, nf::Color tint, bool walkable) {
  // The white "slab" model is a unit box standing on y = 0; scaling and tinting make every
  // patch of grass, soil, sand, road and floor.
  nf::GameObject& o =
      Prop(s, name, "slab", parent, centre - nf::Vec3(0, size.y, 0), 0.f, 1.f, tint);
  // Prop set a uniform scale of 1, so the real size has to follow it. Lowering the position by
  // size.y puts the top at centre.y: a slab 0.2 thick with centre.y at 0 starts at -0.2.
  o.transform().SetLocalScale(size);
  if (walkable) {
    o.tag = Tag::Ground;
    // Given in the model's own units, half a unit up because the model stands on y = 0; the
    // object's scale stretches it to the slab.
    o.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(1.f));
  }
  return o;
}

std::vector<Footprint> SolidFootprints(nf::GameObject& root) {
  std::vector<Footprint> footprints;
  for (const nf::BoxCollider* box : root.GetComponentsInChildren<nf::BoxCollider>(true)) {
    // Walkable slabs carry box colliders too, and counting them would wall off the ground itself.
    if (!box->gameObject().CompareTag(Tag::Obstacle)) continue;
    const nf::Vec3 half = box->LocalHalfExtents();
    // Starts inside out, so the first corner replaces all four limits.
    Footprint f{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    // Taking the corners through the transform allows for turn and scale, but the result stays
    // aligned to the world axes: a box 2 by 2 turned by 45 degrees gives a rectangle about 2.83 by
    // 2.83, larger than the box itself.
    for (float x : {-half.x, half.x})
      for (float z : {-half.z, half.z}) {
        const nf::Vec3 p = box->transform().TransformPoint(box->center + nf::Vec3(x, 0.f, z));
        f = {std::min(f.minX, p.x), std::max(f.maxX, p.x), std::min(f.minZ, p.z),
             std::max(f.maxZ, p.z)};
      }
    footprints.push_back(f);
  }
  return footprints;
}

void Lighting(nf::Scene& s, nf::Transform& parent, nf::Vec3 sunEuler, nf::Color sun,
              float intensity, nf::Color ambient) {
  nf::GameObject& light = s.CreateObject("Sun", &parent);
  light.transform().SetLocalRotation(nf::EulerDegrees(sunEuler.x, sunEuler.y, sunEuler.z));
  auto& l = light.AddComponent<nf::Light>();
  l.color = sun;
  l.intensity = intensity;
  s.CreateObject("RenderSettings", &parent).AddComponent<nf::RenderSettings>().ambientColor =
      ambient;
}

nf::GameObject& Widget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                       nf::Vec2 anchor, nf::Vec2 position, nf::Vec2 size) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  auto& rt = nf::RectTransform::Of(o);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return o;
}

nf::Sprite& AddSprite(nf::GameObject& obj, const std::string& spriteName, nf::Color tint) {
  auto& sprite = obj.AddComponent<nf::Sprite>();
  sprite.spriteName = spriteName;
  sprite.color = tint;
  return sprite;
}

nf::Label& AddLabel(nf::GameObject& obj, const std::string& text, float fontSize, nf::Color color,
                    float outline, nf::Color outlineColor) {
  auto& label = obj.AddComponent<nf::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.outlineWidth = outline;
  label.outlineColor = outlineColor;
  label.raycastTarget = false;
  return label;
}

nf::GameObject& Text(nf::Scene& s, const std::string& name, nf::Transform& parent,
                     nf::Vec2 position, nf::Vec2 size, const std::string& text, float fontSize,
                     nf::Color color, float outline, nf::Color outlineColor) {
  nf::GameObject& o = Widget(s, name, parent, nf::Vec2(0.5f), position, size);
  AddLabel(o, text, fontSize, color, outline, outlineColor);
  return o;
}

void TapHint(nf::GameObject& hint, nf::GameObject& target, float hold) {
  auto& marker = hint.AddComponent<nf::HintMarker>();
  marker.kind = nf::HintMarker::Kind::Tap;
  marker.target = &target;
  marker.hold = hold;
}

nf::GameObject& PointerArrow(nf::Scene& s, nf::GameObject& walker) {
  nf::GameObject& arrow = s.CreateObject("ArrowTut", &walker.transform());
  arrow.transform().SetLocalPosition(nf::Vec3(0, 0.05f, 0));
  auto& stripes = arrow.AddComponent<ArrowTUT>();
  stripes.arrow = &arrow.AddComponent<nf::MeshRenderer>("walker_arrow");
  arrow.AddComponent<nf::HintMarker>().from = &walker;
  arrow.SetActive(false);
  return arrow;
}

nf::GameObject& Hidden(nf::Scene& s, const std::string& name, nf::Transform& parent) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.SetActive(false);
  return o;
}

nf::GameObject& FlatWidget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                           nf::Vec3 at, nf::Vec2 size) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(nf::EulerDegrees(90, 0, 0));
  nf::RectTransform::Of(o).SetSizeDelta(size);
  return o;
}

PriceSpot BuildPriceSpot(nf::Scene& s, nf::Transform& parent, const PriceSpotStyle& style,
                         const std::function<void(nf::Transform& price)>& beforeLabel) {
  nf::GameObject& price = Hidden(s, "priceGroup", parent);
  nf::Transform& p = price.transform();
  if (style.outline) Prop(s, "outline", style.outline, p, nf::Vec3(0.f));
  Prop(s, "pad", style.pad, p, nf::Vec3(0.f));
  // Flat parts are stacked by small steps in y, the ring at 0.07 and the label at 0.09, so that
  // they do not flicker against each other.
  nf::Sprite& ring =
      AddSprite(FlatWidget(s, "circleFill", p, nf::Vec3(0, 0.07f, 0), nf::Vec2(style.ring)), "ring",
                Hex(0xFFD24A));
  nf::GameObject& coin = FlatWidget(s, style.coinName, p, style.coinAt, nf::Vec2(style.coin));
  AddSprite(coin, "coin");
  // An empty function is allowed and skipped. It runs while the group is still hidden, after the
  // coin and before the label, so the caller's widgets come earlier than the label among the
  // children.
  if (beforeLabel) beforeLabel(p);
  nf::GameObject& label = FlatWidget(s, "priceLabel", p, nf::Vec3(0, 0.09f, -0.2f), style.label);
  nf::Label& text = AddLabel(label, "", style.fontSize, Hex(0xFFFFFF), 0.06f, Hex(0x4A2C12));
  label.AddComponent<PriceAboveWalker>();

  nf::GameObject& lock = Hidden(s, "lockGroup", parent);
  // Without an outline the pad's model stands in, so the lock group has one greyed model either
  // way, named after the style field it came from.
  const char* spot = style.outline ? style.outline : style.pad;
  Prop(s, style.outline ? "outline" : "pad", spot, lock.transform(), nf::Vec3(0.f), 0.f, 1.f,
       Hex(0xB8B0A0));
  AddSprite(FlatWidget(s, "lock", lock.transform(), nf::Vec3(0, 0.08f, 0), nf::Vec2(style.lock)),
            "lock");
  return {price, ring, coin, text, lock};
}
