#pragma once
// Small builders the area and interface files share: props from the model library, ground with
// its volume, a sun, and widgets on the canvas.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

// A model placed under `parent`, turned by `yaw` degrees and scaled uniformly.
nf::GameObject& Prop(nf::Scene& s, const std::string& name, const std::string& model,
                     nf::Transform& parent, nf::Vec3 at, float yaw = 0.f, float scale = 1.f,
                     nf::Color tint = {});
// A flat slab whose top lies at y = 0 (local), tinted; tagged "Ground" with its volume when
// `walkable`.
nf::GameObject& Slab(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec3 centre,
                     nf::Vec3 size, nf::Color tint, bool walkable = false);
// The area's sun and ambient fill.
void Lighting(nf::Scene& s, nf::Transform& parent, nf::Vec3 sunEuler, nf::Color sun,
              float intensity, nf::Color ambient);
nf::Color Hex(uint32_t rgb);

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
