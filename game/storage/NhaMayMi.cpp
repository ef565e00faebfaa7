#include "game/storage/NhaMayMi.h"

#include "game/core/UserData.h"

namespace {
using U = UserData;
const NhaMay::Recipe kNoodles{SceneType::Farm,
                              FieldType::VatMi,
                              U::LuaMiNhaMay,
                              U::LuaMiCapacity,
                              U::OnUpdateLuaMiCapacity,
                              U::VatMiNhaMay,
                              U::VatMiStack,
                              U::VatMiThuHoach,
                              U::VatMiThuHoachStaff,
                              7,
                              2.f,
                              0.05f,
                              nf::Vec3(-3, 0.2f, 0),
                              0.2f,
                              true};
}  // namespace

NhaMayMi::NhaMayMi() : NhaMay(kNoodles, VatMiParrent, vatMiBase, vatMiPos), vatMiPos(kPileSlots) {}
