/*
 * Checks which colliders a sphere query on the physics world returns, in what order, and how soon
 * it notices a change. The shape cases put the sphere just inside and just outside a surface; the
 * later tests change tags, activity, parents, transforms or collider settings and ask again, often
 * with no frame in between. Small components move, query or destroy from within a frame, where the
 * timing matters. Names are compared as ordered lists, so each expected list also fixes the order
 * of the results.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace nf {
namespace {

// Each volume sits far from the others, so every query can only reach the one it aims at.
class OverlapShapes : public PhysicsFixture {
 protected:
  void SetUp() override {
    Box("box", Vec3(0, 0, 0), Vec3(2.f));
    // Turned a quarter about y, the 4-long side lies along z: the box now reaches 2 units in z but
    // only 0.5 in x.
    Box("turned", Vec3(100, 0, 0), Vec3(4, 1, 1))
        .transform()
        .SetLocalRotation(EulerDegrees(0, 90, 0));
    // A corner of the turned square points along x, at √2 ≈ 1.41 from the centre instead of 1.
    Box("diamond", Vec3(200, 0, 0), Vec3(2.f)).transform().SetLocalRotation(EulerDegrees(0, 45, 0));
    Box("stretched", Vec3(300, 0, 0)).transform().SetLocalScale(Vec3(4, 1, 1));
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition(Vec3(400, 0, 0));
    parent.transform().SetLocalScale(Vec3(2.f));
    GameObject& child = scene.CreateObject("child", &parent.transform());
    // The parent's scale doubles both offset and size: the centre lands at x = 400 + 2 × 1 = 402
    // and the unit box reaches 403.
    child.transform().SetLocalPosition(Vec3(1, 0, 0));
    child.AddComponent<BoxCollider>();
    Sphere("ball", Vec3(500, 0, 0), 1.f);
    // The default radius of 0.5 times the largest scale, 3, gives a sphere of radius 1.5 in every
    // direction.
    Sphere("egg", Vec3(600, 0, 0)).transform().SetLocalScale(Vec3(1, 3, 1));
    GameObject& offset = scene.CreateObject("offset");
    offset.transform().SetLocalPosition(Vec3(700, 0, 0));
    offset.transform().SetLocalRotation(EulerDegrees(0, 90, 0));  // turns the centre's +z to +x
    // The offset of 3 ends up along x, so the box spans 702.5 to 703.5 and leaves its object's
    // origin at 700 uncovered.
    offset.AddComponent<BoxCollider>(Vec3(0, 0, 3), Vec3(1.f));
  }
};

TEST_F(OverlapShapes, FindsExactlyTheVolumesWithinReach) {
  struct Case {
    const char* what;
    Vec3 centre;
    float radius;
    Names expected;
  };
  // Each pair straddles the exact reach. At the box corner, 1.35 is 0.35 × √2 ≈ 0.495 away and
  // touches with radius 0.5, while 1.36 is about 0.509 away and misses, although the sphere's
  // bounds still overlap the box. In the same way 403.4 - 0.5 = 402.9 reaches the child's face at
  // 403, and 403.6 - 0.5 = 403.1 does not.
  const Case cases[] = {
      {"box face, just inside", {1.49f, 0, 0}, 0.5f, {"box"}},
      {"box face, just outside", {1.51f, 0, 0}, 0.5f, {}},
      {"box corner, just inside", {1.35f, 1.35f, 0}, 0.5f, {"box"}},
      {"box corner, bounds overlap but shape does not", {1.36f, 1.36f, 0}, 0.5f, {}},
      {"turned box along its new long axis", {100, 0, 2.4f}, 0.5f, {"turned"}},
      {"turned box along its old long axis", {102.4f, 0, 0}, 0.5f, {}},
      {"diamond corner", {201.9f, 0, 0}, 0.5f, {"diamond"}},
      {"diamond face where the square's corner was", {201.3f, 0, 1.3f}, 0.5f, {}},
      {"scaled box", {302.4f, 0, 0}, 0.5f, {"stretched"}},
      {"scaled box, outside", {302.6f, 0, 0}, 0.5f, {}},
      {"box under a scaled parent", {403.4f, 0, 0}, 0.5f, {"child"}},
      {"box under a scaled parent, outside", {403.6f, 0, 0}, 0.5f, {}},
      {"sphere", {501.45f, 0, 0}, 0.5f, {"ball"}},
      {"sphere, outside", {501.55f, 0, 0}, 0.5f, {}},
      {"sphere takes its largest scale", {600, 1.95f, 0}, 0.5f, {"egg"}},
      {"sphere takes its largest scale, outside", {600, 2.05f, 0}, 0.5f, {}},
      {"rotated centre offset", {703.9f, 0, 0}, 0.5f, {"offset"}},
      {"object origin outside its offset box", {700, 0, 0}, 0.4f, {}},
      {"everything, in creation order",
       {350, 0, 0},
       1000.f,
       {"box", "turned", "diamond", "stretched", "child", "ball", "egg", "offset"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NamesOf(world.OverlapSphere(c.centre, c.radius)), c.expected) << c.what;
}

TEST_F(PhysicsFixture, TagFilterReadsTheTagAtQueryTime) {
  Box("land2", Vec3(3, 0, 0), Vec3(1.f), "LandTag");
  Box("field", Vec3(0, 0, 0), Vec3(1.f), "FieldTag");
  Sphere("land1", Vec3(-3, 0, 0), 0.5f, "LandTag");
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0.f), 5.f, "LandTag")), (Names{"land2", "land1"}));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0.f), 5.f, "FieldTag")), (Names{"field"}));
  EXPECT_TRUE(world.OverlapSphere(Vec3(0.f), 5.f, "StoreTag").empty());

  // Only the tag is written, with no frame or sync before the next query. The field then appears
  // between the two lands because results follow creation, not the moment of tagging.
  scene.Find("field")->tag = "LandTag";
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0.f), 5.f, "LandTag")),
            (Names{"land2", "field", "land1"}));
}

TEST_F(PhysicsFixture, InactiveObjectsAndDisabledCollidersAreNotFound) {
  GameObject& parent = Box("parent", Vec3(0.f));
  GameObject& child = Sphere("child", Vec3(1, 0, 0));
  child.transform().SetParent(&parent.transform());
  GameObject& other = Box("other", Vec3(-1, 0, 0));
  // Radius 3 covers all three volumes, so a name can be absent only because its object or collider
  // is switched off.
  const auto all = [&] { return NamesOf(world.OverlapSphere(Vec3(0.f), 3.f)); };

  child.SetActive(false);
  EXPECT_EQ(all(), (Names{"parent", "other"}));
  child.SetActive(true);
  // The child is active itself here, but an inactive parent hides it as well.
  parent.SetActive(false);
  EXPECT_EQ(all(), (Names{"other"}));
  // This switches off the collider alone; its object stays active.
  other.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(all(), Names{});

  // Switching things back on restores the creation order, not the order in which they were
  // switched on.
  parent.SetActive(true);
  other.GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(all(), (Names{"parent", "child", "other"}));
}

TEST_F(PhysicsFixture, MovedVolumesAreFoundWhereTheyAreNow) {
  GameObject& root = scene.CreateObject("root");
  GameObject& held = Box("held", Vec3(0.f));
  held.transform().SetParent(&root.transform());
  GameObject& loose = Sphere("loose", Vec3(0, 0, 10));
  scene.Frame(1 / 60.f);

  // Only the root is moved, so the held box must be found through its parent's change, and no
  // frame runs before the queries.
  root.transform().SetLocalPosition(Vec3(50, 0, 0));
  loose.transform().SetLocalPosition(Vec3(-50, 0, 0));
  EXPECT_TRUE(world.OverlapSphere(Vec3(0.f), 1.f).empty());
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(50, 0, 0), 1.f)), (Names{"held"}));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(-50, 0, 0), 1.f)), (Names{"loose"}));

  // Turning and resizing count too, not only moving.
  root.transform().SetLocalRotation(EulerDegrees(0, 90, 0));
  // The box is 8 long on its own z, which the root's quarter turn lays along x, so it reaches 50 +
  // 4 = 54 and covers the query at 53.5. Without either change it would end at 50.5.
  held.GetComponent<BoxCollider>()->SetSize(Vec3(1, 1, 8));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(53.5f, 0, 0), 0.2f)), (Names{"held"}));
}

TEST_F(PhysicsFixture, ALongStillVolumeMovedBetweenQueriesIsSeenAfterASync) {
  GameObject& post = Box("post", Vec3(0.f));
  // The loop runs one frame more than kHotFrames, so the post has stood still long enough to count
  // as such.
  for (long f = 0; f <= PhysicsWorld::kHotFrames; ++f) scene.Frame(1 / 60.f);
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0.f), 1.f)), (Names{"post"}));

  post.transform().SetLocalPosition(Vec3(20, 0, 0));
  // A volume that has been still this long needs the explicit sync before a query is asked to find
  // it at its new place.
  world.SyncTransforms();
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(20, 0, 0), 1.f)), (Names{"post"}));
  // Having moved, it is checked by every query again.
  post.transform().SetLocalPosition(Vec3(40, 0, 0));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(40, 0, 0), 1.f)), (Names{"post"}));
}

// A component that moves itself in Update and then asks what is near, as a farmer does.
class MoveThenLook : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void Update() override {
    // The walker starts at 0, so the first Update brings it to x = 10, exactly where the fixed
    // query looks. The test runs a single frame; a second would carry it past.
    transform().SetLocalPosition(transform().localPosition() + Vec3(10, 0, 0));
    for (Collider* c : scene().Service<PhysicsWorld>().OverlapSphere(Vec3(10, 0, 0), 0.5f))
      seen.push_back(c->gameObject().name);
  }
};

TEST_F(PhysicsFixture, AQuerySeesAMoveMadeEarlierInTheSameFrame) {
  GameObject& walker = Box("walker", Vec3(0.f));
  auto& look = walker.AddComponent<MoveThenLook>();
  scene.Frame(1 / 60.f);
  EXPECT_EQ(look.seen, (Names{"walker"}));
}

// Destroys its victim and queries within the same Update, so the result shows what is left before
// the frame has ended.
class DestroyOther : public Component {
 public:
  GameObject* victim = nullptr;
  std::vector<std::string> seenAfter;

 protected:
  void Update() override {
    if (!victim) return;
    scene().Destroy(*victim);
    // Cleared so that a later Update returns early instead of using an object that has been
    // destroyed.
    victim = nullptr;
    for (Collider* c : scene().Service<PhysicsWorld>().OverlapSphere(Vec3(0.f), 10.f))
      seenAfter.push_back(c->gameObject().name);
  }
};

TEST_F(PhysicsFixture, ADestroyedObjectsVolumesAreGoneAtOnce) {
  GameObject& first = Box("first", Vec3(0.f));
  // As a child of the first box, this sphere has to vanish with it though only the parent is
  // destroyed.
  Sphere("inner", Vec3(0.f), 0.5f).transform().SetParent(&first.transform());
  Box("second", Vec3(2, 0, 0));
  Sphere("third", Vec3(-2, 0, 0));
  auto& killer = scene.CreateObject("killer").AddComponent<DestroyOther>();
  killer.victim = &first;

  scene.Frame(1 / 60.f);
  EXPECT_EQ(killer.seenAfter, (Names{"second", "third"}));
  // The survivors took the freed places; each must still answer for its own shape.
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(2, 0, 0), 0.1f)), (Names{"second"}));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(-2, 0, 0), 0.1f)), (Names{"third"}));
  // The survivors begin 1.5 units from the origin, so any hit here would come from a destroyed
  // volume.
  EXPECT_TRUE(world.OverlapSphere(Vec3(0.f), 0.1f).empty());
}

// Moves its victim after the physics' last look of the frame and destroys it, so that the move
// is still unread when the object goes.
class MoveAndDestroyLate : public Component {
 public:
  GameObject* victim = nullptr;

 protected:
  void LateUpdate() override {
    if (!victim) return;
    victim->transform().SetLocalPosition(Vec3(0, 0, -30));
    scene().Destroy(*victim);
    victim = nullptr;
  }
};

TEST_F(PhysicsFixture, MovesAreSeenThroughNewParentsLateCollidersAndDestroyedObjects) {
  GameObject& cart = scene.CreateObject("cart");
  GameObject& crate = Box("crate", Vec3(0.f));
  scene.Frame(1 / 60.f);
  // Both objects are at the origin, so the crate sits in the middle of the cart and goes wherever
  // the cart goes.
  crate.transform().SetParent(&cart.transform(), false);
  cart.transform().SetLocalPosition(Vec3(30, 0, 0));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(30, 0, 0), 1.f)), (Names{"crate"}));

  // Taken off the cart, the crate stays put while the cart drives on.
  crate.transform().SetParent(nullptr);
  cart.transform().SetLocalPosition(Vec3(60, 0, 0));
  scene.Frame(1 / 60.f);
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(30, 0, 0), 1.f)), (Names{"crate"}));

  // A collider added below a cart that had moved unwatched, then carried by its next move.
  GameObject& sign = scene.CreateObject("sign", &cart.transform());
  // The sign has no collider yet, so this move concerns no volume; the collider added next must
  // still start from the cart's current place.
  cart.transform().SetLocalPosition(Vec3(0, 0, 40));
  sign.AddComponent<SphereCollider>(Vec3(0.f), 0.5f);
  cart.transform().SetLocalPosition(Vec3(0, 0, 80));
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(0, 0, 80), 1.f)), (Names{"sign"}));

  // The centre is a setting the world hears of too.
  crate.GetComponent<BoxCollider>()->SetCenter(Vec3(0, 10, 0));
  // The crate's object stays at (30, 0, 0); only its box is now 10 higher.
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(30, 10, 0), 1.f)), (Names{"crate"}));

  // The cart takes the sign with it, while the crate was detached earlier and must survive.
  scene.CreateObject("late").AddComponent<MoveAndDestroyLate>().victim = &cart;
  scene.Frame(1 / 60.f);
  // The second frame gives the world a chance to trip over the late move, which was made just
  // before the cart was destroyed.
  scene.Frame(1 / 60.f);
  // Neither the place the cart was moved to last nor the one before it may still answer.
  EXPECT_TRUE(world.OverlapSphere(Vec3(0, 0, -30), 1.f).empty());
  EXPECT_TRUE(world.OverlapSphere(Vec3(0, 0, 80), 1.f).empty());
  EXPECT_EQ(NamesOf(world.OverlapSphere(Vec3(30, 10, 0), 1.f)), (Names{"crate"}));
}

}  // namespace
}  // namespace nf
