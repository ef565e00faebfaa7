/*
 * Touches queued on the scene's Input service are read back through the static Touch calls after
 * Scene::Frame has run. A press and release queued together are spread over two frames, while
 * moves queued together merge into one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace nf {
namespace {

TEST(Input, TapQueuedInOneFrameIsSeenOnTwoFrames) {
  Scene scene;
  auto& in = scene.Service<Input>();
  in.Queue({TouchEvent::Type::Down, {100, 200}});
  in.Queue({TouchEvent::Type::Up, {100, 200}});
  scene.Frame(1 / 60.f);
  EXPECT_TRUE(Touch::Down());
  EXPECT_TRUE(Touch::Held());
  // The release is already queued but held back, so code that polls once a frame still sees the
  // press.
  EXPECT_FALSE(Touch::Up());
  scene.Frame(1 / 60.f);
  EXPECT_FALSE(Touch::Down());
  EXPECT_FALSE(Touch::Held());
  EXPECT_TRUE(Touch::Up());
  scene.Frame(1 / 60.f);
  EXPECT_FALSE(Touch::Up());
}

TEST(Input, DragReportsPositionAndDeltaWhileHeld) {
  Scene scene;
  auto& in = scene.Service<Input>();
  in.Queue({TouchEvent::Type::Down, {10, 10}});
  scene.Frame(1 / 60.f);
  EXPECT_EQ(Touch::Delta(), Vec2(0, 0));
  in.Queue({TouchEvent::Type::Move, {20, 15}});
  in.Queue({TouchEvent::Type::Move, {30, 25}});
  scene.Frame(1 / 60.f);
  EXPECT_EQ(Touch::Position(), Vec2(30, 25));
  // The delta spans both moves, from the last frame's position: (30, 25) - (10, 10) = (20, 15).
  EXPECT_EQ(Touch::Delta(), Vec2(20, 15));
  scene.Frame(1 / 60.f);
  EXPECT_TRUE(Touch::Held());
  EXPECT_EQ(Touch::Delta(), Vec2(0, 0));
}

TEST(Input, WidgetHitTestIsInstalledByTheInterface) {
  Scene scene;
  // Until a hit test is installed, no point counts as over a widget.
  EXPECT_FALSE(Touch::IsOverWidget({5, 5}));
  scene.Service<Input>().SetWidgetHitTest([](Vec2 p) { return p.y < 100; });
  EXPECT_TRUE(Touch::IsOverWidget({5, 5}));
  EXPECT_FALSE(Touch::IsOverWidget({5, 500}));
}

}  // namespace
}  // namespace nf
