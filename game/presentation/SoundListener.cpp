/*
 * Passes this object's position to the device each frame, in LateUpdate so that moves made in
 * Update count.
 */
#include "game/presentation/SoundListener.h"

#include "engine/core/Transform.h"
#include "game/presentation/SoundDevice.h"

void SoundListener::LateUpdate() {
  nf::AudioListener listener;
  listener.position = transform().position();
  SoundDevice::Get().SetListener(listener);
}
