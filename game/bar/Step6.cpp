/*
 * Runs the decor round from a fresh score to its rating. OnEnable zeroes the manager's DecorScore,
 * so the value read when Done is pressed belongs to this bowl alone; OnButtonDecorDone adds it to
 * the bar's score, rates it and moves on.
 */
#include "game/bar/Step6.h"

#include <string>

#include "engine/core/Log.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/bar/DecorManager.h"
#include "game/core/Define.h"
#include "game/core/UserData.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr int kTutorialStep = 4;
}  // namespace

void Step6::OnEnable() {
  nf::SetActive(buttonDone, true);
  if (decorManager) {
    decorManager->DecorScore = 0;
    decorManager->ResetInit();
  }
  const bool guided = UserData::TutorialBarIndex == kTutorialStep;
  // -1 matches no index, so without a bar no hint shows.
  const int wanted = Brothery::Instance() ? Brothery::Instance()->DecorWantId : -1;
  for (size_t i = 0; i < HandTutorialList.size(); ++i)
    nf::SetActive(HandTutorialList[i], guided && static_cast<int>(i) == wanted);
}

void Step6::OnDisable() { nf::SetActive(buttonDone, false); }

void Step6::StopTutorial() {
  if (UserData::TutorialBarIndex != kTutorialStep) return;
  UserData::TutorialBarIndex = kTutorialStep + 1;
  for (auto& hint : HandTutorialList) nf::SetActive(hint, false);
}

void Step6::OnButtonDecorDone() {
  if (SEManager* se = SEManager::Instance()) {
    // Stopping comes first, or the button's own sound would be cut too.
    se->StopAllSE();
    se->PlaySE(Define::SE_BUTTON);
  }
  nf::SetActive(buttonDone, false);
  const int score = decorManager ? decorManager->DecorScore : 0;
  nf::Log::Write("### decorManager.DecorScore: " + std::to_string(score));
  if (Brothery* bar = Brothery::Instance()) {
    bar->Score += score;
    bar->ReviewRateDecor = BarRules::DecorRating(score);
  }
  // Ends the guidance even if a hint is still showing when Done is pressed.
  StopTutorial();
  if (Brothery* bar = Brothery::Instance()) bar->NextStep();
}
