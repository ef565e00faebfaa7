/*
 * Opens the manager's popup once the box has shrunk away; wasShowPopup lets only the first touch
 * through until Appear resets it.
 */
#include "game/rewards/GiftBox.h"

#include "engine/core/GameObject.h"
#include "engine/timing/Tween.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/rewards/GiftBoxManager.h"

void GiftBox::Appear() {
  wasShowPopup = false;
  // A shrink still running would go on scaling the box that is being shown afresh.
  nf::Tween::KillAll(gameObject());
  transform().SetLocalScale(nf::Vec3(1.f));
  gameObject().SetActive(true);
}

void GiftBox::ShowPopup() {
  // The walker touches the box on every frame of its shrink.
  if (wasShowPopup) return;
  wasShowPopup = true;
  PlaySE(AudioName::GET_ITEM_2);
  nf::Tween::Scale(gameObject(), nf::Vec3(0.f), kShrink)
      ->OnComplete([manager = giftBoxManager, box = nf::Handle<nf::GameObject>(&gameObject())] {
        if (manager) manager->ShowPopup();
        SetActive(box, false);
      });
}
