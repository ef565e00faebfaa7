/*
 * Runs one factory from raw goods to picked-up units. SanXuat waits, checks the pile and the
 * hopper and calls ThanhPham, which throws a new model onto the pile and changes the counts when
 * it lands. PlayerThuHoach and StaffThuHoach let Take remove a model, then move the unit from the
 * pile count to a carried count. The saved counts are the truth and StackList only their picture,
 * so the two can differ for a while. Separately, Update opens the popup for a farmer who stays
 * near.
 */
#include "game/storage/NhaMay.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/timing/Tween.h"
#include "engine/ui/TextMesh.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/Texts.h"
#include "game/core/UserData.h"
#include "game/presentation/CustomVibration.h"
#include "game/storage/UIFactoryManager.h"

namespace {
constexpr float kJumpPower = 2.f;
constexpr float kJumpTime = 0.25f;
}  // namespace

// The pile parent, model path and slots are members of the derived class, which are constructed
// after this base. They may only be bound here, not read. The recipe is also kept by reference and
// must outlive the factory.
NhaMay::NhaMay(const Recipe& recipe, nf::Handle<nf::GameObject>& pileParent, std::string& modelBase,
               const std::array<nf::Vec3, 9>& slots)
    : waitingTime(recipe.baseWait),
      recipe_(recipe),
      good_(Goods::Of(recipe.product)),
      factory_(*good_.factory),
      pileParent_(pileParent),
      modelBase_(modelBase),
      slots_(slots) {}

void NhaMay::Awake() {
  UserData::OnUpdateGameLevel.Subscribe(this, &NhaMay::UpdateGameLevel);
  factory_.hopperLevel->OnChange()->Subscribe(this, &NhaMay::UpdateCapacity);
  // The events report changes only, so both handlers are called once by hand with the current
  // levels.
  UpdateGameLevel(UserData::GameLevel);
  UpdateCapacity(*factory_.hopperLevel);
  // The pile the player left, placed at once: no more models than the pile holds, whatever
  // count a save claims.
  const int32_t count = std::min<int32_t>(*factory_.pile, PileCapacity(*factory_.pileLevel));
  for (int32_t i = 0; i < count; ++i) {
    nf::GameObject* model = MakeModel(i);
    if (!model) break;
    model->transform().SetLocalPosition(SlotTarget(i));
    StackList.emplace_back(model);
  }
}

void NhaMay::OnEnable() {
  // Also after the factory was switched off with its area, so production never stalls.
  StartRoutine(SanXuat());
}

void NhaMay::OnDestroy() {
  // The saved-value events are static and outlive the factory.
  UserData::OnUpdateGameLevel.Unsubscribe(this, &NhaMay::UpdateGameLevel);
  factory_.hopperLevel->OnChange()->Unsubscribe(this, &NhaMay::UpdateCapacity);
}

void NhaMay::UpdateGameLevel(int level) {
  // With a base wait of 2 and 0.05 per level, level 10 gives 1.5 seconds.
  waitingTime = recipe_.baseWait - recipe_.waitPerLevel * static_cast<float>(level);
}

void NhaMay::UpdateCapacity(int level) {
  if (nf::TextMesh* label = capacityLvText.Get())
    label->text = Texts::LevelLabel.Format(std::to_string(level));
}

nf::Routine NhaMay::SanXuat() {
  while (true) {
    // waitingTime is read anew each round, so a level change takes effect from the next wait.
    co_await nf::Wait(waitingTime);
    // The pile is tested first, so a full one shows the sign even when the hopper is empty.
    if (*factory_.pile >= PileCapacity(*factory_.pileLevel)) {
      if (maxText) maxText->SetActive(true);
    } else if (*factory_.hopper > kInputPerUnit - 1) {
      ThanhPham();
    }
  }
}

nf::GameObject* NhaMay::MakeModel(int32_t n) {
  nf::GameObject* parent = pileParent_.Get();
  if (!parent) return nullptr;
  nf::GameObject* model = scene().Instantiate(modelBase_, &parent->transform());
  if (!model) return nullptr;
  nf::Transform& t = model->transform();
  if (recipe_.mirror) {
    // Odd units get a negative x scale; taking the absolute value first makes the result
    // independent of the template's own sign.
    t.SetLocalScale(
        nf::WithX(t.localScale(), (n % 2 == 1 ? -1.f : 1.f) * std::abs(t.localScale().x)));
  } else {
    const float yaw = 10.f * static_cast<float>(nf::Random::Cosmetic().Range(-2, 3));
    t.SetLocalRotation(nf::EulerDegrees(0, yaw, 0) * t.localRotation());
  }
  return model;
}

nf::Vec3 NhaMay::SlotTarget(int32_t n) const {
  // Unit 20 goes to slot 2 of layer 2, one unit of height above the same slot on layer 0.
  const auto layer = static_cast<float>(n / 9);
  return slots_[static_cast<size_t>(n % 9)] + nf::Vec3(0, recipe_.lift + 0.5f * layer, 0);
}

void NhaMay::ThanhPham() {
  const int32_t n = *factory_.pile;
  nf::GameObject* model = MakeModel(n);
  if (!model) return;
  const auto layer = static_cast<float>(n / 9);
  model->transform().SetLocalPosition(recipe_.spawn + nf::Vec3(0, 0.5f * layer, 0));
  StackList.emplace_back(model);
  // MakeModel fails without a parent, so the parent exists here.
  const nf::Vec3 landing = pileParent_->transform().TransformPoint(SlotTarget(n));
  const Factory& factory = factory_;
  // Counts change only on landing, so a unit in the air is in StackList but not yet in the pile
  // count. The callback holds the goods entry rather than the factory object.
  nf::Tween::Jump(*model, landing, kJumpPower, 1, kJumpTime)->OnComplete([&factory] {
    // A vendor may have bought from the hopper while the unit was in the air.
    *factory.hopper = std::max(0, *factory.hopper - kInputPerUnit);
    *factory.pile += 1;
  });
}

// Leaves the counts to its callers, which must lower the pile only afterwards because the index
// comes from it. True means a unit may be taken, even if no model stood for it.
bool NhaMay::Take(nf::Vec3 position) {
  if (*factory_.pile <= 0) return false;
  if (maxText) maxText->SetActive(false);
  const int32_t k = *factory_.pile - 1;
  // Units of a stored pile larger than its models go without a model of their own.
  if (k >= static_cast<int32_t>(StackList.size())) return true;
  nf::Handle<nf::GameObject> picked = StackList[static_cast<size_t>(k)];
  // Not always the last entry: with 5 units counted and a sixth in the air, index 4 is taken and
  // the flying model moves down into its place.
  StackList.erase(StackList.begin() + k);
  if (nf::GameObject* model = picked.Get()) {
    nf::Tween::Jump(*model, position + nf::Vec3(0, 1, 0), kJumpPower, 1, kJumpTime);
    nf::Tween::Scale(*model, model->transform().localScale() * 0.25f, kJumpTime)
        ->OnComplete([picked] {
          // The handle is resolved again because the model may have gone during the tween.
          if (nf::GameObject* m = picked.Get()) m->scene().Destroy(*m);
        });
  }
  return true;
}

void NhaMay::PlayerThuHoach(nf::Vec3 position) {
  if (!Take(position)) return;
  *good_.carried += recipe_.unitsPerPick;
  *factory_.pile -= 1;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
}

// One unit leaves the pile but unitsPerPick are added to the load, for example 7 for a noodle
// pack.
void NhaMay::StaffThuHoach(nf::Vec3 position) {
  if (!Take(position)) return;
  *good_.carriedStaff += recipe_.unitsPerPick;
  *factory_.pile -= 1;
}

void NhaMay::Update() {
  AreaContext* ctx = AreaContext::Instance();
  nf::GameObject* point = vendorPoint.Get();
  AreaWalker* farmer = ctx ? ctx->Walker(*good_.area) : nullptr;
  if (!ctx || ctx->sceneType != *good_.area || !farmer || farmer->IsOtherPopUp || !point ||
      !point->activeInHierarchy())
    return;
  const float d = glm::distance(farmer->transform().position(), point->transform().position());
  if (Approach(d, uiStatus)) {
    // Stops the countdown from opening the popup again until the farmer has walked away.
    uiStatus = 1;
    if (UIFactoryManager* popup = uIFactoryManager.Get()) {
      // Set before activation, so the popup already has its product when it comes on.
      popup->fieldType = recipe_.product;
      popup->gameObject().SetActive(true);
    }
  }
}
