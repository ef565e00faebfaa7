/*
 * Steps rigid bodies through whole scene frames and checks where they end up and how fast they
 * move. Each test builds on a wide ground box, adds coins or crates with bodies, runs a number of
 * fixed frames and compares the result with hand-computed motion or a loose bound. Gravity is
 * turned off where it would blur the quantity under test.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/VelocityZone.h"
#include "tests/physics/PhysicsFixture.h"

namespace nf {
namespace {

constexpr float kFrame = 1 / 60.f;

class Bodies : public PhysicsFixture {
 protected:
  // The ground is 1 thick and centred at -0.5, so its top is y = 0 and a resting body's height
  // equals its half size.
  void SetUp() override { Box("ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), "Ground"); }
  Rigidbody& Coin(Vec3 at, float radius = 0.25f) {
    return Sphere("coin", at, radius).AddComponent<Rigidbody>();
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so 0.25 s gives 15 frames even if the division
    // comes out slightly below 15.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) scene.Frame(kFrame);
  }
};

TEST_F(Bodies, ADroppedBodyFallsAndComesToRestOnTheGround) {
  Rigidbody& coin = Coin(Vec3(0, 5, 0));
  GameObject& crate = Box("crate", Vec3(5, 3, 0), Vec3(1.f));
  crate.transform().SetLocalRotation(EulerDegrees(0, 30, 0));
  auto& crateBody = crate.AddComponent<Rigidbody>();
  crateBody.mass = 5.f;

  Run(0.5f);
  EXPECT_LT(coin.transform().position().y, 4.f);
  EXPECT_LT(coin.velocity().y, -3.f);
  Run(3.f);
  EXPECT_NEAR(coin.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(glm::length(coin.velocity()), 0.f, 0.05f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  // Its volume went down with it.
  EXPECT_TRUE(world.OverlapSphere(Vec3(0, 5, 0), 1.f).empty());
  // The sphere spans y from -0.1 to 0.3 and so touches both; the ground comes first because SetUp
  // made it first.
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0, 0.1f, 0), 0.2f)), (Names{"ground", "coin"}));
}

TEST_F(Bodies, TimeScaleZeroStandsBodiesStill) {
  Rigidbody& coin = Coin(Vec3(0, 5, 0));
  Run(0.25f);
  const Vec3 position = coin.transform().position();
  const Vec3 velocity = coin.velocity();
  coin.AddForce(Vec3(600, 0, 0));  // waits for the next step, however long that takes

  scene.clock.timeScale = 0.f;
  Run(1.f);
  // Exact equality is intended: sixty frames at time scale zero may not shift the body even
  // slightly, nor use up the waiting force.
  EXPECT_EQ(coin.transform().position(), position);
  EXPECT_EQ(coin.velocity(), velocity);

  scene.clock.timeScale = 1.f;
  scene.Frame(kFrame);
  // One step of the saved-up force on a body of mass 1 gives 600 / 60 = 10 units per second.
  EXPECT_NEAR(coin.velocity().x, 600.f * kFrame, 1e-3f);
  EXPECT_LT(coin.transform().position().y, position.y);
}

TEST_F(Bodies, ForcesActForOneStepAndImpulsesAtOnce) {
  struct Case {
    ForceMode mode;
    float push;
    float expected;  // velocity after the push, and still after another frame
  };
  // Both pushes come to 1 unit per second: 120 / 2 / 60 for the force and 2 / 2 for the impulse.
  // The second frame would show 2 if the force were applied again.
  for (const Case& c : {Case{ForceMode::Force, 120.f, 120.f / 2.f * kFrame},
                        Case{ForceMode::Impulse, 2.f, 2.f / 2.f}}) {
    Rigidbody& body = Coin(Vec3(0, 10, 0));
    body.useGravity = false;
    body.mass = 2.f;
    body.AddForce(Vec3(0, 0, c.push), c.mode);
    scene.Frame(kFrame);
    EXPECT_NEAR(body.velocity().z, c.expected, 1e-4f);
    scene.Frame(kFrame);
    EXPECT_NEAR(body.velocity().z, c.expected, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 10.f, 1e-5f);
    // The next case puts its coin in the same spot, so this one has to be gone first.
    scene.Destroy(body.gameObject());
  }
}

TEST_F(Bodies, PausedBodyHoldsStillAndResumesWithItsVelocity) {
  Rigidbody& coin = Coin(Vec3(0, 5, 0));
  coin.SetVelocity(Vec3(2, 0, 0));
  Run(0.25f);
  const Vec3 saved = coin.velocity();
  const Vec3 position = coin.transform().position();

  coin.isKinematic = true;
  Run(0.5f);
  EXPECT_EQ(coin.transform().position(), position);

  coin.isKinematic = false;
  // The velocity is put back by hand, so the test does not rely on the body keeping it while
  // kinematic.
  coin.SetVelocity(saved);
  scene.Frame(kFrame);
  EXPECT_NEAR(coin.velocity().x, saved.x, 1e-4f);
  // Exactly one step of gravity is added, which shows that none piled up during the pause.
  EXPECT_NEAR(coin.velocity().y, saved.y + PhysicsWorld::kGravity * kFrame, 1e-3f);
  EXPECT_NEAR(coin.transform().position().x, position.x + saved.x * kFrame, 1e-3f);
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushesOthers) {
  Rigidbody& coin = Coin(Vec3(0, 0.25f, 0));
  GameObject& pusher = Box("pusher", Vec3(-3, 0.5f, 0), Vec3(1, 1, 4));
  auto& pusherBody = pusher.AddComponent<Rigidbody>();
  pusherBody.isKinematic = true;
  Run(0.2f);
  // Sixty steps of 0.05 carry the pusher from x = -3 to 0. Its front face then stands at 0.5,
  // which leaves the coin's centre at about 0.75 or beyond.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().SetLocalPosition(nf::WithX(pusher.transform().localPosition(),
                                                  pusher.transform().localPosition().x + 0.05f));
    scene.Frame(kFrame);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.f, 1e-4f);  // never moved by physics
  EXPECT_GT(coin.transform().position().x, 0.7f);
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
  Rigidbody& coin = Coin(Vec3(0, 5, 0));
  coin.useGravity = false;
  coin.SetVelocity(Vec3(1, 0, 0));
  Run(0.5f);
  coin.transform().SetLocalPosition(Vec3(10, 3, 0));
  scene.Frame(kFrame);
  // The body keeps its velocity of 1 through the jump, so a single frame adds 1/60 to the new x.
  EXPECT_NEAR(coin.transform().position().x, 10.f + kFrame, 1e-4f);
  EXPECT_NEAR(coin.transform().position().y, 3.f, 1e-4f);
}

TEST_F(Bodies, AVelocityZoneDrivesTheBodiesInsideIt) {
  GameObject& zone = Box("zone", Vec3(0, 2, 0), Vec3(6, 2, 6));
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  // The zone covers x and z from -3 to 3 and y from 1 to 3; the second coin, at z = 10, is well
  // outside.
  zone.AddComponent<VelocityZone>(Vec3(3, 0, 0));
  Rigidbody& inside = Coin(Vec3(0, 2, 0));
  inside.useGravity = false;
  Rigidbody& outside = Coin(Vec3(0, 2, 10));
  outside.useGravity = false;

  Run(0.5f);
  EXPECT_NEAR(inside.velocity().x, 3.f, 1e-3f);
  // Half a second at 3 units per second is about 1.5, and 1.2 leaves slack for getting up to
  // speed.
  EXPECT_GT(inside.transform().position().x, 1.2f);
  EXPECT_EQ(outside.velocity(), Vec3(0.f));
  // Out of the zone, the body keeps the velocity it last had.
  Run(1.f);
  // Past 3.25 even the coin's rear edge has left the zone, so the velocity checked next is no
  // longer being set by it.
  EXPECT_GT(inside.transform().position().x, 3.5f);
  EXPECT_NEAR(inside.velocity().x, 3.f, 1e-3f);
  // A trigger is no floor: a body driven down through the zone lands on the ground below.
  Rigidbody& dropped = Coin(Vec3(-2, 6, -2));
  // Changed on the live component; the first coin is already outside, so only the dropped one
  // meets the new velocity.
  zone.GetComponent<VelocityZone>()->velocity = Vec3(0, -3, 0);
  Run(2.f);
  EXPECT_NEAR(dropped.transform().position().y, 0.25f, 0.02f);
}

TEST_F(Bodies, DestroyingABodyOrItsGroundLeavesNoTrace) {
  Rigidbody& coin = Coin(Vec3(0, 0.25f, 0));
  Rigidbody& other = Coin(Vec3(3, 0.25f, 0));
  Run(1.f);
  scene.Destroy(coin.gameObject());
  scene.Destroy(*scene.Find("ground"));
  Run(0.5f);
  EXPECT_LT(other.transform().position().y, -0.5f);  // its ground went, so it falls
  // Both coins share a name, so the single entry left is the falling one, and radius 100 would
  // also reveal a leftover ground.
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0.f), 100.f)), (Names{"coin"}));
}

}  // namespace
}  // namespace nf
