/*
 * Supplies the ranch's hooks: DropZones compares the distances to three zones and unloads the
 * carried stack at one of them, and OnPad collects finished goods from the factory whose pad he is
 * on. Each factory is tied to one goods type, used for both its zone and its pad.
 */
#include "game/characters/RanchPlayer.h"

#include "game/characters/MainPlayer.h"
#include "game/core/Tag.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayPhoMai.h"

const FarmerRules& RanchPlayer::Rules() const {
  static const FarmerRules rules{SceneType::Ranch,
                                 kReach,
                                 kWorkAhead,
                                 kWorkReach,
                                 {kMinX, kMaxX, kMinZ, kMaxZ},
                                 {FieldType::TrungGa, FieldType::ThitGa, FieldType::ThitHeo,
                                  FieldType::SuaBo, FieldType::PhoMai, FieldType::Bo},
                                 false};
  return rules;
}

// Only a tie for the shortest distance matters: b = u = 3 and c = 8 runs the last branch with 8,
// while b = c = 4 and u = 2 still picks the butter factory.
void RanchPlayer::DropZones(MainPlayer& stack) {
  const float b = DistanceTo(centerOfZoneSendToBarn);
  const float u = DistanceTo(centerOfZoneSendToNhaMayBo);
  const float c = DistanceTo(centerOfZoneSendToNhaMayPhoMai);
  // A tie between two zones falls through to the cheese factory's.
  if (b < u && b < c)
    stack.CheckSendToBarn(b, FieldType::DefaultAll);
  else if (b > u && u < c)
    stack.CheckSendToBarn(u, FieldType::Bo);
  else
    stack.CheckSendToBarn(c, FieldType::PhoMai);
}

void RanchPlayer::OnPad(nf::GameObject& pad, nf::Vec3 at) {
  if (pad.CompareTag(Tag::TriggerNhaMayPhoMai)) {
    PickUp(FieldType::PhoMai, [this, at] {
      if (NhaMayPhoMai* factory = nhaMayPhoMai.Get()) factory->PlayerThuHoachPhoMai(at);
    });
  } else if (pad.CompareTag(Tag::TriggerNhaMayBo)) {
    PickUp(FieldType::Bo, [this, at] {
      if (NhaMayBo* factory = nhaMayBo.Get()) factory->PlayerThuHoachBo(at);
    });
  }
}
