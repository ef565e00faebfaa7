/*
 * Treats the plots of several fields as one pool: it counts them by status, derives the next job
 * from the counts, and completes a step once few plots are left. LandListAll is the shared state,
 * filled by CollectLands a moment after Start and by AddMoreLand. The CheckNeed methods compare a
 * count with the pool size and hand over to the matching Rest method.
 */
#include "game/farm/TheFieldGroupStatus.h"

#include <algorithm>

#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"

void TheFieldGroupStatus::Start() {
  Invoke([this] { CollectLands(); }, kCollectDelay);
}

void TheFieldGroupStatus::CollectLands() {
  // A field bought within the first second has already added its plots.
  for (const auto& field : FieldList)
    if (field)
      for (const auto& land : field->LandList)
        if (land && std::find(LandListAll.begin(), LandListAll.end(), land) == LandListAll.end())
          LandListAll.push_back(land);
}

TheFieldGroupStatus::Counts TheFieldGroupStatus::Count() const {
  Counts c;
  for (const auto& land : LandListAll) {
    if (!land) continue;
    switch (land->landStatus) {
      case LandStatus::Clear:
        ++c.clear;
        break;
      case LandStatus::HaveSeed:
        ++c.haveSeed;
        break;
      case LandStatus::GrowUp:
        ++c.growUp;
        break;
      case LandStatus::None:
        break;
    }
  }
  return c;
}

LandStatus TheFieldGroupStatus::GetLandStatus() const {
  // Mixed pools decide by what is absent: 3 clear and 2 seeded give Clear, 3 clear and 2 ripe give
  // GrowUp, and one of each gives None.
  const Counts c = Count();
  if (c.clear > 0) {
    if (c.growUp == 0) return LandStatus::Clear;
    return c.haveSeed == 0 ? LandStatus::GrowUp : LandStatus::None;
  }
  if (c.haveSeed > 0) return LandStatus::HaveSeed;
  if (c.growUp > 0) return LandStatus::GrowUp;
  return LandStatus::None;
}

LandStatus TheFieldGroupStatus::GetLandStatusWithPlayer() const {
  const Counts c = Count();
  if (c.growUp > 0) return LandStatus::GrowUp;
  if (c.haveSeed > 0) return LandStatus::HaveSeed;
  return LandStatus::None;
}

void TheFieldGroupStatus::AddMoreLand(TheLand& land) { LandListAll.emplace_back(&land); }

void TheFieldGroupStatus::ShowFieldInfo(bool value) {
  // Once the info has been shown, later calls return here, so a call with false no longer hides
  // it.
  if (wasShowInfo) return;
  if (fieldInfo) fieldInfo->SetActive(value);
  if (value) wasShowInfo = true;
}

bool TheFieldGroupStatus::CanBuyStaff() {
  for (const auto& field : FieldList) {
    if (field && field->isUnlocked) {
      fieldType = field->fieldType;
      return true;
    }
  }
  return false;
}

// The tail grows with the pool: 9 plots finish at 8, 18 at 15, 27 at 23, 30 at 25 and 40 at 34. A
// complete pool returns false.
bool TheFieldGroupStatus::ShouldFinishRest(int n, int k) {
  if (k >= n) return false;
  if (n <= 9) return k == 8;
  if (n <= 18) return k >= 15;
  if (n <= 27) return k >= 23;
  if (n <= 36) return k >= n - 5;
  return k >= n - 6;
}

void TheFieldGroupStatus::CheckNeedSeedingAllRest() {
  if (ShouldFinishRest(static_cast<int>(LandListAll.size()), Count().haveSeed)) SeedingAllRest();
}

void TheFieldGroupStatus::CheckNeedGrowUpAllReset() {
  if (ShouldFinishRest(static_cast<int>(LandListAll.size()), Count().growUp)) GrowUpAllRest();
}

void TheFieldGroupStatus::CheckNeedClearAllRest() {
  if (ShouldFinishRest(static_cast<int>(LandListAll.size()), Count().clear)) ClearAllRest();
}

void TheFieldGroupStatus::SeedingAllRest() {
  for (const auto& land : LandListAll)
    if (land && land->landStatus == LandStatus::Clear) land->Seeding(false);
}

void TheFieldGroupStatus::GrowUpAllRest() {
  for (const auto& land : LandListAll)
    if (land && land->landStatus == LandStatus::HaveSeed) land->ReceiveWater(false);
}

void TheFieldGroupStatus::ClearAllRest() {
  // Passing false counts this harvest as the player's, not the staff's.
  for (const auto& land : LandListAll)
    if (land && land->landStatus == LandStatus::GrowUp) land->Clearing(false);
}
