#include "game/flow/TitleButtonHelp.h"

void TitleButtonHelp::OnClick() {
  ButtonAssistant::OnClick();
  Refresh();
}
