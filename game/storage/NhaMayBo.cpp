#include "game/storage/NhaMayBo.h"

#include "game/core/UserData.h"

namespace {
using U = UserData;
const NhaMay::Recipe kButter{SceneType::Ranch,
                             FieldType::Bo,
                             U::SuaBoNhaMay_Bo,
                             U::SuaBoCapacity_Butter,
                             U::OnUpdateSuaBoCapacity_Butter,
                             U::BoNhaMay,
                             U::ButterStack,
                             U::BoThuHoach,
                             U::BoThuHoachStaff,
                             5,
                             3.f,
                             0.1f,
                             nf::Vec3(-0.75f, 0, 1.5f),
                             0.f,
                             false};
}  // namespace

NhaMayBo::NhaMayBo()
    : NhaMay(kButter, BoModelParrent, boModelBase, targetPos), targetPos(kPileSlots) {}
