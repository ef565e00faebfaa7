#pragma once
// The whole game with the player in the noodle bar: a visit entered through the cooking button,
// the finger on the bar's things where the camera shows them, and a bowl cooked step by step
// the way a player would.
#include <array>
#include <string>

#include "engine/render/Camera.h"
#include "game/bar/Brothery.h"
#include "game/bar/NguyenLieu.h"
#include "game/bar/Step3.h"
#include "game/bar/Step5.h"
#include "tests/flow/GameSceneFixture.h"

namespace bar::test {

class BarFixture : public flow::test::GameSceneFixture {
 protected:
  // A launched game past the opening tutorial, then into the bar from its first area, with the
  // bar tutorial at `barTutorialStep` (5: finished).
  void EnterBar(int barTutorialStep = 5) {
    UserData::TutorialIndex = 12;
    UserData::TutorialBarIndex = barTutorialStep;
    Launch();
    ASSERT_TRUE(Press("ButtonGoToBar"));
    bar = Brothery::Instance();
    ASSERT_NE(bar, nullptr);
  }

  // Where an object shows on the screen, in window pixels.
  nf::Vec2 OnScreen(const nf::GameObject& obj) const {
    return OnScreen(obj.transform().position());
  }
  nf::Vec2 OnScreen(const std::string& name) const { return OnScreen(Object(name)); }
  nf::Vec2 OnScreen(nf::Vec3 world) const {
    const nf::Vec3 p = nf::Camera::Main(*scene)->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Where a piece held over the middle of the bowl is let go.
  nf::Vec2 OverBowl(float sideways = 0.f) const {
    return OnScreen(Object("tomiParrent").transform().position() +
                    nf::Vec3(sideways, Step5::kHoldHeight, -0.5f));
  }
  void Tap(nf::Vec2 at) {
    Touch(nf::TouchEvent::Type::Down, at);
    Run(1);
    Lift(at);
  }
  void Tap(const std::string& name) { Tap(OnScreen(name)); }
  // Presses for `seconds`, then drags to `to` and lets go there.
  void HoldAndDrag(nf::Vec2 from, float seconds, nf::Vec2 to) {
    Touch(nf::TouchEvent::Type::Down, from);
    Run(1);
    RunSeconds(seconds);
    for (int i = 1; i <= 6; ++i) {
      Touch(nf::TouchEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 6.f));
      Run(1);
    }
    Lift(to);
  }
  // An empty spot of the work top, clear of every widget.
  static constexpr nf::Vec2 kOpenSpot{270.f, 600.f};

  // The piece of `kind` in the topping case, turning its pages until it shows; none if the kind
  // is not in the case.
  nf::GameObject* Piece(FieldType kind) {
    for (int page = 0; page < 2; ++page) {
      Press("leftArrow");
      RunSeconds(0.3f);
    }
    for (int page = 0; page < 3; ++page) {
      for (nf::GameObject* o : scene->FindAll("NguyenLieu")) {
        auto* piece = o->GetComponent<NguyenLieu>();
        if (!piece || piece->fruitType != kind || !o->activeInHierarchy()) continue;
        const nf::Vec2 at = OnScreen(*o);
        if (at.x > 40.f && at.x < 500.f) return o;
      }
      Press("rightArrow");
      RunSeconds(0.3f);
    }
    return nullptr;
  }

  // The boil step's needle stopped `seconds` after it starts.
  void Boil(float seconds) {
    RunSeconds(0.6f);
    Tap(kOpenSpot);
    RunSeconds(1.f);
    RunSeconds(seconds);
    Tap(kOpenSpot);
  }
  // Where the needle reads the middle of each firmness zone, in seconds of its sweep.
  static float MiddleOfZone(int firmness) {
    constexpr std::array<float, 4> middle = {340.f, 290.f, 195.f, 65.f};
    return (Step3::kNeedleFrom - middle[static_cast<size_t>(firmness)]) /
           (Step3::kNeedleFrom - Step3::kNeedleTo) * Step3::kNeedleSeconds;
  }
  void Drain(int taps) {
    for (int i = 0; i < taps; ++i) {
      Tap(kOpenSpot);
      RunSeconds(0.55f);
    }
  }

  Brothery* bar = nullptr;
};

}  // namespace bar::test
