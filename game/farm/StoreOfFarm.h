#pragma once
// The board on an area's barn: one entry per kind the player has a field of, and the barn's
// level.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/SceneType.h"

namespace nf {
class Grid;
class TextMesh;
}  // namespace nf

class StoreOfFarm : public nf::Behaviour {
 public:
  SceneType sceneType = SceneType::Farm;
  std::vector<nf::Handle<nf::TextMesh>> storeLevelLabel;
  // Farm: kinds 0 to 5; ranch: kinds 6 to 9 and a fifth entry that comes with milk; sea: 10 to 13.
  std::vector<nf::Handle<nf::GameObject>> itemList;
  nf::Handle<nf::GameObject> topFrame, centerFrame, bottomFrame;
  nf::Handle<nf::Grid> myGrid;
  // The whole board, moved up and out as it grows.
  nf::Handle<nf::GameObject> mainGroup;
  int countFruitUnlocked = 0;

  void UpdateBarnLevelText3D(int level);
  // Handler of the first purchase of a kind; the kind itself is not needed.
  void UnlockedNewField(int fruitIdx);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowEntry(size_t i);
  void UpdateFrame();
};
