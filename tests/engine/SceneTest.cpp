/*
 * Runs a scene without a window and checks component lifecycle order, inactive parents,
 * destruction at the frame's end, world transforms, lookups and templates. Probe appends each
 * lifecycle call it receives to the global gLog, which the fixture clears before each test, so a
 * test can compare the whole log. Calls made by SetActive and AddComponent are logged at once,
 * while Start and Update need a Scene::Frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace nf {
namespace {

std::vector<std::string> gLog;

// Logs its id with each call, so the order across calls can be compared as plain text.
struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void Start() override { gLog.push_back(id + ".Start"); }
  void Update() override { gLog.push_back(id + ".Update"); }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { gLog.push_back(id + (p ? ".Pause" : ".Resume")); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Scene scene;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
  auto& obj = scene.CreateObject("a");
  obj.AddComponent<Probe>("p");
  scene.Frame(1 / 60.f);
  scene.Frame(1 / 60.f);
  // Logs OnDisable; the inactive frame that follows adds nothing.
  obj.SetActive(false);
  scene.Frame(1 / 60.f);
  // Logs OnEnable again but neither Awake nor Start, which come once per component. The object is
  // destroyed before another frame runs, so there is no third Update either.
  obj.SetActive(true);
  scene.Destroy(obj);
  scene.Frame(1 / 60.f);
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update",
                                      "p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneTest, InactiveParentDefersAwakeAndPausesReachOnlyLiveComponents) {
  auto& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  auto& child = scene.CreateObject("child", &parent.transform());
  child.AddComponent<Probe>("c");
  EXPECT_TRUE(gLog.empty());
  // activeSelf is the object's own flag, while activeInHierarchy also needs its parents to be
  // active.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  scene.ApplicationPause(true);
  EXPECT_TRUE(gLog.empty());
  // The deferred Awake and OnEnable run inside this call. No frame follows, so Start is missing
  // from the expected log.
  parent.SetActive(true);
  scene.ApplicationPause(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Pause"}));
}

TEST_F(SceneTest, HandlesReadEmptyAfterEndOfFrameDestruction) {
  auto& obj = scene.CreateObject("doomed");
  auto& child = scene.CreateObject("child", &obj.transform());
  auto* probe = &child.AddComponent<Probe>("c");
  Handle<GameObject> h(&obj);
  Handle<Probe> hp(probe);
  scene.Frame(1 / 60.f);
  // Destroys its victim in the middle of a frame, to tell the moment of the request from the
  // moment of removal.
  struct Killer : Component {
    GameObject* victim;
    bool aliveAfterDestroy = false;
    explicit Killer(GameObject* v) : victim(v) {}
    void Update() override {
      // Taken before Destroy, so the check below shows whether an existing handle still finds the
      // object.
      Handle<GameObject> v(victim);
      scene().Destroy(*victim);
      aliveAfterDestroy = static_cast<bool>(v);  // removal waits for the frame's end
    }
  };
  auto& killer = scene.CreateObject("killer").AddComponent<Killer>(&obj);
  scene.Frame(1 / 60.f);
  EXPECT_TRUE(killer.aliveAfterDestroy);
  // From here obj, child and probe dangle; only the handles may be asked. The child's Probe went
  // too, although only its parent was passed to Destroy.
  EXPECT_FALSE(h);
  EXPECT_FALSE(hp);
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneTest, ParentingKeepsOrResetsWorldPosition) {
  auto& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition(Vec3(10, 0, 0));
  parent.transform().SetLocalScale(Vec3(2));
  parent.transform().SetLocalRotation(EulerDegrees(0, 90, 0));
  auto& a = scene.CreateObject("a");
  a.transform().SetLocalPosition(Vec3(1, 2, 3));
  // Passing true keeps the world placement, so the local values must absorb the parent's move,
  // turn and scale. A world scale of 1 under a parent scaled by 2 means a local scale of 0.5.
  a.transform().SetParent(&parent.transform(), true);
  const Vec3 w = a.transform().position();
  EXPECT_NEAR(w.x, 1, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  EXPECT_NEAR(w.z, 3, 1e-4);
  EXPECT_NEAR(a.transform().lossyScale().x, 1, 1e-4);

  auto& b = scene.CreateObject("b");
  b.transform().SetLocalPosition(Vec3(1, 0, 0));
  // Passing false keeps the local values, so the object jumps to wherever the parent puts them.
  b.transform().SetParent(&parent.transform(), false);
  // Local (1,0,0) under a 90° yaw and scale 2 lands 2 units along -z of the parent.
  const Vec3 wb = b.transform().position();
  // The parent's own position is added last: (10, 0, 0) + (0, 0, -2).
  EXPECT_NEAR(wb.x, 10, 1e-4);
  EXPECT_NEAR(wb.z, -2, 1e-4);
  EXPECT_EQ(parent.transform().Find("b"), &b.transform());
}

// The world matrix multiplied out from the local values, as a transform kept no world values.
Mat4 MultipliedOut(const Transform& t) {
  // Read right to left: a point is scaled, then turned, then moved.
  const Mat4 local = glm::translate(Mat4(1.f), t.localPosition()) *
                     glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1.f), t.localScale());
  // Multiplies from the root down, as (grand * parent) * child. Float products are not
  // associative, so another grouping could differ in the last bits and fail the exact comparisons.
  return t.parent() ? MultipliedOut(*t.parent()) * local : local;
}

TEST_F(SceneTest, WorldValuesFollowEveryChangeUpTheChainBitForBit) {
  auto& grand = scene.CreateObject("grand");
  auto& parent = scene.CreateObject("parent", &grand.transform());
  auto& child = scene.CreateObject("child", &parent.transform());
  auto& other = scene.CreateObject("other");
  parent.transform().SetLocalPosition(Vec3(1, 2, 3));
  child.transform().SetLocalRotation(EulerDegrees(10, 20, 30));
  other.transform().SetLocalScale(Vec3(3.f));
  Transform& t = child.transform();
  // The changes pile up on one hierarchy, so their order matters: "old parent moved" comes after
  // the child has left that parent and must not affect it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"grandparent moved", [&] { grand.transform().SetLocalPosition(Vec3(5, 0, -2)); }},
      {"parent turned", [&] { parent.transform().SetLocalRotation(EulerDegrees(0, 45, 0)); }},
      {"grandparent scaled", [&] { grand.transform().SetLocalScale(Vec3(2, 1, 0.5f)); }},
      {"moved itself", [&] { t.SetLocalPosition(Vec3(0, -1, 4)); }},
      {"moved to another parent", [&] { t.SetParent(&other.transform(), false); }},
      {"old parent moved", [&] { parent.transform().SetLocalPosition(Vec3(9, 9, 9)); }},
      {"new parent turned", [&] { other.transform().SetLocalRotation(EulerDegrees(0, 0, 90)); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    (void)t.position();  // the world values are read before each change
    // The read just before fills any stored world values, so a change that fails to refresh them
    // shows up as a stale result below.
    change();
    const Mat4 expected = MultipliedOut(t);
    EXPECT_EQ(t.localToWorld(), expected);
    // The child has a parent throughout, so parent() can be dereferenced. The 1 in the fourth
    // component makes the parent's translation count.
    EXPECT_EQ(t.position(), Vec3(MultipliedOut(*t.parent()) * Vec4(t.localPosition(), 1.f)));
    EXPECT_EQ(t.rotation(), t.parent()->rotation() * t.localRotation());
    // World scale is a plain product per axis, which leaves out the skew that turned and unevenly
    // scaled parents bring into the matrix.
    EXPECT_EQ(t.lossyScale(), t.parent()->lossyScale() * t.localScale());
    EXPECT_EQ(t.worldToLocal(), glm::inverse(expected));
  }
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  auto& obj = scene.CreateObject("x");
  obj.AddComponent<Probe>("p");
  obj.SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
  EXPECT_NE(scene.FindObjectOfType<Probe>(true), nullptr);
  // The free function names no scene, yet must find the same component as the member.
  EXPECT_EQ(FindObjectOfType<Probe>(true), scene.FindObjectOfType<Probe>(true));
}

TEST_F(SceneTest, TemplatesByPathAndUnknownPathLogs) {
  Scene::RegisterTemplate("Prefabs/TEST/thing", [](Scene& s, Transform* parent) -> GameObject& {
    auto& o = s.CreateObject("thing", parent);
    o.tag = "Fruit";
    return o;
  });
  auto& root = scene.CreateObject("root");
  GameObject* t = scene.Instantiate("Prefabs/TEST/thing", &root.transform());
  // Must stop the test here, as the next line dereferences the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->transform().parent(), &root.transform());
  EXPECT_EQ(scene.FindWithTag("Fruit").size(), 1u);

  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so the previous one has to be put back before
  // the test returns. No ASSERT stands between the two, since a failing one would return early.
  auto prev = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  Log::SetQuiet(true);
  EXPECT_EQ(scene.Instantiate("Prefabs/TEST/missing"), nullptr);
  Log::SetQuiet(false);
  Log::SetSink(prev);
  // The sink receives the line even while the log is quiet.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Prefabs/TEST/missing"), std::string::npos);
}

}  // namespace
}  // namespace nf
