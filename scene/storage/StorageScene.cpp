/*
 * Builds the barns, factories, hopper signs, popup pads and delivery roads of the three areas.
 * Each public builder calls Common first, because the pieces refer to sprites, templates and the
 * barn window by then in place, and then lays out its area from world coordinates that Place
 * converts to local ones. Parts with a component that needs filled fields are switched off, filled
 * and switched on last. Many object names are also lookup keys for the staff builders, so they
 * matter beyond the scene tree.
 */
#include "scene/storage/StorageScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timing/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/Texts.h"
#include "game/delivery/CarManager.h"
#include "game/delivery/CarTrigger.h"
#include "game/delivery/RanchCarManager.h"
#include "game/delivery/SeaCarManager.h"
#include "game/storage/ItemKho.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/NhaMayPhoMai.h"
#include "game/storage/UIFactoryManager.h"
#include "scene/kit/SceneKit.h"
#include "scene/storage/StoragePopups.h"
#include "scene/storage/StorageSprites.h"

using nf::Vec2;
using nf::Vec3;

namespace {

// Used twice: as registry keys in RegisterTemplates and as the base model handed to each factory.
// Both uses must agree.
constexpr const char* kVatMiTemplate = "Prefabs/FACTORY/VatMi";
constexpr const char* kBoTemplate = "Prefabs/FACTORY/Bo";
constexpr const char* kPhoMaiTemplate = "Prefabs/FACTORY/PhoMai";
// World widgets are laid out in sprite units and shrunk to the world by this much.
constexpr float kWidgetScale = 0.02f;
// Storage signs are read from the farmer's distance on a phone: about 18 pixels a line at
// 540 x 960.
constexpr float kSignScale = 1.6f;
// Faces the area cameras, which look north and 45 degrees down.
const nf::Quat kFacingCamera = nf::EulerDegrees(45, 0, 0);
// Turns a sprite to lie on the ground, readable from above.
const nf::Quat kFlat = nf::EulerDegrees(90, 0, 0);

// A point given in world space, as a local position under `root`.
Vec3 At(nf::Transform& root, Vec3 world) { return root.InverseTransformPoint(world); }

// The conversion is done once, with the root's transform as it is now; afterwards the object moves
// along with its root.
nf::GameObject& Place(nf::Scene& s, const std::string& name, nf::Transform& root, Vec3 world) {
  nf::GameObject& o = s.CreateObject(name, &root);
  o.transform().SetLocalPosition(At(root, world));
  return o;
}

// A building's model and the ground it stands on, in the model's units, which the walkers go
// round.
struct Building {
  // Sizes are before scaling. The barn's 3.1 by 2.6 becomes about 7.1 by 6.0 in the world at
  // BarnAt's scale of 2.3.
  const char* model;
  Vec2 footprint;
  float height;
  Vec2 centre{0.f};
};
constexpr Building kBarn{"barn", {3.1f, 2.6f}, 3.1f};
// The hall: the hopper and the belt at its ends are low enough to brush past.
constexpr Building kNoodleFactory{"storage_noodlefactory", {3.f, 2.2f}, 3.4f};
// The centre moves the footprint off the model's origin along x, measured before the half turn and
// the 1.3 scale that FactoryAt applies.
constexpr Building kDairyFactory{"storage_dairyfactory", {3.65f, 2.6f}, 2.5f, {-0.33f, 0.f}};

// Every area's builder gets here through Common, so each path is checked and registered only once.
// The callback keeps the bare name pointer, which is sound for string literals, as they live as
// long as the program.
void RegisterTemplates() {
  const auto model = [](const char* path, const char* name, float scale) {
    if (nf::Scene::HasTemplate(path)) return;
    nf::Scene::RegisterTemplate(
        path, [name, scale](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
          nf::GameObject& o = s.CreateObject(name, parent);
          o.transform().SetLocalScale(Vec3(scale));
          o.AddComponent<nf::MeshRenderer>(name);
          return o;
        });
  };
  // Noodle packs are mirrored by their x scale, so theirs is the pile's 2.5.
  model(kVatMiTemplate, "storage_vatmi", 2.5f);
  // These two keep scale 1; their size on the pile comes from the pile's own scale of 0.6.
  model(kBoTemplate, "storage_bo", 1.f);
  model(kPhoMaiTemplate, "storage_phomai", 1.f);
}

// Returns the text so that the caller can still set its box or keep a pointer to it.
nf::TextMesh& WorldText(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec3 at,
                        const std::string& text, float lineHeight, nf::Color color) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& t = o.AddComponent<nf::TextMesh>();
  t.text = text;
  t.lineHeight = lineHeight;
  t.color = color;
  t.outlineWidth = 0.12f;
  t.outlineColor = Hex(0x3A2210);
  return t;
}

// A storage sign: the kind's name over a bar that fills toward the capacity, and "35/100" on it.
void Sign(nf::Scene& s, nf::Transform& parent, Vec3 local, SceneType area, FieldType kind,
          bool cheeseHopper = false) {
  // The name depends on the kind alone, so the ranch's two SuaBo hopper signs are named alike.
  // Their parents and the cheeseHopper flag tell them apart.
  nf::GameObject& sign =
      s.CreateObject("ItemKho[" + std::string(FieldTypeName(kind)) + "]", &parent);
  // Stays off until ItemKho has its kind, area, bar and label, so the component doesn't start on
  // default values.
  sign.SetActive(false);
  sign.transform().SetLocalPosition(local);
  sign.transform().SetLocalScale(Vec3(kSignScale));
  WorldText(s, "Name", sign.transform(), Vec3(0, 0.5f, 0), Goods::Of(kind).name.Get(), 0.38f,
            nf::Color{})
      .box = Vec2(2.4f, 0.5f);
  // Only the board is turned and shrunk. The texts are its siblings, so their heights are in sign
  // units, not sprite units. In the world the board is 120 × 0.02 × 1.6 = 3.84 wide.
  nf::GameObject& board = s.CreateObject("Board", &sign.transform());
  board.transform().SetLocalRotation(kFacingCamera);
  board.transform().SetLocalScale(Vec3(kWidgetScale));
  nf::RectTransform::Of(board).SetSizeDelta(Vec2(120, 34));
  AddSprite(board, "kho_sign");
  nf::GameObject& fill = s.CreateObject("fillSprite", &board.transform());
  // Smaller than the board by 8 both ways, which leaves a rim of 4 all round the bar.
  nf::RectTransform::Of(fill).SetSizeDelta(Vec2(112, 26));
  // Lifts the bar toward the camera so it doesn't flicker against the board. After both scales the
  // half unit is just 0.016 in the world.
  fill.transform().SetLocalPosition(nf::WithZ(fill.transform().localPosition(), -0.5f));
  nf::Sprite& bar = AddSprite(fill, "kho_fill");
  // Starts empty and a little in front of the bar; ItemKho is given the label so it can write the
  // amount.
  auto& label =
      WorldText(s, "amountLabel", sign.transform(), Vec3(0, 0.02f, -0.1f), "", 0.34f, nf::Color{});
  label.box = Vec2(2.3f, 0.66f);
  auto& item = sign.AddComponent<ItemKho>();
  item.sceneType = area;
  item.fieldType = kind;
  item.IsNhaMayPhoMai = cheeseHopper;
  item.fillSprite = &bar;
  item.amountLabel = &label;
  sign.SetActive(true);
}

// A board of signs, two columns wide.
void SignBoard(nf::Scene& s, nf::Transform& root, Vec3 world, SceneType area,
               std::initializer_list<FieldType> kinds) {
  nf::GameObject& board = Place(s, "KhoSigns", root, world);
  int i = 0;
  for (FieldType kind : kinds) {
    // Even positions go left, odd ones right, and the whole-number division moves down a row after
    // every two. Position 5 is at x 2.32 and y -4.8, the third row on the right. With an odd
    // number of kinds the last row has just its left sign.
    const float x = (i % 2 == 0 ? -1.45f : 1.45f) * kSignScale;
    const float y = -1.5f * kSignScale * static_cast<float>(i / 2);
    Sign(s, board.transform(), Vec3(x, y, 0), area, kind);
    ++i;
  }
}

// A factory (still inactive, for the caller to give it its pile fields) with its pick-up pile
// and tagged trigger, the full marker, the hopper level and the popup pad.
template <typename Factory>
Factory& FactoryAt(nf::Scene& s, const std::string& name, nf::Transform& root, nf::Transform& hud,
                   const Building& building, Vec3 world, Vec3 pileWorld, Vec3 padWorld,
                   const char* tag, float pileScale, nf::GameObject*& pileOut) {
  // The factory's parts are placed in world space, but the pile belongs to the factory while the
  // pad belongs to the area root, so switching the factory off leaves the pad as it is.
  nf::GameObject& factory = Place(s, name, root, world);
  factory.SetActive(false);
  Solid(s, Prop(s, "Building", building.model, factory.transform(), Vec3(0), 180, 1.3f),
        building.footprint, building.height, building.centre);
  nf::GameObject& pile = Place(s, "Pile", factory.transform(), pileWorld);
  // The scale also applies to everything under the pile. At 0.8 the trigger's 3.4 becomes 2.72
  // across, and the full marker at 3.5 hangs 2.8 above the pile.
  pile.transform().SetLocalScale(Vec3(pileScale));
  nf::GameObject& trigger = s.CreateObject(tag, &pile.transform());
  // The tag is set as well as the name: the staff builders search by name, and the tag identifies
  // the trigger itself.
  trigger.tag = tag;
  trigger.AddComponent<nf::BoxCollider>(Vec3(0, 0.5f, 0), Vec3(3.4f, 1.f, 3.4f)).SetTrigger(true);
  auto& f = factory.AddComponent<Factory>();
  // The text is a child of this marker, so the factory can show or hide it through the one object
  // it holds.
  nf::GameObject& max = s.CreateObject("maxText", &pile.transform());
  max.transform().SetLocalPosition(Vec3(0, 3.5f, 0));
  WorldText(s, "Text", max.transform(), Vec3(0), Texts::Max.Get(), 0.7f, Hex(0xFF5A3C));
  max.SetActive(false);
  f.maxText = &max;
  f.capacityLvText = &WorldText(s, "capacityLvText", factory.transform(), Vec3(0, 4.4f, 0), "",
                                0.45f, Hex(0xFFE27A));
  // Filled by PopupPad during the next call, so the order of these lines matters.
  nf::GameObject* pad = nullptr;
  f.popUpCircleFill = &PopupPad(s, "vendorPoint", root, padWorld, &pad);
  f.vendorPoint = pad;
  f.uIFactoryManager = &FactoryPopup(s, hud);
  // Passed back because each factory type has its own name for its pile field, which this template
  // can't set.
  pileOut = &pile;
  return f;
}

// The car on its road: it stops beside the barn and leaves east, toward the store street.
template <typename Car>
Car& CarOnRoad(nf::Scene& s, const std::string& name, nf::Transform& root, Vec3 stopWorld,
               nf::Color paint) {
  Car* car = nullptr;
  // Puts the road's origin 11 east and 20.5 south of the stop, so the stop is at (-11, 0, 20.5) in
  // the road's own space. For the farm's stop at (-100, 0, -79.5) the origin is (-89, 0, -100).
  // The slab and the dashes use z 20.5 and so run through the stop.
  nf::GameObject& road = Place(s, name + "Road", root, stopWorld - Vec3(-11, 0, 20.5f));
  Slab(s, "Road", road.transform(), Vec3(10, 0.03f, 20.5f), Vec3(240, 0.06f, 3.6f), Hex(0x8F8A80));
  // Dashes 2.4 long every 6 units leave gaps of 3.6. Their height of 0.07 keeps them on top of the
  // slab, whose upper face is at 0.06.
  for (int i = 0; i < 40; ++i)
    Slab(s, "RoadLine", road.transform(), Vec3(-100.f + 6.f * static_cast<float>(i), 0.07f, 20.5f),
         Vec3(2.4f, 0.02f, 0.18f), Hex(0xF3E9D2));
  nf::GameObject& obj = s.CreateObject(name, &road.transform());
  // Off until curves, crates and position are set.
  obj.SetActive(false);
  Prop(s, "Model", "car_delivery", obj.transform(), Vec3(0), 90, 1.3f, paint);
  car = &obj.AddComponent<Car>();
  // Leaving starts slowly, with 30% of the way done at half time. Arriving is the reverse: 75% at
  // half time, then braking.
  car->movingOutCurve = nf::Curve::FromSamples({{0, 0}, {0.5f, 0.3f}, {1, 1}});
  car->movingInCurve = nf::Curve::FromSamples({{0, 0}, {0.5f, 0.75f}, {1, 1}});
  // Three crates on the bed pop in when a batch is loaded.
  for (float x : {-1.45f, -0.75f, -0.05f}) {
    // Built at scale 0, so the bed looks empty until the tween grows the crate to 0.55.
    nf::GameObject& crate = Prop(s, "Crate", "crate", obj.transform(), Vec3(x, 1.05f, 0), 0, 0.f);
    auto tween = nf::Tween::Scale(crate, Vec3(0.55f), 0.3f);
    // Without automatic kill the same tween can be played again for the next batch. Pausing it
    // keeps the crates from popping in right after the scene is built.
    tween->SetEase(nf::Ease::OutBack)->SetAutoKill(false);
    tween->Pause();
    car->BoxList.push_back(tween);
  }
  // Read from the component, so it can only come after AddComponent. The value is in the road's
  // space, which is why the road's origin is offset from the stop.
  obj.transform().SetLocalPosition(car->centerPos);
  obj.SetActive(true);
  return *car;
}

// The barn, its sign board and its pad.
void BarnAt(nf::Scene& s, nf::Transform& root, Vec3 world, nf::Color tint, SceneType area,
            std::initializer_list<FieldType> kinds) {
  nf::GameObject& barn = Place(s, "Barn", root, world);
  // The solid shape goes on the scaled model, so it grows with it.
  Solid(s, Prop(s, "Model", kBarn.model, barn.transform(), Vec3(0), 180, 2.3f, tint),
        kBarn.footprint, kBarn.height);
  // Over the front of the roof: farther back, the top row hid under the HUD while the farmer
  // stood at the door.
  SignBoard(s, root, world + Vec3(0, 12.5f, -1.5f), area, kinds);
  // The pad lies 3 west of the barn's middle and the drop zone 1.5 east, so the farmer can unload
  // without standing on the upgrade pad.
  PopupPad(s, "storeOfFarmTrigger", root, world + Vec3(-3, 0, -6));
  // BuildManager looks this object up by name as the place where workers unload.
  Place(s, "centerOfZoneSendToBarn", root, world + Vec3(1.5f, 0, -5.5f));
}

// Sprites are registered before the window that names them is built. Calling this for every area
// still gives one barn window, since BarnWindow returns an existing one.
void Common(nf::Scene& s, nf::Transform& hud) {
  RegisterStorageSprites();
  RegisterTemplates();
  BarnWindow(s, hud);
}

}  // namespace

nf::Sprite& PopupPad(nf::Scene& s, const std::string& name, nf::Transform& root, Vec3 world,
                     nf::GameObject** padOut) {
  // Raised by 0.05 so the pad doesn't flicker against the ground.
  nf::GameObject& pad = Place(s, name, root, world + Vec3(0, 0.05f, 0));
  nf::GameObject& base = s.CreateObject("Base", &pad.transform());
  base.transform().SetLocalRotation(kFlat);
  base.transform().SetLocalScale(Vec3(kWidgetScale));
  // In the world the disc is 128 × 0.02 = 2.56 across.
  nf::RectTransform::Of(base).SetSizeDelta(Vec2(128, 128));
  AddSprite(base, "pad_base");
  nf::GameObject& ring = s.CreateObject("popUpCircleFill", &base.transform());
  // The base lies flat, so its negative z points up: the ring floats 0.01 above it.
  ring.transform().SetLocalPosition(nf::WithZ(ring.transform().localPosition(), -0.5f));
  nf::RectTransform::Of(ring).SetSizeDelta(Vec2(128, 128));
  nf::Sprite& sprite = AddSprite(ring, "pad_ring", Hex(0xFFE27A));
  // The sweep starts from the top of the ring. The caller gets the sprite back to drive the
  // countdown.
  sprite.radialOrigin = nf::Sprite::Edge::Top;
  if (padOut) *padOut = &pad;
  return sprite;
}

void BuildFarmStorage(nf::Scene& s, nf::Transform& farm, nf::Transform& hud) {
  Common(s, hud);
  // East of the fields: the barn by the south fence, the noodle factory north of it.
  const Vec3 barn(-98.5f, 0, -108.f);
  // The list order is the order on the board, read left to right: six kinds fill three rows.
  BarnAt(s, farm, barn, nf::Color{}, SceneType::Farm,
         {FieldType::VatMi, FieldType::Gia, FieldType::BapCai, FieldType::Bap, FieldType::Nam,
          FieldType::Ot});

  const Vec3 factory(-98.5f, 0, -93.f);
  nf::GameObject* pile = nullptr;
  auto& mi = FactoryAt<NhaMayMi>(s, "nhaMayMi", farm, hud, kNoodleFactory, factory,
                                 factory + Vec3(3, 0.1f, -4.5f), factory + Vec3(-1, 0, -7.5f),
                                 Tag::TriggerNhaMayMi, 0.8f, pile);
  // The factory is still off here. It may only be switched on once it has both its pile and the
  // model to pile up.
  mi.VatMiParrent = pile;
  mi.vatMiBase = kVatMiTemplate;
  mi.gameObject().SetActive(true);
  // 2.5 west of the factory's middle, while the pile is 3 east, so bringing wheat and picking up
  // packs happen 5.5 apart.
  Place(s, "centerOfZoneSendToNhaMayMi", farm, factory + Vec3(-2.5f, 0, -3.5f));
  // The hopper sign moves with the factory as its child. The ranch hangs its hopper signs from
  // objects of their own.
  Sign(s, mi.transform(), Vec3(-2.2f, 5.f, 0), SceneType::Farm, FieldType::LuaMi);

  CarOnRoad<CarManager>(s, "CarManager", farm, Vec3(-100, 0, -79.5f), Hex(0xF2C230));
  // Stands exactly at the car's stop, so the two positions have to change together.
  Place(s, "CarTrigger", farm, Vec3(-100, 0, -79.5f)).AddComponent<CarTrigger>();
}

void BuildRanchStorage(nf::Scene& s, nf::Transform& ranch, nf::Transform& hud) {
  Common(s, hud);
  const Vec3 barn(-300, 0, -87.5f);
  // Five kinds, so the fifth sign stands alone in the left column of the third row.
  BarnAt(s, ranch, barn, Hex(0xFFE9D6), SceneType::Ranch,
         {FieldType::TrungGa, FieldType::ThitGa, FieldType::ThitHeo, FieldType::PhoMai,
          FieldType::Bo});

  // Butter is nearer the barn and cheese 7 further west; everything else about each factory is an
  // offset from these points.
  const Vec3 butterAt(-309, 0, -86), cheeseAt(-316, 0, -86);
  nf::GameObject* pile = nullptr;
  auto& bo = FactoryAt<NhaMayBo>(s, "nhaMayBo", ranch, hud, kDairyFactory, butterAt,
                                 butterAt + Vec3(1.5f, 0.1f, -4.5f), butterAt + Vec3(-1, 0, -7.5f),
                                 Tag::TriggerNhaMayBo, 0.6f, pile);
  // Must be stored before the cheese factory is made, because that call overwrites pile.
  bo.BoModelParrent = pile;
  bo.boModelBase = kBoTemplate;
  bo.gameObject().SetActive(true);
  Place(s, "centerOfZoneSendToNhaMayBo", ranch, butterAt + Vec3(-1.5f, 0, -3.5f));
  nf::GameObject& butterHopper = Place(s, "ButterHopper", ranch, butterAt + Vec3(0, 5, 0));
  // Both hoppers show the same kind, SuaBo. The last argument tells ItemKho which factory's hopper
  // to count: false for butter, true for cheese.
  Sign(s, butterHopper.transform(), Vec3(0), SceneType::Ranch, FieldType::SuaBo, false);

  auto& phoMai = FactoryAt<NhaMayPhoMai>(
      s, "nhaMayPhoMai", ranch, hud, kDairyFactory, cheeseAt, cheeseAt + Vec3(1.5f, 0.1f, -4.5f),
      cheeseAt + Vec3(-0.5f, 0, -7.5f), Tag::TriggerNhaMayPhoMai, 0.6f, pile);
  phoMai.PhoMaiModelParrent = pile;
  phoMai.phomaiModelBase = kPhoMaiTemplate;
  phoMai.gameObject().SetActive(true);
  Place(s, "centerOfZoneSendToNhaMayPhoMai", ranch, cheeseAt + Vec3(-1.5f, 0, -3.5f));
  nf::GameObject& cheeseHopper = Place(s, "CheeseHopper", ranch, cheeseAt + Vec3(0, 5, 0));
  Sign(s, cheeseHopper.transform(), Vec3(0), SceneType::Ranch, FieldType::SuaBo, true);

  CarOnRoad<RanchCarManager>(s, "RanchCarManager", ranch, Vec3(-300, 0, -80), Hex(0xE0542E));
}

// No factory here, so this builder never asks for the factory popup; the sea has a barn with two
// full rows of signs and a car.
void BuildSeaStorage(nf::Scene& s, nf::Transform& sea, nf::Transform& hud) {
  Common(s, hud);
  BarnAt(s, sea, Vec3(-498.5f, 0, -87.5f), Hex(0xCFE8FF), SceneType::Sea,
         {FieldType::Rong, FieldType::Muc, FieldType::Tom, FieldType::Cua});
  CarOnRoad<SeaCarManager>(s, "SeaCarManager", sea, Vec3(-500, 0, -80), Hex(0x1E9BD7));
}
