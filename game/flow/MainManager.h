#pragma once
// The process-wide root: made at launch before the game scene, it creates the shared services
// and saves the cached settings when the app is paused or closed.
#include "game/core/Singleton.h"

class MainManager : public Singleton<MainManager> {
 public:
  // A full-screen ad is on screen (set by the ad service; read by the offline earnings).
  bool IsShowingAds = false;
  bool IsRewardToday = false;
};
