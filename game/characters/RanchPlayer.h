#pragma once
// The ranch's farmer, as far as the area flow needs him: the input lock and the context button.
#include "game/core/AreaWalker.h"
#include "game/core/Singleton.h"

class RanchPlayer : public Singleton<RanchPlayer, AreaWalker> {
 public:
  SceneType WalkerArea() const override { return SceneType::Ranch; }

  // Without a field in focus the context button does nothing, and no field exists yet.
  void OnButtonControlClick() {}
};
