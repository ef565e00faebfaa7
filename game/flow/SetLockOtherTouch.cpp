/*
 * Passes a lock flag to the walker of the area on screen, picked by the area manager's sceneType,
 * and leaves the other areas' walkers as they were.
 */
#include "game/flow/SetLockOtherTouch.h"

#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/flow/GameManager.h"
#include "game/store/PlayerStore.h"

namespace {
// A missing farmer has already logged " is nothing"; there is nothing to freeze.
template <typename T>
void Lock(T* walker, bool isLock) {
  if (walker) walker->IsOtherPopUp = isLock;
}
}  // namespace

// playerStore is used only in the store area; a null one is skipped like a missing farmer.
void SetLockOtherTouch(bool isLock, PlayerStore* playerStore) {
  switch (GameManager::Instance()->sceneType) {
    case SceneType::Farm:
      Lock(Player::Instance(), isLock);
      break;
    case SceneType::Ranch:
      Lock(RanchPlayer::Instance(), isLock);
      break;
    case SceneType::Sea:
      Lock(SeaPlayer::Instance(), isLock);
      break;
    case SceneType::Store:
      Lock(playerStore, isLock);
      break;
    case SceneType::Bar:
      break;
  }
}
