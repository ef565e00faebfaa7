#include "game/bar/Step2.h"

#include "game/bar/Brothery.h"
#include "game/bar/VatMiTrenBan.h"
#include "game/core/DelayMethod.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"

namespace {
constexpr int kTutorialStep = BarTutorialStep::Size;
constexpr float kIntoBasketSeconds = 2.f;
}  // namespace

void Step2::OnEnable() {
  // A first bowl begun again (the game was closed during it) points at the steps it had passed
  // as well: they come round again, and only the step the index holds moves it on.
  const bool guided = UserData::TutorialBarIndex >= kTutorialStep &&
                      UserData::TutorialBarIndex < BarTutorialStep::Finished;
  const int wanted = Brothery::Instance() ? Brothery::Instance()->SizeWantId : -1;
  for (size_t i = 0; i < HandTutorialList.size(); ++i)
    nf::SetActive(HandTutorialList[i], guided && static_cast<int>(i) == wanted);
}

void Step2::OnDisable() { Reset(); }

void Step2::Reset() {
  IsWorking = false;
  nf::SetActive(caiRay, false);
  for (auto& portion : VatMiList)
    if (portion) portion->ResetOnBoard();
}

void Step2::StartWorking() {
  if (IsWorking) return;
  IsWorking = true;
  if (UserData::TutorialBarIndex == kTutorialStep) {
    UserData::TutorialBarIndex = kTutorialStep + 1;
    for (auto& hint : HandTutorialList) nf::SetActive(hint, false);
  }
  nf::SetActive(caiRay, true);
  DelayMethod(this, kIntoBasketSeconds, [] {
    if (Brothery* bar = Brothery::Instance()) bar->NextStep();
  });
}
