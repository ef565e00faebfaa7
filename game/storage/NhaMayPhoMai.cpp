/*
 * Gives 5 units a wheel, every 3 seconds less 0.1 per game level, as for butter.
 */
#include "game/storage/NhaMayPhoMai.h"

namespace {
const NhaMay::Recipe kCheese{FieldType::PhoMai,         5,   3.f,  0.1f,
                             nf::Vec3(-0.75f, 0, 1.5f), 0.f, false};
}  // namespace

NhaMayPhoMai::NhaMayPhoMai()
    : NhaMay(kCheese, PhoMaiModelParrent, phomaiModelBase, targetPos), targetPos(kPileSlots) {}
