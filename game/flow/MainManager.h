#pragma once
// The process-wide root: made at launch before the game scene, it creates the shared services
// (scene navigator, sound players, ad service, measurement start-up) and saves the cached
// settings when the app is paused or closed. It also saves progress every kAutosaveSeconds of
// game time and after a purchase, so a phone that kills the app loses at most those seconds.
#include "game/core/Singleton.h"

namespace nf {
class Scene;
}

class MainManager : public Singleton<MainManager> {
 public:
  static constexpr float kAutosaveSeconds = 10.f;

  // The start-up hook: the object "MainManager" with its children, before anything else.
  static MainManager& Launch(nf::Scene& scene);

 protected:
  friend class Singleton<MainManager>;
  void Init() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Seconds of game time since progress was last saved.
  float sinceSave_ = 0.f;
};
