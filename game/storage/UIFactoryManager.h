#pragma once
// The factory popup: two upgrades of the product's factory, hopper capacity and pile size.
// The factory writes fieldType and shows it; while it is open the area's farmer stands still.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"

namespace nf {
class Label;
}
class UpgradeButton;

class UIFactoryManager : public nf::Behaviour {
 public:
  static constexpr int32_t kMaxLevel = 10;

  FieldType fieldType = FieldType::VatMi;
  // Product pictures: 0 noodles, 1 butter, 2 cheese.
  std::vector<nf::Handle<nf::GameObject>> IconList;
  nf::Handle<nf::Label> stackLevelText, stackCurrentText, stackOffsetText, capacityLvText,
      capacityCurrentText;
  nf::Handle<UpgradeButton> stackButtonUpgrade, capacityButtonUpgrade;
  int32_t PriceCapacity = 0, PriceStack = 0;

  void OnButtonCapacityUpClicked();
  void OnButtonStackUpClicked();
  void OnButtonCloseBarnUIClicked();
  void UpdateCapacity(int level);
  void UpdateStack(int level);
  void CHECK_COIN_OTHER_BUTTON();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Factory;
  static const Factory& Of(FieldType product);
  void Subscribe(bool on);
  void LockFarmer(bool value) const;

  // The product whose events the popup follows, kept so hiding removes exactly those.
  FieldType subscribed_ = FieldType::VatMi;
};
