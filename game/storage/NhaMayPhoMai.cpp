#include "game/storage/NhaMayPhoMai.h"

#include "game/core/UserData.h"

namespace {
using U = UserData;
const NhaMay::Recipe kCheese{SceneType::Ranch,
                             FieldType::PhoMai,
                             U::SuaBoNhaMay_PhoMai,
                             U::SuaBoCapacity_PhoMai,
                             U::OnUpdateSuaBoCapacity_PhoMai,
                             U::PhoMaiNhaMay,
                             U::PhoMaiStack,
                             U::PhoMaiThuHoach,
                             U::PhoMaiThuHoachStaff,
                             5,
                             3.f,
                             0.1f,
                             nf::Vec3(-0.75f, 0, 1.5f),
                             0.f,
                             false};
}  // namespace

NhaMayPhoMai::NhaMayPhoMai()
    : NhaMay(kCheese, PhoMaiModelParrent, phomaiModelBase, targetPos), targetPos(kPileSlots) {}
