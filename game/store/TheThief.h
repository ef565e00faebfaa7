#pragma once
// A thief: he runs in from the street's end to a stall whose counter holds many coins, grabs
// them into his bag and runs off the other way, round the stalls in his way. Running into him
// before he gets away catches him: he drops the loot as coins on the ground for the walker to pick
// up. While he is out, a marker at the screen's edge points at him.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/SceneType.h"
#include "game/store/CatchableThief.h"
#include "game/store/StreetRoute.h"

namespace nf {
class Camera;
}
class Animator;
class StoreManager;
class TheStore;
class ThiefManager;

class TheThief : public CatchableThief {
 public:
  // Seconds per 20 units of run: in with his eye on the coins, out when caught.
  static constexpr float kRunPace = 4.5f;
  static constexpr float kCaughtPace = 3.f;
  // He stops this far from the stall, beside its counter, and leaves the street at x = -19.
  static constexpr nf::Vec3 kAtCounter{5.f, 0.2f, 0.5f};
  static constexpr float kExitX = -19.f;
  static constexpr float kRunY = 0.2f;
  // The marker's place on screen: a viewport window, and how far it floats above him.
  static constexpr float kMarkerMinX = 0.075f, kMarkerMaxX = 0.925f;
  static constexpr float kMarkerMinY = -0.05f, kMarkerMaxY = 0.85f;
  static constexpr float kMarkerRaise = 160.f;

  nf::Handle<ThiefManager> thiefManager;
  nf::Handle<Animator> animator;
  nf::Vec3 initPosition{-23.f, 0.f, -58.f};
  // The bag he carries loot in, and extra bags for a bigger haul.
  nf::Handle<nf::GameObject> cash;
  std::vector<nf::Handle<nf::GameObject>> cashList;
  // The dropped coin's template: a small body, tagged "DropGem".
  std::string cash3DBase;
  std::array<float, 4> force{-220.f, -150.f, 150.f, 220.f};
  nf::Handle<TheStore> theStore;
  // The marker on the interface and its pointer; the camera it is placed by.
  nf::Handle<nf::GameObject> Icon, Arrow;
  nf::Handle<nf::Camera> orthorCamera;
  bool IsShowingWarningIcon = false;
  bool wasFailedThisTime = false;
  bool hitPlayerOne = false;

  // Shows him and sends him after the coins of `stall`, which holds `coinCount` of them.
  void SetTarget(TheStore& stall, int coinCount);
  void GetBackByPlayer() override;
  void DropMoney(int amount, int price);
  void SwitchScene(SceneType scene);
  bool IsOut() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  nf::Routine Theft(int coinCount);
  nf::Routine Escape();
  // Round the stalls of the street as it is now, at `pace` the whole way.
  nf::Routine RunRound(nf::Vec3 to, float pace);
  nf::Routine RunTo(nf::Vec3 to, float pace);
  void ShowLoot(bool shown, int extraBags);
  void ShowMarker(bool shown);
  void PlaceMarker();
  void Hide();

  StreetRoute street_;
};
