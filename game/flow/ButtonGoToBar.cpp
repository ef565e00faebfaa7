#include "game/flow/ButtonGoToBar.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/rewards/PopupViewAds.h"

void ButtonGoToBar::Start() {
  lastFeedTime = UserData::LoadTimeOfKey(KeyBonusGame);
  // A game closed during the first bowl offers the first visit again: else the rest of the bowl's
  // hints would wait behind the half-hour countdown, with nothing pointing at the button.
  const int bowl = UserData::TutorialBarIndex;
  if (UserData::IsBarTutorial == 0 && bowl > BarTutorialStep::Soup &&
      bowl < BarTutorialStep::Finished)
    UserData::IsBarTutorial = 1;
  if (UserData::IsBarTutorial == 1) {
    isWaitingDone = true;
    SetActive(timeGroup, false);
    SetActive(handTut, true);
    SetActive(tutorialPop, true);
    LockWalkers(true);
  }
}

void ButtonGoToBar::Update() {
  if (isWaitingDone) return;
  // 64-bit: a time stamp edited far into the past must not overflow the count.
  const DateTime now = DateTime::Now();
  if (lastFeedTime > now) {
    // The clock was set back during the wait: it starts again from now.
    UserData::SaveTimeOfKey(KeyBonusGame, now);
    lastFeedTime = now;
  }
  const auto elapsed = static_cast<int64_t>(std::trunc(now - lastFeedTime));
  const int64_t remaining = WaitingTime - elapsed;
  if (timeText) timeText->text = FormatMinutesSeconds(remaining);
  if (remaining <= 0) {
    isWaitingDone = true;
    if (buttonAnim) {
      buttonAnim->Restart();
      buttonAnim->PlayForward();
    }
    SetActive(timeGroup, false);
  }
}

void ButtonGoToBar::OnClick() {
  ButtonAssistant::OnClick();
  if (!isWaitingDone) {
    if (popupViewAds) popupViewAds->gameObject().SetActive(true);
    return;
  }
  if (UserData::IsBarTutorial == 1) {
    UserData::IsBarTutorial = 0;
    LockWalkers(false);
    SetActive(handTut, false);
    SetActive(tutorialPop, false);
  }
  GameManager::Instance()->OnButtonBarClick();
}

void ButtonGoToBar::ResetFromBegining() {
  isWaitingDone = false;
  SetActive(timeGroup, true);
  UserData::SaveTimeOfKey(KeyBonusGame, DateTime::Now());
  lastFeedTime = UserData::LoadTimeOfKey(KeyBonusGame);
}

void ButtonGoToBar::LockWalkers(bool isLock) {
  if (AreaContext* ctx = AreaContext::Instance())
    ctx->LockWalkers({SceneType::Store, SceneType::Farm}, isLock);
}
