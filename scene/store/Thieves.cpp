#include "scene/store/Thieves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/characters/Animator.h"
#include "game/core/Tag.h"
#include "game/store/StoreManager.h"
#include "game/store/TheSecurity.h"
#include "game/store/TheStore.h"
#include "game/store/TheThief.h"
#include "game/store/ThiefManager.h"
#include "scene/characters/WalkerBody.h"
#include "scene/kit/SceneKit.h"

namespace {

using nf::Image;
using nf::Vec2;
using nf::Vec3;

// A coin over the 30 a theft needs shows one more bag, up to this many.
constexpr int kExtraBags = 5;

// A red disc with a white "!": something is wrong on the street.
void PaintMarker(Image& im) {
  im.Shape([](Vec2 p) { return Image::Circle(p, {40, 40}, 37); }, Hex(0x6E140C));
  im.Shape(
      [](Vec2 p) {
        return Image::Circle(p, {40, 40}, 33);
      },
      Image::Gradient(7, 73, Hex(0xFF6A4D), Hex(0xD92B1E)));
  im.Shape([](Vec2 p) { return Image::Segment(p, {40, 20}, {40, 46}, 6); }, Hex(0xFFFFFF));
  im.Shape([](Vec2 p) { return Image::Circle(p, {40, 59}, 6.5f); }, Hex(0xFFFFFF));
}

// A pointer whose tip is at the bottom, as the marker turns it toward the thief.
void PaintArrow(Image& im) {
  im.Shape([](Vec2 p) { return Image::Polygon(p, {{4, 4}, {44, 4}, {24, 36}}); }, Hex(0x6E140C));
  im.Shape([](Vec2 p) { return Image::Polygon(p, {{11, 8}, {37, 8}, {24, 29}}); }, Hex(0xFF6A4D));
}

void RegisterTemplates() {
  nf::Scene::RegisterTemplate(kDropCoinTemplate,
                              [](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                nf::GameObject& o = s.CreateObject("CashDrop", parent);
                                o.tag = Tag::DropGem;
                                o.AddComponent<nf::MeshRenderer>("drop_coin");
                                o.AddComponent<nf::SphereCollider>(Vec3(0.f), 0.1f);
                                auto& body = o.AddComponent<nf::Rigidbody>();
                                body.mass = 1.f;
                                // They skid to a stop within a unit or two of the catch.
                                body.drag = 6.f;
                                return o;
                              });
}

// A walker-like figure wearing `model`, with the volume the walker and the guard touch.
WalkerBody Figure(nf::Scene& s, const std::string& name, nf::Transform& parent,
                  const std::string& model) {
  WalkerBody body = BuildWalkerBody(s, name, parent, Vec3(0.f));
  if (auto* look = body.look.GetComponent<nf::MeshRenderer>()) look->model = model;
  // Touched, never pushing: the loot bursts from inside the thief and must not be swept along.
  if (auto* volume = body.root.GetComponent<nf::SphereCollider>()) volume->SetTrigger(true);
  return body;
}

}  // namespace

nf::GameObject& BuildThiefMarker(nf::Scene& s, nf::Transform& hud) {
  nf::SpriteLibrary::Register("thief_marker", 80, 80, PaintMarker);
  nf::SpriteLibrary::Register("thief_marker_arrow", 48, 40, PaintArrow);
  nf::GameObject& icon = Widget(s, "ThiefIcon", hud, Vec2(0.f), Vec2(0.f), Vec2(80, 80));
  icon.SetActive(false);
  nf::GameObject& arrow = Widget(s, "Arrow", icon.transform(), Vec2(0.5f), Vec2(0), Vec2(140, 140));
  // The pointer sits under the disc's rim; turning the holder swings it round.
  AddSprite(Widget(s, "Pointer", arrow.transform(), Vec2(0.5f), Vec2(0, -52), Vec2(40, 34)),
            "thief_marker_arrow")
      .raycastTarget = false;
  AddSprite(Widget(s, "Disc", icon.transform(), Vec2(0.5f), Vec2(0), Vec2(80, 80)), "thief_marker")
      .raycastTarget = false;
  return icon;
}

TheSecurity& BuildThieves(nf::Scene& s, nf::Transform& storeRoot, nf::Transform& hud) {
  RegisterTemplates();
  nf::GameObject& group = s.CreateObject("Thieves", &storeRoot);
  group.transform().SetPosition(Vec3(0.f));
  group.transform().SetRotation(nf::Quat(1, 0, 0, 0));
  nf::Transform& at = group.transform();

  // The thief, hidden until his spawner sends him.
  WalkerBody thiefBody = Figure(s, "TheThief", at, "thief");
  nf::GameObject& thiefObject = thiefBody.root;
  thiefObject.tag = Tag::ThiefTag;
  auto& thief = thiefObject.AddComponent<TheThief>();
  thief.animator = &thiefBody.animator;
  thief.cash3DBase = kDropCoinTemplate;
  // The bag on his back, and the extra bags of a bigger haul piled on it.
  nf::Transform& back = thiefBody.look.transform();
  thief.cash = &Part(s, "cash", back, Vec3(0, 0.62f, -0.42f), "thief_bag");
  for (int i = 0; i < kExtraBags; ++i) {
    const float side = (i % 2 == 0 ? -1.f : 1.f) * (0.22f + 0.06f * static_cast<float>(i / 2));
    thief.cashList.emplace_back(&Part(s, "cashList[" + std::to_string(i) + "]", back,
                                      Vec3(side, 0.75f + 0.16f * static_cast<float>(i / 2), -0.5f),
                                      "thief_bag", 0.7f));
  }
  SetActive(thief.cash, false);
  for (const auto& bag : thief.cashList) SetActive(bag, false);
  if (nf::Transform* icon = hud.Find("ThiefIcon")) {
    thief.Icon = &icon->gameObject();
    if (nf::Transform* arrow = icon->Find("Arrow")) thief.Arrow = &arrow->gameObject();
  }
  thiefObject.transform().SetPosition(thief.initPosition);
  thiefObject.SetActive(false);

  // His spawner watches every stall in the order they are bought.
  auto& spawner = s.CreateObject("ThiefManager", &at).AddComponent<ThiefManager>();
  spawner.theThief = &thief;
  thief.thiefManager = &spawner;
  std::vector<TheStore*> stalls = s.FindObjectsOfType<TheStore>(true);
  std::stable_sort(stalls.begin(), stalls.end(),
                   [](const TheStore* a, const TheStore* b) { return a->MyLevel < b->MyLevel; });
  for (TheStore* stall : stalls) spawner.StoreList.emplace_back(stall);
  if (auto* manager = s.FindObjectOfType<StoreManager>(true))
    manager->thiefManagersList.emplace_back(&spawner);

  // The guard, hidden until an offer hires him.
  WalkerBody guardBody = Figure(s, "TheSecurity", at, "guard");
  auto& guard = guardBody.root.AddComponent<TheSecurity>();
  guard.rig = &guardBody.rig;
  guard.animator = &guardBody.animator;
  guard.ThiefListFollow.emplace_back(&thief);
  for (TheStore* stall : stalls)
    if (stall->MyLevel == 9) guard.theStoreNumber9 = stall;
  guardBody.root.SetActive(false);
  return guard;
}
