/*
 * Gives 5 units a block, every 3 seconds less 0.1 per game level.
 */
#include "game/storage/NhaMayBo.h"

namespace {
const NhaMay::Recipe kButter{FieldType::Bo, 5, 3.f, 0.1f, nf::Vec3(-0.75f, 0, 1.5f), 0.f, false};
}  // namespace

NhaMayBo::NhaMayBo()
    : NhaMay(kButter, BoModelParrent, boModelBase, targetPos), targetPos(kPileSlots) {}
