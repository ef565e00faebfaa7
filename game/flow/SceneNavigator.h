#pragma once
// Knows which scene is loaded. The game has the one scene "Game", number 0, loaded before the
// first frame; the loaded event is announced then, for whoever listens to scene loads.
#include "engine/core/Event.h"
#include "game/core/Singleton.h"

class SceneNavigator : public Singleton<SceneNavigator> {
 public:
  // Raised with the scene's number once it has loaded.
  nf::Event<int> OnSceneLoaded;
  int CurrentSceneNo() const { return 0; }

 protected:
  void Start() override { OnSceneLoaded.Raise(CurrentSceneNo()); }
};
