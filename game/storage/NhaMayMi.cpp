/*
 * Gives 7 units a pack, every 2 seconds less 0.05 per game level.
 */
#include "game/storage/NhaMayMi.h"

namespace {
const NhaMay::Recipe kNoodles{FieldType::VatMi, 7, 2.f, 0.05f, nf::Vec3(-3, 0.2f, 0), 0.2f, true};
}  // namespace

NhaMayMi::NhaMayMi() : NhaMay(kNoodles, VatMiParrent, vatMiBase, vatMiPos), vatMiPos(kPileSlots) {}
