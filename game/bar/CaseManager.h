#pragma once
// The topping case: three pages of pieces that slide sideways under the finger or by the arrow
// buttons, with a dot per page. It is refilled from its template each time the toppings step
// opens, so what the player has unlocked since shows up.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Sprite;
}
class Step5;

class CaseManager : public nf::Behaviour {
 public:
  static constexpr const char* kPiecesTemplate = "Prefabs/Brothery/NguyenLieuGroup";
  static constexpr float kPageWidth = 7.f;
  // Where the case waits while the step is closed.
  static constexpr nf::Vec3 kOutOfView{300.f, 0.f, 0.f};

  nf::Handle<Step5> step5Manger;
  std::vector<nf::Handle<nf::GameObject>> BoxList;
  nf::Handle<nf::GameObject> leftArrow, rightArrow, arrowGroup;
  std::vector<nf::Handle<nf::Sprite>> DotList;
  nf::Vec3 mOffset{0.f};
  float mZCoord = 0.f;
  float firstX = 0.f;
  int caseIndex = 0;
  bool isDraging = false;
  int totalPage = 3;
  nf::Handle<nf::GameObject> FruitGroup;
  bool isTouching = false;

  void ResetInit();
  void OnLeftArrowClick();
  void OnRightArrowClick();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FillCase();
  void UpdateCase(bool skipAnimation);
  void GoToPage(int page);
  void Release();
  // The touch in the world at the case's depth.
  nf::Vec3 TouchAtDepth() const;
  float LocalX() const;
  void LockArrows();

  bool pressed_ = false;
};
