#pragma once
// A scene with input, the UI system and one canvas, on a portrait window of 540 x 960.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/RecordingRenderer.h"

namespace nf::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { Screen::Set(540, 960); }
  ~UiFixture() override { Screen::Reset(); }

  // A widget of `size` centred at `pos` (canvas units from the parent's centre).
  GameObject& Widget(const std::string& name, Transform* parent, Vec2 size, Vec2 pos = Vec2(0.f)) {
    GameObject& obj = scene.CreateObject(name, parent ? parent : &canvas.transform());
    RectTransform& rt = RectTransform::Of(obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return obj;
  }
  Sprite& SpriteWidget(const std::string& name, Transform* parent, Vec2 size,
                       Vec2 pos = Vec2(0.f)) {
    return Widget(name, parent, size, pos).AddComponent<Sprite>();
  }
  // The centre of a widget in window pixels.
  static Vec2 Centre(const GameObject& obj) {
    const auto c =
        obj.GetComponent<RectTransform>()->WindowCorners(Screen::Width(), Screen::Height());
    return (c[0] + c[2]) * 0.5f;
  }
  void Touch(TouchEvent::Type type, Vec2 at) {
    input.Queue({type, at});
    scene.Frame(1.f / 60.f);
  }
  void Build(int w = 540, int h = 960) { ui.BuildDrawLists(lists, renderer, w, h); }

  Scene scene;
  UiSystem& ui = scene.Service<UiSystem>();
  Input& input = scene.Service<Input>();
  GameObject& canvas = [this]() -> GameObject& {
    GameObject& c = scene.CreateObject("Canvas");
    c.AddComponent<Canvas>();
    return c;
  }();
  RecordingRenderer renderer;
  FrameDrawLists lists;
};

}  // namespace nf::test
