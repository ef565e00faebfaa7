/*
 * Prepares hired workers for the farm, ranch and sea areas. Each public builder goes through
 * BuildManager, which registers the worker templates on first use, adds the area's manager and
 * hands it what already stands under the area root: field groups, drop points and a walking route
 * round the buildings. Lookups go by object name at the moment of the call, so fields, barn and
 * factories have to be built first. No worker is created by the builders themselves; BuildWorker
 * runs when a registered template is instantiated.
 */
#include "scene/staff/StaffScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/core/Tag.h"
#include "game/core/Texts.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/staff/RanchStaffManager.h"
#include "game/staff/RanchTheStaff.h"
#include "game/staff/SeaStaffManager.h"
#include "game/staff/SeaTheStaff.h"
#include "game/staff/StaffManager.h"
#include "game/staff/TheStaff.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/NhaMayPhoMai.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/characters/WalkerBody.h"
#include "scene/kit/SceneKit.h"

namespace {

using nf::Vec3;

// Keys of the template registry. BuildManager stores one of the first three in staffBase, so a key
// must be the same string at registration and at use.
constexpr const char* kFarmStaff = "Prefabs/FARM/TheStaff";
constexpr const char* kRanchStaff = "Prefabs/RANCH/RanchTheStaff";
constexpr const char* kSeaStaff = "Prefabs/SEA/SeaTheStaff";
constexpr const char* kFootStep = "Prefabs/SEA/FootStep";

// Gives null when the name isn't found, and the builders store that null as it is. The names are
// those given in the storage scene, so a rename there has to be repeated here.
nf::GameObject* Under(nf::Transform& root, const char* name) {
  nf::Transform* t = root.Find(name);
  return t ? &t->gameObject() : nullptr;
}

// Splits the packed colour into channels from 0 to 1: 0xE0482F gives 224, 72 and 47, so about
// 0.88, 0.28 and 0.18, with full opacity.
nf::TextMesh& Sign(nf::Scene& s, const char* name, nf::Transform& parent, const char* text,
                   uint32_t rgb) {
  nf::GameObject& o = Part(s, name, parent, Vec3(0));
  auto& sign = o.AddComponent<nf::TextMesh>();
  sign.text = text;
  sign.color = nf::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
                         static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
                         static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
  sign.lineHeight = 0.7f;
  sign.outlineWidth = 0.12f;
  sign.outlineColor = nf::Color{1, 1, 1, 1};
  return sign;
}

// One worker: the farmer's body in the workers' overalls, the same outfit, and over the head
// the barn-full sign in both languages (the worker shows one) and the no-field sign.
template <typename Worker>
Worker& BuildWorker(nf::Scene& s, nf::Transform* parent, const char* name, SceneType area,
                    size_t tools) {
  // Without a parent each worker gets a holder object of its own.
  nf::Transform& at = parent ? *parent : s.CreateObject("Staff").transform();
  const WalkerBody walker = BuildWalkerBody(s, name, at, Vec3(0), "staff_worker");
  // Off before the worker component is added, so it doesn't run with empty fields. Nothing below
  // turns it on again: the worker is returned inactive.
  walker.root.SetActive(false);
  auto& worker = walker.root.AddComponent<Worker>();
  const WorkOutfit outfit = DressForWork(s, walker, area, tools);
  worker.rig = &walker.rig;
  worker.animator = &walker.animator;
  worker.ToolList = outfit.tools;
  worker.maxText = &outfit.maxText;
  worker.stack = &outfit.stack;

  // Clear of the full-stack sign below it: a waiting worker shows both.
  nf::GameObject& barnFull = Part(s, "barnFull", walker.root.transform(), Vec3(0, 4.6f, 0));
  // Both language versions sit at the same spot under barnFull. Switching barnFull hides or shows
  // the pair, while choosing the language means switching the two children.
  worker.barnFullTextEN =
      &Sign(s, "barnFullTextEN", barnFull.transform(), Texts::BarnFull.Default(), 0xE0482F)
           .gameObject();
  worker.barnFullTextJP =
      &Sign(s, "barnFullTextJP", barnFull.transform(), Texts::BarnFull.japanese, 0xE0482F)
           .gameObject();
  barnFull.SetActive(false);
  worker.barnFull = &barnFull;
  // Hangs from the body and not from barnFull, so the two signs can be switched independently. At
  // height 3.3 it stays 1.3 below the barn sign.
  worker.noFieldSign =
      &Sign(s, "noFieldSign", walker.root.transform(), Texts::NoFieldForStaff.Get(), 0x6B5B4B)
           .gameObject();
  worker.noFieldSign->transform().SetLocalPosition(Vec3(0, 3.3f, 0));
  worker.noFieldSign->SetActive(false);
  return worker;
}

void RegisterWorkers() {
  // The three templates are registered together, so the farm key stands for all of them. This lets
  // every area's manager call the function freely.
  if (nf::Scene::HasTemplate(kFarmStaff)) return;
  nf::Scene::RegisterTemplate(kFarmStaff, [](nf::Scene& s, nf::Transform* p) -> nf::GameObject& {
    return BuildWorker<TheStaff>(s, p, "TheStaff", SceneType::Farm, 5).gameObject();
  });
  nf::Scene::RegisterTemplate(kRanchStaff, [](nf::Scene& s, nf::Transform* p) -> nf::GameObject& {
    return BuildWorker<RanchTheStaff>(s, p, "RanchTheStaff", SceneType::Ranch, 3).gameObject();
  });
  nf::Scene::RegisterTemplate(kSeaStaff, [](nf::Scene& s, nf::Transform* p) -> nf::GameObject& {
    // The sea worker needs two things more than the shared build gives: the name of its footstep
    // effect and a ripple at its feet, which starts hidden.
    auto& worker = BuildWorker<SeaTheStaff>(s, p, "SeaTheStaff", SceneType::Sea, 3);
    worker.footStepEffect = kFootStep;
    nf::GameObject& idle =
        Part(s, "footIdleEffect", worker.transform(), Vec3(0, 0.05f, 0), "sea_ripple", 1.1f);
    idle.SetActive(false);
    worker.footIdleEffect = &idle;
    return worker.gameObject();
  });
}

// How far from a building's walls workers walk round it.
constexpr float kClearance = 1.f;

// The manager at the area's root, with the area's groups in the order they were built and the
// way round its buildings.
template <typename Manager>
Manager& BuildManager(nf::Scene& s, nf::Transform& areaRoot, const char* name,
                      const char* workerTemplate) {
  // Comes first so that the key put in staffBase already has a template behind it.
  RegisterWorkers();
  nf::GameObject& o = s.CreateObject(name, &areaRoot);
  auto& manager = o.AddComponent<Manager>();
  manager.staffBase = workerTemplate;
  for (TheFieldGroupStatus* group :
       areaRoot.gameObject().GetComponentsInChildren<TheFieldGroupStatus>(true))
    manager.TheFieldGroupsList.emplace_back(group);
  // Workers unload where the farmer does: the middle of the barn's drop zone.
  manager.storeOfFarmTrigger = Under(areaRoot, "centerOfZoneSendToBarn");
  // The footprints are collected once, now; a building added later is not in the route. The route
  // is const behind a shared pointer, so it can be passed on without copying and no holder can
  // change it.
  manager.route =
      std::make_shared<const WalkRoute>(SolidFootprints(areaRoot.gameObject()), kClearance);
  return manager;
}

}  // namespace

void BuildFarmStaff(nf::Scene& s, nf::Transform& farmRoot) {
  auto& manager = BuildManager<StaffManager>(s, farmRoot, "StaffManager", kFarmStaff);
  manager.nhaMayTrigger = Under(farmRoot, "centerOfZoneSendToNhaMayMi");
  // The tag text is used as an object name here, since FactoryAt gives the pile trigger its tag as
  // its name too.
  manager.vatMiGroup = Under(farmRoot, Tag::TriggerNhaMayMi);
  // Guards the GetComponent call: with no such factory the field is simply not assigned.
  if (nf::GameObject* factory = Under(farmRoot, "nhaMayMi"))
    manager.nhaMayMi = factory->GetComponent<NhaMayMi>();
}

// The same as the farm, but with two factories. What the manager calls butter is the building
// named nhaMayBo in the scene.
void BuildRanchStaff(nf::Scene& s, nf::Transform& ranchRoot) {
  auto& manager = BuildManager<RanchStaffManager>(s, ranchRoot, "RanchStaffManager", kRanchStaff);
  manager.nhaMayBoTrigger = Under(ranchRoot, "centerOfZoneSendToNhaMayBo");
  manager.nhaMayPhoMaiTrigger = Under(ranchRoot, "centerOfZoneSendToNhaMayPhoMai");
  manager.butterGroup = Under(ranchRoot, Tag::TriggerNhaMayBo);
  manager.phoMaiGroup = Under(ranchRoot, Tag::TriggerNhaMayPhoMai);
  if (nf::GameObject* factory = Under(ranchRoot, "nhaMayBo"))
    manager.nhaMayButter = factory->GetComponent<NhaMayBo>();
  if (nf::GameObject* factory = Under(ranchRoot, "nhaMayPhoMai"))
    manager.nhaMayPhoMai = factory->GetComponent<NhaMayPhoMai>();
}

// The sea has no factories, so the shared part is all it needs. The returned reference can be
// dropped because the manager lives on as a component of its scene object.
void BuildSeaStaff(nf::Scene& s, nf::Transform& seaRoot) {
  BuildManager<SeaStaffManager>(s, seaRoot, "SeaStaffManager", kSeaStaff);
}
