/*
 * Fills the application's scene in one call and leaves the per-frame work to the components it
 * attaches. Props and widgets come from two helpers that create, place and return an object, so
 * the builder can add more components to it. The walker turns touch movement into a ground heading
 * through the main camera and steps only where a physics ray hits, so it relies on the camera and
 * the ground collider built here.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

using namespace nf;

namespace {

// Walks in the direction the finger moves over the ground, and keeps walking while it is down.
class DemoWalker : public Component {
 public:
  float speed = 6.f;

 protected:
  void Update() override {
    // A new touch clears the old heading, so a press without a drag leaves him standing.
    if (Touch::Down()) heading_ = Vec3(0.f);
    if (!Touch::Held()) return;
    const Vec2 d = Touch::Delta();
    Camera* cam = Camera::main();
    // Movement of one unit or less keeps the last heading, so a resting finger does not stop or
    // jitter the walk.
    if (cam && glm::length(d) > 1.f) {
      // Screen right and up, flattened onto the ground.
      Vec3 right = cam->transform().right(), fwd = cam->transform().forward();
      right.y = fwd.y = 0.f;
      // With the camera built below, right is (1, 0, 0) and flattened forward is (0, 0, 1), so a
      // delta of (3, -4) gives (3, 0, 4) and a heading of (0.6, 0, 0.8). A camera looking straight
      // down would leave no forward to normalize.
      const Vec3 dir = glm::normalize(right) * d.x - glm::normalize(fwd) * d.y;
      if (glm::length(dir) > 1e-4f) heading_ = glm::normalize(dir);
    }
    if (glm::length(heading_) < 0.5f) return;
    Vec3 p = transform().position() + heading_ * speed * Time::deltaTime();
    // Stay on the ground: the last ground hit under the walker.
    const Ray down{p + Vec3(0, 10, 0), Vec3(0, -1, 0)};
    // Only hit or miss counts: a miss drops the whole step and the turn, and a hit leaves his
    // height as it was.
    if (!scene().Service<PhysicsWorld>().Raycast(down)) return;
    transform().SetPosition(p);
    transform().SetRotation(glm::quatLookAtLH(heading_, Vec3(0, 1, 0)));
  }

 private:
  // Either zero, meaning stand still, or a unit vector with y 0; the 0.5 test in Update tells the
  // two apart.
  Vec3 heading_{0.f};
};

GameObject& Prop(Scene& s, const char* name, const char* model, Vec3 at, float yaw = 0.f) {
  auto& o = s.CreateObject(name);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(EulerDegrees(0, yaw, 0));
  o.AddComponent<MeshRenderer>(model);
  return o;
}

GameObject& Widget(Scene& s, const char* name, Transform& parent, Vec2 anchor, Vec2 pos,
                   Vec2 size) {
  auto& o = s.CreateObject(name, &parent);
  auto& rt = RectTransform::Of(o);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return o;
}

}  // namespace

void BuildDemoScene(Application& app) {
  Scene& s = app.scene();
  app.audio().LoadFolder("Audio/SE");

  auto& camera = s.CreateObject("MainCamera");
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition(Vec3(0, 14, -14));
  camera.transform().SetLocalRotation(EulerDegrees(45, 0, 0));
  camera.AddComponent<Camera>().orthographicSize = 9.f;
  auto& sun = s.CreateObject("Sun");
  sun.transform().SetLocalRotation(EulerDegrees(50, -30, 0));
  sun.AddComponent<Light>();
  s.CreateObject("RenderSettings").AddComponent<RenderSettings>();

  auto& ground = Prop(s, "Ground", "ground", Vec3(0));
  ground.tag = "Ground";
  ground.transform().SetLocalScale(Vec3(4, 1, 4));  // the model is 10 x 10
  auto& box = ground.AddComponent<BoxCollider>();
  box.SetSize(Vec3(10, 0.2f, 10));
  // Half the 0.2 thickness above a centre at -0.1 puts the top face at y 0, where the props stand.
  box.SetCenter(Vec3(0, -0.1f, 0));

  Prop(s, "Barn", "barn", Vec3(-5, 0, 6), 20);
  Prop(s, "Tree1", "tree", Vec3(5, 0, 3));
  Prop(s, "Tree2", "tree", Vec3(-5, 0, -2), 40);
  // Six pieces, with x running from -3 to 5.
  for (int i = 0; i < 6; ++i) Prop(s, "Fence", "fence", Vec3(-3 + i * 1.6f, 0, -6));
  auto& crate = Prop(s, "Crate", "crate", Vec3(4, 0.5f, -1));
  Tween::Move(crate, Vec3(4, 1.5f, -1), 1.2f)
      ->SetEase(Ease::InOutSine)
      ->SetLoops(-1, LoopType::Yoyo);

  auto& walker = Prop(s, "Walker", "farmer", Vec3(0));
  walker.AddComponent<DemoWalker>();

  auto& canvasObj = s.CreateObject("Canvas");
  canvasObj.AddComponent<Canvas>();
  RectTransform::Of(canvasObj);

  // Anchored to the middle of the top edge, so the negative y moves it down into view; the button,
  // anchored at the bottom, uses a positive y.
  auto& banner =
      Widget(s, "Banner", canvasObj.transform(), Vec2(0.5f, 1), Vec2(0, -90), Vec2(500, 100));
  banner.AddComponent<Sprite>().spriteName = "panel";
  auto& title = Widget(s, "gameLevelText", banner.transform(), Vec2(0.5f), Vec2(0), Vec2(480, 80));
  auto& label = title.AddComponent<Label>();
  label.text = "游戏等级.14 最大レベルになりました";
  label.fontSize = 30;
  label.color = Color{0.36f, 0.2f, 0.1f, 1};

  auto& buttonObj =
      Widget(s, "ClickButton", canvasObj.transform(), Vec2(0.5f, 0), Vec2(0, 140), Vec2(240, 96));
  buttonObj.AddComponent<Sprite>().spriteName = "btn_green";
  auto& button = buttonObj.AddComponent<Button>();
  auto& caption =
      Widget(s, "ClickButtonText", buttonObj.transform(), Vec2(0.5f), Vec2(0, 4), Vec2(220, 80));
  auto& text = caption.AddComponent<Label>();
  text.text = "点击 Tap";
  text.fontSize = 34;
  text.outlineWidth = 2;
  text.outlineColor = Color{0.1f, 0.35f, 0.1f, 1};
  // The caption lies over the button and must let touches through to it.
  text.raycastTarget = false;
  // The click handler runs long after this function returns, so it captures a pointer to the
  // device, which must outlive the button.
  AudioDevice* audio = &app.audio();
  button.onClick.Subscribe(&button, nullptr, [audio] { audio->Play("Click", {}); });
}
