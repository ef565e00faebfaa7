#pragma once
// A hired worker of the seaside: one sea kind, delivered to the barn. Below the water line it
// wades: slower, its model sunk to the knees, with splashes and rings at its feet.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/staff/StaffWorker.h"

class SeaTheStaff : public StaffWorker {
 public:
  // World z of the water line: nearer the camera than this the worker wades.
  static constexpr float kWaterLine = -94.5f;
  static constexpr float kWadingY = -0.4f, kDryY = 0.2f;
  static constexpr float kWadingPace = 0.7f;

  // On its way to the barn.
  bool isGoToHouse = false;
  // Template path of a splash, copied at its feet every few steps in the water.
  std::string footStepEffect;
  nf::Handle<nf::GameObject> footIdleEffect;
  // The model's height over the worker's feet, following the water line.
  float PosY = 0.f;

  static const StaffRules& SeaRules();
  bool Wading() const { return transform().position().z < kWaterLine; }

 protected:
  const StaffRules& Rules() const override { return SeaRules(); }
  bool LeaveWait() override;
  bool Errand(nf::Vec3& v) override;
  bool AtField() const override { return !isGoToHouse; }
  float MoveScale() const override;
  void AfterMove(bool moved) override;
  void WhenFull() override;

 private:
  bool SeaOnScreen() const;
};
