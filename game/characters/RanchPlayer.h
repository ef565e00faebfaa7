#pragma once
// The ranch's farmer: the shared farmer's walk and work without watering (his animals ripen by
// themselves), a wider reach, and two more drop zones: milk goes to the butter or the cheese
// factory, whichever zone is nearest, and their finished blocks are picked up from their pads.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/characters/Farmer.h"
#include "game/core/Singleton.h"

class NhaMayBo;
class NhaMayPhoMai;

class RanchPlayer : public Singleton<RanchPlayer, Farmer> {
 public:
  static constexpr float kReach = 2.f;
  static constexpr float kWorkAhead = 2.f;
  static constexpr float kWorkReach = 2.f;
  static constexpr float kMinX = -332.f, kMaxX = -295.f, kMinZ = -120.5f, kMaxZ = -83.f;

  nf::Handle<nf::GameObject> centerOfZoneSendToNhaMayBo, centerOfZoneSendToNhaMayPhoMai;
  nf::Handle<NhaMayBo> nhaMayBo;
  nf::Handle<NhaMayPhoMai> nhaMayPhoMai;

 protected:
  friend class Singleton<RanchPlayer, Farmer>;
  const FarmerRules& Rules() const override;
  void DropZones(MainPlayer& stack) override;
  void OnPad(nf::GameObject& pad, nf::Vec3 at) override;
};
