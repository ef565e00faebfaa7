/*
 * Keeps a barn's board in step with the kinds the player has unlocked. Start and the unlock event
 * both lead to UnlockedNewField, which recounts the unlocked kinds of its area from the saved
 * flags and shows their entries. UpdateFrame then stretches the frame and moves the board to suit
 * that count.
 */
#include "game/farm/StoreOfFarm.h"

#include <array>

#include "engine/ui/Grid.h"
#include "engine/ui/TextMesh.h"
#include "game/core/AreaContext.h"
#include "game/core/FieldType.h"
#include "game/core/PrefsUtility.h"
#include "game/core/Texts.h"
#include "game/core/UserData.h"

namespace {

// Reads the flag that TheField writes when a field is bought.
bool IsUnlocked(int32_t kind) {
  return PrefsUtility::Store().GetInt(UserData::FruitUnlockedKey(static_cast<FieldType>(kind)),
                                      0) == 1;
}

// Where the board stands for n entries shown, n = 0 to 10.
constexpr std::array<nf::Vec3, 8> kBoardPosition = {{{-11.f, 3.5f, 12.f},
                                                     {-11.23f, 4.f, 12.23f},
                                                     {-11.5f, 4.5f, 12.5f},
                                                     {-11.82f, 5.f, 12.82f},
                                                     {-12.1f, 5.5f, 13.1f},
                                                     {-12.4f, 6.f, 13.4f},
                                                     {-12.7f, 6.5f, 13.7f},
                                                     {-13.f, 7.f, 14.f}}};

}  // namespace

void StoreOfFarm::Start() {
  UserData::OnUnlockedNewField.Subscribe(this, &StoreOfFarm::UnlockedNewField);
  // Draws the kinds already unlocked before this board existed; the argument is ignored.
  UnlockedNewField(0);
  const int level = sceneType == SceneType::Ranch ? UserData::RanchBarnLv
                    : sceneType == SceneType::Sea ? UserData::SeaBarnLv
                                                  : UserData::FarmBarnLv;
  UpdateBarnLevelText3D(level);
}

void StoreOfFarm::OnDestroy() {
  // The event is static and outlives the scene.
  UserData::OnUnlockedNewField.Unsubscribe(this, &StoreOfFarm::UnlockedNewField);
}

void StoreOfFarm::UpdateBarnLevelText3D(int level) {
  for (const auto& label : storeLevelLabel)
    if (label) label->text = Texts::LevelLabel.Format(std::to_string(level));
}

void StoreOfFarm::ShowEntry(size_t i) {
  if (i < itemList.size() && itemList[i]) itemList[i]->SetActive(true);
  // Counts even when the entry has no object, so the frame follows the unlocked kinds and not the
  // objects set in the scene.
  ++countFruitUnlocked;
}

void StoreOfFarm::UnlockedNewField(int) {
  // Restarts from zero because each call goes through all the area's kinds again; without it a
  // second event would count the old ones twice.
  countFruitUnlocked = 0;
  if (sceneType == SceneType::Farm) {
    for (int32_t i = 0; i <= 5; ++i)
      if (IsUnlocked(i)) ShowEntry(static_cast<size_t>(i));
  } else if (sceneType == SceneType::Ranch) {
    for (int32_t i = 0; i <= 3; ++i) {
      if (!IsUnlocked(6 + i)) continue;
      ShowEntry(static_cast<size_t>(i));
      // Milk comes with a second entry.
      if (i == 3) ShowEntry(4);
    }
  } else {
    for (int32_t i = 0; i <= 3; ++i)
      if (IsUnlocked(10 + i)) ShowEntry(static_cast<size_t>(i));
  }
  if (countFruitUnlocked > 1 && UserData::GameLevel >= 2)
    if (AreaContext* ctx = AreaContext::Instance())
      ctx->OnRequestCookingButtonAndUpgradeBarn.Raise();
  if (countFruitUnlocked > 0 && mainGroup) mainGroup->SetActive(true);
  UpdateFrame();
}

void StoreOfFarm::UpdateFrame() {
  const int n = countFruitUnlocked;
  // The frame fits three entries as it is and grows by 0.65 for each further one. For n = 6, e =
  // 1.95: the centre's scale is 4.5 and its y 6.175, and the bottom's y is 3.55.
  const float e = n >= 4 ? static_cast<float>(n - 3) * 0.65f : 0.f;
  if (centerFrame) {
    nf::Transform& t = centerFrame->transform();
    t.SetLocalScale(nf::WithY(t.localScale(), 2.55f + e));
    t.SetLocalPosition(nf::WithY(t.localPosition(), 7.15f - e / 2.f));
  }
  if (bottomFrame)
    bottomFrame->transform().SetLocalPosition(
        nf::WithY(bottomFrame->transform().localPosition(), 5.5f - e));
  if (myGrid) {
    myGrid->SetEnabled(false);
    myGrid->SetEnabled(true);
    myGrid->Layout();
  }
  // Up to three entries share the first position, then each one moves on a step: n = 6 takes index
  // 3, and n = 10 the last, index 7.
  if (n <= 10 && mainGroup)
    mainGroup->transform().SetLocalPosition(
        kBoardPosition[static_cast<size_t>(n <= 3 ? 0 : n - 3)]);
}
