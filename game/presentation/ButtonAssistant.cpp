/*
 * Ties the component to the button widget on its own object: Awake subscribes and OnDestroy
 * unsubscribes. The widget's click goes through the virtual OnClick(), so a subclass's override
 * runs.
 */
#include "game/presentation/ButtonAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Define.h"
#include "game/presentation/SEManager.h"

void ButtonAssistant::Awake() {
  button = gameObject().GetComponent<nf::Button>();
  sprite = gameObject().GetComponent<nf::Sprite>();
  if (!button) {
    nf::Log::Write(TypeName() + " on " + gameObject().name + " has no button to click it");
    return;
  }
  button->onClick.Subscribe(this, &ButtonAssistant::OnClick);
}

void ButtonAssistant::OnDestroy() {
  // Empty when Awake found no button, and then there is no subscription to undo.
  if (button) button->onClick.Unsubscribe(this, &ButtonAssistant::OnClick);
}

void ButtonAssistant::OnClick() {
  // Without a sound player (already logged as " is nothing") the click still counts.
  PlaySE(Define::SE_BUTTON);
  onClick.Raise();
}
