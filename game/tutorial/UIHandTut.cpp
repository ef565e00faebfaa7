/*
 * Sets the hand's first visibility from the tutorial index: with steps 2 and 4, index 3 disables
 * only the sprite.
 */
#include "game/tutorial/UIHandTut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/UserData.h"

void UIHandTut::Awake() {
  const int t = UserData::TutorialIndex;
  if (t > FirstAtTutIndex && t > SecondAtTutIndex) {
    gameObject().SetActive(false);
    return;
  }
  if (nf::Sprite* hand = handSprite.Get())
    hand->SetEnabled(t == FirstAtTutIndex || t == SecondAtTutIndex);
}
