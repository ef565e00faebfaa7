/*
 * Runs the shared click handling, then opens help if title is set.
 */
#include "game/flow/TitleButtonHelp.h"

#include "game/flow/TitleManager.h"

void TitleButtonHelp::OnClick() {
  ButtonAssistant::OnClick();
  Refresh();
  if (title) title->ShowHelp();
}
