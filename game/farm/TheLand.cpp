/*
 * Runs one plot through clear, seeded and ripe, keeping the status, the saved record and the plant
 * in step. ShowLand must come first, since it loads landData, which the three step methods write
 * without a null check. NoAnim then restores the look of the loaded status, and SaveLand stores
 * the record.
 */
#include "game/farm/TheLand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/AreaContext.h"
#include "game/core/DelayMethod.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/farm/TheSeed.h"
#include "game/presentation/CustomVibration.h"

void TheLand::ShowLand(const std::string& fieldKey, int idx, FieldType kind) {
  landIndex = idx;
  seedType = kind;
  landKey = fieldKey + "_" + std::to_string(idx);
  landData = UserData::LoadLand(landKey, idx, kind);
  landStatus = landData->landStatus;
  // Animals stand in pens stretched to their size; every other plot keeps the template's.
  if (const float depth = Goods::Of(kind).penDepth; depth > 0.f)
    transform().SetLocalScale(nf::Vec3(3, 1, depth));
}

void TheLand::CreateSeed() {
  if (seed) return;
  AreaContext* ctx = AreaContext::Instance();
  const auto idx = static_cast<size_t>(seedType);
  // A kind beyond the end of SeedList takes the same path as a missing context: it is logged, seed
  // stays empty, and the plot still changes status without a plant.
  nf::GameObject* plant = ctx && idx < ctx->SeedList.size()
                              ? scene().Instantiate(ctx->SeedList[idx], &transform())
                              : nullptr;
  if (!plant) {
    nf::Log::Write("TheLand: no seed template for " + std::string(FieldTypeName(seedType)));
    return;
  }
  plant->transform().SetLocalPosition(nf::Vec3(0.f));
  // Dividing by the plot's scale cancels it: on a plot scaled (3, 1, 2) the plant gets (1/3, 1,
  // 1/2), which multiplies back to 1 on each axis.
  plant->SetActive(true);
  // The plant keeps its template size on stretched plots.
  plant->transform().SetLocalScale(nf::Vec3(1.f) / transform().localScale());
  seed = plant->GetComponent<TheSeed>();
}

void TheLand::NoAnim() {
  CreateSeed();
  if (!seed) return;
  if (landStatus == LandStatus::GrowUp) {
    seed->ForceGrowUp();
  } else if (landStatus == LandStatus::HaveSeed) {
    seed->ForceShowLitteTree();
    // Saved while waiting to ripen: ripe at once after loading.
    if (Goods::Of(seedType).RipensBySelf()) ReceiveWater(true);
  }
}

void TheLand::Seeding(bool isStaff) {
  // Repeated calls on a seeded plot stop here, so they neither restart the animation nor queue a
  // second ripening.
  if (landStatus == LandStatus::HaveSeed) return;
  landStatus = LandStatus::HaveSeed;
  if (!isStaff) CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  CreateSeed();
  if (seed) seed->Seeding();
  landData->landStatus = landStatus;
  if (Goods::Of(seedType).RipensBySelf())
    DelayMethod(this, kSelfRipening, &TheLand::ReceiveWater, this, isStaff);
}

void TheLand::ReceiveWater(bool isStaff) {
  if (landStatus == LandStatus::GrowUp) return;
  landStatus = LandStatus::GrowUp;
  if (!isStaff) CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  if (seed) seed->GrowingUp();
  landData->landStatus = landStatus;
}

// The plant is hidden rather than destroyed, so CreateSeed finds it again in the next cycle.
void TheLand::Clearing(bool isStaff) {
  if (landStatus == LandStatus::Clear) return;
  landStatus = LandStatus::Clear;
  if (seed) seed->Clearing(seedType, isStaff);
  landData->landStatus = landStatus;
}

void TheLand::SaveLand() {
  if (landData) UserData::SaveLand(landKey, *landData);
}
