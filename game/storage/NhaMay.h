#pragma once
// A small factory: a hopper of raw goods, a production step every waitingTime seconds that
// turns 10 raw units into one finished unit, and a visible 3 × 3 pile of finished units that the
// farmer and the workers pick up. The noodle, butter and cheese factories are this one design
// with their own goods, timing and pile look.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Routine.h"
#include "game/core/FieldType.h"
#include "game/storage/PopupCountdown.h"

namespace nf {
class TextMesh;
}
class UIFactoryManager;

struct Factory;
struct Good;

class NhaMay : public nf::Behaviour, public PopupCountdown {
 public:
  static constexpr int32_t kInputPerUnit = 10;
  static int32_t PileCapacity(int32_t level) { return 9 * level + 9; }
  // The 3 × 3 slots of a pile layer, back row first.
  static constexpr std::array<nf::Vec3, 9> kPileSlots = {
      nf::Vec3(-1, 0, 1),  nf::Vec3(0, 0, 1),  nf::Vec3(1, 0, 1),
      nf::Vec3(-1, 0, 0),  nf::Vec3(0, 0, 0),  nf::Vec3(1, 0, 0),
      nf::Vec3(-1, 0, -1), nf::Vec3(0, 0, -1), nf::Vec3(1, 0, -1)};

  // The pile models in order of arrival; the last is on top.
  std::vector<nf::Handle<nf::GameObject>> StackList;
  nf::Handle<UIFactoryManager> uIFactoryManager;
  // Where the farmer stands to open the popup; offered only while it is active.
  nf::Handle<nf::GameObject> vendorPoint;
  nf::Handle<nf::GameObject> maxText;
  nf::Handle<nf::TextMesh> capacityLvText;
  // 0 ready, 1 popup opened (until the farmer walks away).
  int uiStatus = 0;
  float waitingTime;

  void UpdateCapacity(int level);
  void UpdateGameLevel(int level);

  // How one factory differs from the others; its counters are its product's in the goods table.
  struct Recipe {
    FieldType product;
    int32_t unitsPerPick;
    // waitingTime = baseWait − waitPerLevel × GameLevel.
    float baseWait, waitPerLevel;
    // Where a new unit appears on layer 0, and how high above its slot it lands.
    nf::Vec3 spawn;
    float lift;
    // Alternate mirrored units (noodles) or turn each a random few degrees (butter, cheese).
    bool mirror;
  };

 protected:
  NhaMay(const Recipe& recipe, nf::Handle<nf::GameObject>& pileParent, std::string& modelBase,
         const std::array<nf::Vec3, 9>& slots);

  // One production step after another, for as long as the factory runs.
  nf::Routine SanXuat();
  void ThanhPham();
  void PlayerThuHoach(nf::Vec3 position);
  void StaffThuHoach(nf::Vec3 position);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Take(nf::Vec3 position);
  nf::GameObject* MakeModel(int32_t n);
  nf::Vec3 SlotTarget(int32_t n) const;

  const Recipe& recipe_;
  const Good& good_;
  const Factory& factory_;
  nf::Handle<nf::GameObject>& pileParent_;
  std::string& modelBase_;
  const std::array<nf::Vec3, 9>& slots_;
};
