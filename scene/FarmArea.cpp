// The farm: a fenced meadow with crop beds, the barn and the farmer, framed around the farmer's
// walking rectangle x -132..-95, z -117.5..-83.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Player.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/TutorialStep.h"
#include "game/farm/TheField.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/flow/GameManager.h"
#include "game/presentation/VisibleWith.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/UIBarnManager.h"
#include "game/tutorial/LandHint.h"
#include "scene/SceneContext.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"
#include "scene/staff/StaffScene.h"
#include "scene/storage/StorageScene.h"

namespace {
// The middle of the farmer's rectangle.
const nf::Vec3 kFarmCentre(-113.5f, 0.f, -100.25f);
}  // namespace

void BuildFarmArea(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& farm = s.CreateObject("Farm", &ctx.world);
  farm.transform().SetLocalPosition(kFarmCentre);
  nf::Transform& root = farm.transform();

  // The ground stays when the farm is off screen, so nothing standing on it ever falls.
  nf::GameObject& ground =
      Slab(s, "FarmGround", root, nf::Vec3(0), nf::Vec3(90, 1, 90), Hex(0x86C25E), true);

  nf::GameObject& scenery = s.CreateObject("FarmScenery", &root);
  ground.AddComponent<VisibleWith>(scenery);
  nf::Transform& at = scenery.transform();
  ctx.gameManager.FarmList.push_back(&scenery);
  Lighting(s, at, nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));

  // Laid out around where the farmer starts, which the camera frames first.
  Slab(s, "Path", at, nf::Vec3(-8.5f, 0.02f, -4), nf::Vec3(2.6f, 0.05f, 30), Hex(0xD9B98A));
  Slab(s, "PathToBarn", at, nf::Vec3(-4, 0.02f, 11.5f), nf::Vec3(9, 0.05f, 2.6f), Hex(0xD9B98A));

  Prop(s, "HayBale", "haybale", at, nf::Vec3(4, 0, 12.5f), 15, 1.3f);
  Prop(s, "HayBale", "haybale", at, nf::Vec3(4.6f, 0, 10.6f), -20, 1.3f);

  // Fenced on three sides; the near side stays open toward the camera.
  for (int i = 0; i < 26; ++i)
    Prop(s, "Fence", "fence", at, nf::Vec3(-20.6f + i * 1.65f, 0, 19.5f), 0, 1.5f);
  for (int i = 0; i < 22; ++i) {
    const float z = 18.5f - i * 1.65f;
    Prop(s, "Fence", "fence", at, nf::Vec3(-20.6f, 0, z), 90, 1.5f);
    Prop(s, "Fence", "fence", at, nf::Vec3(20.6f, 0, z), 90, 1.5f);
  }
  // None stands before the barn's door and pad, where it hid the farmer from the camera.
  const nf::Vec3 trees[] = {
      {-18, 0, 23}, {-13, 0, 25}, {-8, 0, 22.5f}, {-3, 0, 24.5f}, {2, 0, 22},    {8, 0, 24},
      {15, 0, 23},  {22, 0, 26},  {-25, 0, 12},   {-24, 0, 0},    {-26, 0, -11}, {25, 0, 14},
      {24, 0, -2},  {26, 0, -14}, {-23, 0, -22},  {23, 0, -24},   {4, 0, 3},     {5, 0, -19}};
  float yaw = 0.f;
  for (const nf::Vec3& p : trees)
    Shaded(s, Prop(s, "Tree", "tree", at, p, yaw += 47.f, 2.4f), 1.3f);
  Prop(s, "Bush", "bush", at, nf::Vec3(-17, 0, 15), 0, 1.6f);
  Prop(s, "Bush", "bush", at, nf::Vec3(1.5f, 0, -6), 60, 1.8f);
  Prop(s, "Bush", "bush", at, nf::Vec3(-17.5f, 0, -8), 120, 1.5f);
  Prop(s, "Rock", "rock", at, nf::Vec3(1, 0, 6), 30, 1.5f);
  Prop(s, "Rock", "rock", at, nf::Vec3(-16, 0, 1), 200, 1.2f);

  // The barn, the noodle factory and the car work while the farm is off screen too.
  BuildFarmStorage(s, root, ctx.hud);

  BuildFarmFields(s, root);
  Player& farmer = BuildFarmPlayer(s, root);
  BuildFarmStaff(s, root);

  ctx.framing[static_cast<size_t>(SceneType::Farm)] = {
      farmer.transform().position() + kCameraOffset, kCameraAngles, 14.5f, Hex(0xA9DDF3),
      &farmer.gameObject()};
}

void WireFarmArea(SceneContext& ctx) {
  // The factory products are carried too: their pieces come with the farmer's stack.
  auto& pieces = ctx.gameManager.FruitListNoBody;
  for (int k = static_cast<int>(FieldType::VatMi); k <= static_cast<int>(FieldType::Bo); ++k) {
    const auto at = static_cast<size_t>(k);
    if (pieces.size() <= at) pieces.resize(at + 1);
    if (pieces[at].empty()) pieces[at] = Goods::Of(static_cast<FieldType>(k)).pieceTemplate;
  }

  Player* farmer = ctx.scene.FindObjectOfType<Player>(true);
  nf::Transform* farm = ctx.world.Find("Farm");
  if (!farmer || !farm) return;
  WireFarmer(ctx, *farmer, *farm);
  farmer->centerOfZoneSendToNhaMayMi = Under(*farm, "centerOfZoneSendToNhaMayMi");
  if (nf::GameObject* factory = Under(*farm, "nhaMayMi"))
    farmer->nhaMayMi = factory->GetComponent<NhaMayMi>();
  farmer->storeButton = Under(ctx.hud, "ListButton[3]");

  // The opening tutorial: targets in order (the first wheat field, the noodle hopper, the pile
  // of packs, the barn's drop zone), a marker bobbing over each and an arrow at his feet.
  nf::Scene& s = ctx.scene;
  nf::GameObject* targets[] = {Under(*farm, "LuaMi_0"), farmer->centerOfZoneSendToNhaMayMi.Get(),
                               Under(*farm, Tag::TriggerNhaMayMi),
                               farmer->centerOfZoneSendToBarn.Get()};
  nf::Handle<nf::GameObject>* markers[] = {&farmer->luaMiArrow, &farmer->nhaMayArrow,
                                           &farmer->nhaMayArrowVatMi, &farmer->barnArrow};
  const char* markerNames[] = {"luaMiArrow", "nhaMayArrow", "nhaMayArrowVatMi", "barnArrow"};
  const auto marker = [&](const char* name, nf::GameObject& target,
                          float above = 3.5f) -> nf::GameObject& {
    nf::GameObject& m = s.CreateObject(name, farm);
    m.transform().SetPosition(target.transform().position() + nf::Vec3(0, above, 0));
    m.AddComponent<nf::MeshRenderer>("walker_marker");
    nf::Tween::MoveLocal(m, m.transform().localPosition() + nf::Vec3(0, 0.6f, 0), 0.5f)
        ->SetEase(nf::Ease::InOutSine)
        ->SetLoops(-1, nf::LoopType::Yoyo);
    auto& hint = m.AddComponent<nf::HintMarker>();
    hint.target = &target;
    hint.from = &farmer->gameObject();
    m.SetActive(false);
    return m;
  };
  // The barn's floats over its gable, under the storage signs: at the drop zone's height it hid
  // under the area buttons while the farmer came from the factory behind the barn.
  const float above[] = {3.5f, 3.5f, 3.5f, 9.f};
  for (size_t i = 0; i < std::size(targets); ++i) {
    if (!targets[i]) continue;
    farmer->TargetTutorial.emplace_back(targets[i]);
    *markers[i] = &marker(markerNames[i], *targets[i], above[i]);
  }
  // The field is worked plot by plot: its arrow points a newcomer at the next one.
  if (nf::GameObject* wheat = farmer->luaMiArrow.Get())
    wheat->AddComponent<LandHint>().field = targets[0]->GetComponent<TheField>();
  if (nf::GameObject* pad = farmer->storeOfFarmTrigger.Get())
    farmer->handAtBarnUpgrade = &marker("handAtBarnUpgrade", *pad);
  if (nf::GameObject* control = Under(ctx.hud, "buttonControl")) {
    nf::GameObject& hand =
        HandHint(s, "handAtControlButton", control->transform(), nf::Vec2(-40, 60), *control);
    AtTutorialSteps(hand, TutorialStep::HarvestWheat, TutorialStep::HarvestWheat);
    farmer->handAtControlButton = &hand;
  }
  if (nf::GameObject* store = farmer->storeButton.Get()) {
    nf::GameObject& hand = HandHint(s, "handAtStore", store->transform(), nf::Vec2(30, 50), *store);
    farmer->handAtStore = &hand;
  }
  farmer->ArrowTut = &PointerArrow(s, farmer->gameObject());
  // The upgrade pads the game level reveals: the barn's and the noodle factory's. Hidden until
  // then: the level only ever shows them, once two kinds are bought (or the tutorial asks).
  ctx.gameManager.barnUpgradeTrigger = farmer->storeOfFarmTrigger;
  if (farmer->nhaMayMi) ctx.gameManager.factoryUpgradeTrigger = farmer->nhaMayMi->vendorPoint;
  farmer->storeOfFactoryTrigger = ctx.gameManager.factoryUpgradeTrigger;
  // The first minute is about wheat: the other crops' fields wait until the first stall's upgrade.
  if (nf::Transform* fields = farm->Find("FarmFields"))
    for (TheFieldGroupStatus* group :
         fields->gameObject().GetComponentsInChildren<TheFieldGroupStatus>())
      if (group->fieldType != FieldType::LuaMi)
        farmer->FieldNeedHideWhenStart.emplace_back(&group->gameObject());
  SetActive(ctx.gameManager.barnUpgradeTrigger, false);
  SetActive(ctx.gameManager.factoryUpgradeTrigger, false);
}

nf::GameObject* Under(nf::Transform& root, const char* name) {
  nf::Transform* t = root.Find(name);
  return t ? &t->gameObject() : nullptr;
}

void WireFarmer(SceneContext& ctx, Farmer& farmer, nf::Transform& areaRoot) {
  // Looked up under the area: every area has a barn of the same make.
  farmer.centerOfZoneSendToBarn = Under(areaRoot, "centerOfZoneSendToBarn");
  nf::GameObject* pad = Under(areaRoot, "storeOfFarmTrigger");
  farmer.storeOfFarmTrigger = pad;
  if (pad)
    if (nf::Transform* ring = pad->transform().Find("popUpCircleFill"))
      farmer.popUpCircleFill = ring->gameObject().GetComponent<nf::Sprite>();
  if (nf::GameObject* window = Under(ctx.hud, "uIBarnManager"))
    farmer.uIBarnManager = window->GetComponent<UIBarnManager>();
  // One context button for every area: the area manager hands its taps to the farmer on screen.
  if (nf::GameObject* button = Under(ctx.hud, "buttonControl")) {
    farmer.buttonControl = button->GetComponent<nf::Sprite>();
    farmer.buttonControlBtn = button->GetComponent<nf::Button>();
  }
  farmer.myCamera = ctx.scene.FindObjectOfType<nf::Camera>(true);
}
