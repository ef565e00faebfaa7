/*
 * At() places an object whose Awake creates the pieces as children and draws a velocity and spin
 * for each; Update then moves them until the time is up and destroys the burst. Children and
 * pieces_ are matched by index, so both must keep their creation order.
 */
#include "game/presentation/Celebration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr std::array<uint32_t, 6> kColours = {0xFF5A4E, 0xFFD34D, 0x5BC0EB,
                                              0x7BD67A, 0xF58AC0, 0xFFFFFF};
// The scraps start small, open out, and shrink away over the last third.
constexpr float kScale = 2.4f;

}  // namespace

void Celebration::At(nf::Scene& scene, nf::Vec3 at) {
  nf::GameObject& burst = scene.CreateObject("Celebration");
  burst.transform().SetPosition(at + nf::Vec3(0.f, 0.5f, 0.f));
  burst.AddComponent<Celebration>();
}

void Celebration::Awake() {
  nf::RandomStream& random = nf::Random::Cosmetic();
  for (int i = 0; i < kPieces; ++i) {
    nf::GameObject& piece = scene().CreateObject("confetti", &transform());
    piece.AddComponent<nf::MeshRenderer>(
        "confetti", nf::Hex(kColours[static_cast<size_t>(i) % kColours.size()]));
    // Zero until Update sets the size, so no piece shows at full size before it has moved.
    piece.transform().SetLocalScale(nf::Vec3(0.f));
    // A direction in radians over the full circle; the sideways and upward speeds are drawn
    // separately.
    const float around = random.Range(0.f, 6.2832f);
    const float out = random.Range(2.f, 5.f);
    pieces_.push_back(
        {nf::Vec3(std::cos(around) * out, random.Range(6.f, 10.f), std::sin(around) * out),
         nf::Vec3(random.Range(-540.f, 540.f), random.Range(-540.f, 540.f),
                  random.Range(-540.f, 540.f))});
  }
}

void Celebration::Update() {
  const float dt = nf::Time::deltaTime();
  time_ += dt;
  if (time_ >= kSeconds) {
    scene().Destroy(gameObject());
    return;
  }
  const float left = kSeconds - time_;
  // The smallest of three ramps wins: growth over the first 0.125 s, full size, and shrinking over
  // the last 0.4 s. At 1.0 s, 0.2 s are left and the factor is 0.2 * 3 / 1.2 = 0.5.
  const float size = kScale * std::min({time_ * 8.f, 1.f, left * 3.f / kSeconds});
  const auto& children = transform().children();
  for (size_t i = 0; i < children.size() && i < pieces_.size(); ++i) {
    Piece& p = pieces_[i];
    // A piece thrown up at 8 stops rising after 8 / 16 = 0.5 s, about 2 units above its start.
    p.velocity.y += kGravity * dt;
    nf::Transform& t = *children[i];
    t.SetLocalPosition(t.localPosition() + p.velocity * dt);
    const nf::Vec3 turn = p.spin * dt;
    t.SetLocalRotation(t.localRotation() * nf::EulerDegrees(turn.x, turn.y, turn.z));
    t.SetLocalScale(nf::Vec3(size));
  }
}
