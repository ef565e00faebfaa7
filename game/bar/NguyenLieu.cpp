#include "game/bar/NguyenLieu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/bar/ToMi.h"
#include "game/core/UserData.h"

bool NguyenLieu::IsAvailable(FieldType kind) {
  if (kind == FieldType::Gia || static_cast<int32_t>(kind) > static_cast<int32_t>(FieldType::Bo))
    return true;
  const bool dairy = kind == FieldType::PhoMai || kind == FieldType::Bo;
  const FieldType unlockedBy = dairy ? FieldType::SuaBo : kind;
  return UserData::GetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int32_t>(unlockedBy)) != 0;
}

void NguyenLieu::Awake() {
  if (isParticle) return;
  initPos = transform().localPosition();
  if (nf::Transform* p = transform().parent()) parrent = &p->gameObject();
  if (!IsAvailable(fruitType)) scene().Destroy(gameObject());
}

void NguyenLieu::UnSelectRightPlace() {
  Brothery* bar = Brothery::Instance();
  if (bar) {
    const int s = BarRules::ToppingPoints(bar->TopingAmount);
    nf::Log::Write("## Right score: " + std::to_string(s));
    auto& wanted = bar->TopingWantListId;
    if (wanted.empty()) {
      nf::Log::Write("## SELECT TOO MUCH ");
    } else {
      for (size_t i = 0; i < wanted.size();) {
        if (wanted[i] == fruitType) {
          bar->Score += s;
          wanted.erase(wanted.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
      nf::Log::Write("## Brothery.Instance.TopingWantListId.Count: " +
                     std::to_string(wanted.size()));
    }
    bar->ReviewRateToping = BarRules::ToppingRating(static_cast<int>(wanted.size()));
  }
  ToMi::Land(gameObject());
}

void NguyenLieu::UnSelectPutBack() {
  if (parrent) transform().SetParent(&parrent->transform(), false);
  transform().SetLocalPosition(initPos);
  transform().SetLocalRotation(nf::Quat(1, 0, 0, 0));
}
