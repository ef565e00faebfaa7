/*
 * Checks that one AreaContext finds the walker of an area, freezes or frees it, and answers worker
 * queries as their owners come and go. The tests never hand a walker to the context: adding the
 * component to the current scene is enough, and its WalkerArea decides which area it answers for.
 * Destroyed objects are looked up again only after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/core/AreaContext.h"

namespace {

// The area is fixed by the template argument, so each test gets walkers that differ in nothing
// else.
template <SceneType Area>
struct Walker : AreaWalker {
  SceneType WalkerArea() const override { return Area; }
};

class AreaContextTest : public ::testing::Test {
 protected:
  AreaContextTest() {
    scene.MakeCurrent();
    context = &scene.CreateObject("GameManager").AddComponent<AreaContext>();
  }
  template <SceneType Area>
  Walker<Area>& AddWalker(bool active = true) {
    nf::GameObject& obj = scene.CreateObject("Walker");
    // Set before the component is added, so an inactive walker has never been active when the
    // context looks for it.
    obj.SetActive(active);
    return obj.AddComponent<Walker<Area>>();
  }

  nf::Scene scene;
  AreaContext* context = nullptr;
};

TEST_F(AreaContextTest, TheLockFreezesTheWalkersOfTheNamedAreasOnly) {
  auto& farmer = AddWalker<SceneType::Farm>(false);  // an area off screen keeps its walker
  auto& rancher = AddWalker<SceneType::Ranch>();
  auto& storeWalker = AddWalker<SceneType::Store>();

  // Bar is named although it has no walker, which must do no harm.
  context->LockWalkers({SceneType::Farm, SceneType::Store, SceneType::Bar}, true);
  EXPECT_TRUE(farmer.IsOtherPopUp);
  EXPECT_FALSE(rancher.IsOtherPopUp);
  EXPECT_TRUE(storeWalker.IsOtherPopUp);
  EXPECT_EQ(context->Walker(SceneType::Bar), nullptr);

  context->sceneType = SceneType::Ranch;
  // Takes the area from sceneType, set to Ranch just above.
  context->LockOnScreenWalker(true);
  EXPECT_TRUE(rancher.IsOtherPopUp);
  context->LockWalkers({SceneType::Store}, false);
  EXPECT_TRUE(farmer.IsOtherPopUp);
  EXPECT_FALSE(storeWalker.IsOtherPopUp);
}

TEST_F(AreaContextTest, ADestroyedWalkerIsForgottenAndItsSuccessorFound) {
  auto& first = AddWalker<SceneType::Sea>();
  ASSERT_EQ(context->Walker(SceneType::Sea), &first);
  scene.Destroy(first.gameObject());
  scene.Frame(1 / 60.f);
  EXPECT_EQ(context->Walker(SceneType::Sea), nullptr);
  context->LockWalkers({SceneType::Sea}, true);  // nothing left to freeze

  auto& second = AddWalker<SceneType::Sea>();
  context->LockWalkers({SceneType::Sea}, true);
  EXPECT_TRUE(second.IsOtherPopUp);
}

TEST_F(AreaContextTest, TheWorkerQueryIsAnsweredPerAreaWhileItsOwnerLives) {
  // No value means that nobody answers for the area, which differs from an answer of 0.
  EXPECT_EQ(context->CountNewTask(SceneType::Ranch), std::nullopt);
  nf::GameObject& manager = scene.CreateObject("RanchStaffManager");
  int32_t free = 2;
  // The walker serves only as the owner whose life bounds the query. Its own area, Bar, plays no
  // part in the answer for Ranch.
  context->SetCountNewTask(SceneType::Ranch, manager.AddComponent<Walker<SceneType::Bar>>(),
                           [&free] { return free; });
  EXPECT_EQ(context->CountNewTask(SceneType::Ranch), 2);
  free = 0;  // asked afresh every time
  EXPECT_EQ(context->CountNewTask(SceneType::Ranch), 0);
  EXPECT_EQ(context->CountNewTask(SceneType::Farm), std::nullopt);

  scene.Destroy(manager);
  scene.Frame(1 / 60.f);
  EXPECT_EQ(context->CountNewTask(SceneType::Ranch), std::nullopt);
}

}  // namespace
