#include "scene/farm/FarmTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/farm/Fruit.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/farm/TheSeed.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/kit/SceneKit.h"

namespace {

// Kinds 0 to 13 grow on lands.
constexpr size_t kProducingKinds = 14;

// A look the plant shows and hides (and scales); its model sits in a child, so that the code's
// sizes (2, or 1 for the mushroom) show the model at the size it was made.
nf::GameObject& Look(nf::Scene& s, const char* name, nf::Transform& plant, std::string_view model,
                     float modelScale, nf::Color tint) {
  nf::GameObject& look = s.CreateObject(name, &plant);
  look.SetActive(false);
  Prop(s, "mesh", std::string(model), look.transform(), nf::Vec3(0.f), 0.f, modelScale, tint);
  return look;
}

nf::GameObject& BuildSeed(nf::Scene& s, nf::Transform* parent, FieldType kind) {
  const GoodLook& lookOf = Goods::Of(kind).look;
  const nf::Color tint = Hex(lookOf.tint);
  nf::GameObject& o = s.CreateObject("TheSeed", parent);
  o.SetActive(false);
  TheSeed& plant = o.AddComponent<TheSeed>();
  plant.seedType = kind;
  plant.NeedIgnoreWatering = lookOf.young.empty();
  nf::Transform& t = o.transform();
  plant.seed = &Look(s, "seed", t, "farm_seeds", 1.f, tint);
  // Growing looks are scaled to 2 (the mushroom's to 1); ripe-at-once looks keep scale 1. The
  // crops fill a little more than their plot.
  const float grown = plant.NeedIgnoreWatering ? 1.f : kind == FieldType::Nam ? 1.25f : 0.62f;
  if (!plant.NeedIgnoreWatering) {
    // Young mushrooms are buttons of the grown ones.
    const float young = kind == FieldType::Nam ? 0.55f : grown;
    plant.littleTree = &Look(s, "littleTree", t, lookOf.young, young, tint);
  }
  plant.growUpTree = &Look(s, "growUpTree", t, lookOf.ripe, grown, tint);
  return o;
}

nf::GameObject& BuildFruit(nf::Scene& s, nf::Transform* parent, FieldType kind) {
  const GoodLook& lookOf = Goods::Of(kind).look;
  nf::GameObject& o = s.CreateObject("Fruit", parent);
  o.SetActive(false);
  o.tag = Tag::Fruit;
  // The model is sized in its child, so that a scale of 1 is the piece's natural size.
  Prop(s, "mesh", std::string(lookOf.produce), o.transform(), nf::Vec3(0.f), 0.f, 1.4f,
       Hex(lookOf.tint));
  o.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.25f, 0), nf::Vec3(0.5f));
  o.AddComponent<nf::Rigidbody>();
  o.AddComponent<Fruit>().fruitType = kind;
  return o;
}

nf::GameObject& BuildLand(nf::Scene& s, nf::Transform* parent) {
  nf::GameObject& o = s.CreateObject("TheLand", parent);
  o.tag = Tag::LandTag;
  o.AddComponent<nf::MeshRenderer>("farm_soil");
  o.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.15f, 0), nf::Vec3(0.9f, 0.3f, 0.9f))
      .SetTrigger(true);
  o.AddComponent<TheLand>();
  return o;
}

// The herd that stands on a bought field of the animal kind.
void RegisterAnimal(FieldType kind, const char* model, int count, nf::Color tint) {
  const std::string path(Goods::Of(kind).animalTemplate);
  nf::Scene::RegisterTemplate(path, [=](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
    nf::GameObject& herd = s.CreateObject("Animals", parent);
    // Toward the back of the pen, so that what they give shows in front of them.
    for (int i = 0; i < count; ++i) {
      const float x = count == 1 ? 0.f : (static_cast<float>(i) - 0.5f) * 1.2f;
      Prop(s, model, model, herd.transform(),
           nf::Vec3(x, 0.1f, 0.7f + 0.4f * static_cast<float>(i % 2)),
           150.f + 40.f * static_cast<float>(i), count == 1 ? 1.5f : 1.3f, tint);
    }
    return herd;
  });
}

}  // namespace

void RegisterFarmTemplates() {
  nf::Scene::RegisterTemplate(TheField::kLandTemplate, BuildLand);
  for (const Good& good : Goods::All()) {
    if (good.seedTemplate.empty()) continue;
    const FieldType kind = good.kind;
    nf::Scene::RegisterTemplate(std::string(good.seedTemplate),
                                [kind](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                  return BuildSeed(s, parent, kind);
                                });
    nf::Scene::RegisterTemplate(std::string(good.produceTemplate),
                                [kind](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                  return BuildFruit(s, parent, kind);
                                });
  }
  // The body-less pieces are the carried ones: one look on the farmer's back and in the bar.
  RegisterCarriedPieces();
  RegisterAnimal(FieldType::TrungGa, "chicken", 2, {});
  RegisterAnimal(FieldType::ThitGa, "chicken", 2, Hex(0xE9C9A0));
  RegisterAnimal(FieldType::ThitHeo, "pig", 1, {});
  RegisterAnimal(FieldType::SuaBo, "cow", 1, {});
}

void FillFarmRegistries(AreaContext& context) {
  for (auto* list : {&context.SeedList, &context.FruitList, &context.FruitListNoBody})
    if (list->size() < kProducingKinds) list->resize(kProducingKinds);
  for (size_t at = 0; at < kProducingKinds; ++at) {
    const Good& good = Goods::All()[at];
    context.SeedList[at] = good.seedTemplate;
    context.FruitList[at] = good.produceTemplate;
    context.FruitListNoBody[at] = good.pieceTemplate;
  }
}
