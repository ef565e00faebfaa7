/*
 * Shows or hides a notice by polling whether the store is writable, touching the object only when
 * that answer changes.
 */
#include "game/flow/SaveNotice.h"

#include "engine/ui/Label.h"
#include "game/core/PrefsUtility.h"
#include "game/core/Texts.h"

void SaveNotice::Start() {
  if (auto* label = notice->GetComponent<nf::Label>()) label->text = Texts::ProgressNotKept.Get();
  Update();
}

void SaveNotice::Update() {
  const bool lost = !PrefsUtility::Store().Writable();
  if (notice->activeSelf() != lost) notice->SetActive(lost);
}
