#pragma once
// Small builders the area and interface files share: props from the model library, ground with
// its volume, a sun, widgets on the canvas and on the ground, and the price spot of what the
// farmer buys by standing on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/core/WalkRoute.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

// A model placed under `parent`, turned by `yaw` degrees and scaled uniformly.
nf::GameObject& Prop(nf::Scene& s, const std::string& name, const std::string& model,
                     nf::Transform& parent, nf::Vec3 at, float yaw = 0.f, float scale = 1.f,
                     nf::Color tint = {});
// Makes `prop` something the walkers go round, and that fades while one is behind it: a box
// `footprint` across seen from above, about `centre`, up to `height`, all in the prop's own units
// (it turns and scales with the prop).
void Solid(nf::Scene& s, nf::GameObject& prop, nf::Vec2 footprint, float height,
           nf::Vec2 centre = nf::Vec2(0.f));
// A soft round shadow on the ground under `prop`, `diameter` across in the prop's own units.
nf::GameObject& Shaded(nf::Scene& s, nf::GameObject& prop, float diameter);
// A flat slab whose top lies at y = 0 (local), tinted; tagged "Ground" with its volume when
// `walkable`.
nf::GameObject& Slab(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec3 centre,
                     nf::Vec3 size, nf::Color tint, bool walkable = false);
// The ground rectangles of every solid under `root`, in world x and z: what hired workers plan
// their way round (the farmer slides along the same walls).
std::vector<Footprint> SolidFootprints(nf::GameObject& root);
// The area's sun and ambient fill.
void Lighting(nf::Scene& s, nf::Transform& parent, nf::Vec3 sunEuler, nf::Color sun,
              float intensity, nf::Color ambient);
using nf::Hex;

// A widget anchored at one point of its parent.
nf::GameObject& Widget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                       nf::Vec2 anchor, nf::Vec2 position, nf::Vec2 size);
nf::Sprite& AddSprite(nf::GameObject& obj, const std::string& spriteName, nf::Color tint = {});
// Chunky outlined text that lets touches through to what lies beneath.
nf::Label& AddLabel(nf::GameObject& obj, const std::string& text, float fontSize,
                    nf::Color color = {}, float outline = 0.f, nf::Color outlineColor = {});
nf::GameObject& Text(nf::Scene& s, const std::string& name, nf::Transform& parent,
                     nf::Vec2 position, nf::Vec2 size, const std::string& text, float fontSize,
                     nf::Color color = {}, float outline = 0.f, nf::Color outlineColor = {});

// Marks `hint` as a tap hint on `target` (the hint itself for a popup's only way on), its finger
// held `hold` seconds: what a newcomer who follows the hints taps.
void TapHint(nf::GameObject& hint, nf::GameObject& target, float hold = 0.f);

// The tutorial's pointer arrow at the feet of `walker`, a walk hint from him, hidden until the
// walker points it at a target.
nf::GameObject& PointerArrow(nf::Scene& s, nf::GameObject& walker);

// An object made hidden, for the caller to show.
nf::GameObject& Hidden(nf::Scene& s, const std::string& name, nf::Transform& parent);
// A widget lying flat on the ground, its top toward +z (away from the camera).
nf::GameObject& FlatWidget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                           nf::Vec3 at, nf::Vec2 size);

// The two hidden looks of something bought by standing on it (a field, a stall): "priceGroup",
// a pad with the ring that empties as coins are paid, a coin and "priceLabel" with the price
// still to pay, which rises over the walker's head while he stands on the spot; and "lockGroup",
// the greyed spot with a lock, shown one level before it is sold.
struct PriceSpotStyle {
  // Drawn around the pad, and greyed as the lock's spot; without one the greyed pad is.
  const char* outline;
  const char* pad;
  float ring;
  const char* coinName;
  nf::Vec3 coinAt;
  float coin;
  nf::Vec2 label;
  float fontSize;
  float lock;
};
struct PriceSpot {
  nf::GameObject& priceGroup;
  nf::Sprite& circleFill;
  nf::GameObject& coin;
  nf::Label& priceLabel;
  nf::GameObject& lockGroup;
};
// `beforeLabel` adds the caller's own widgets to the price group under the label.
PriceSpot BuildPriceSpot(nf::Scene& s, nf::Transform& parent, const PriceSpotStyle& style,
                         const std::function<void(nf::Transform& price)>& beforeLabel = {});
