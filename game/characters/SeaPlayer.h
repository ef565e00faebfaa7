#pragma once
// The seaside's farmer: the shared farmer's walk and work without watering (his catch ripens by
// itself) and with the barn as his only drop zone. Below the water line he wades: his model
// sinks into the water, his steps splash and sound wet, and rings spread round his legs.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/characters/Farmer.h"
#include "game/core/Singleton.h"

namespace nf {
class Scene;
}

class SeaPlayer : public Singleton<SeaPlayer, Farmer> {
 public:
  static constexpr float kReach = 1.25f;
  static constexpr float kWorkAhead = 1.4f;
  static constexpr float kWorkReach = 1.5f;
  static constexpr float kMinX = -532.f, kMaxX = -495.f, kMinZ = -120.5f, kMaxZ = -83.f;
  // World z of the water line: nearer the camera than this he wades.
  static constexpr float kWaterLine = -94.5f;
  static constexpr float kWadingY = -0.5f, kDryY = 0.2f;

  nf::Vec3 lastPosition{0.f};
  // The model's height over the farmer's feet, following the water line.
  float PosY = 0.f;
  int frameCountSE = 0;
  // Template path of a splash, copied at his feet every few steps in the water.
  std::string footStepEffect;
  // Rings round his legs while he stands in the water.
  nf::Handle<nf::GameObject> footIdleEffect;

  bool Wading() const { return transform().position().z < kWaterLine; }
  // A splash of `effect` at `at`, spreading and gone; the seaside's workers splash alike.
  static void PlaySplash(nf::Scene& scene, const std::string& effect, nf::Vec3 at);

 protected:
  friend class Singleton<SeaPlayer, Farmer>;
  const FarmerRules& Rules() const override;
  void DropZones(MainPlayer& stack) override;
  void BeforeSteer() override;
  void OnTouchDown() override;
  void Running() override;
  void OnRelease() override;
  void AfterSteer() override;

 private:
  void Splash();
};
