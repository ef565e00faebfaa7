/*
 * Chooses a text's language at each call.
 */
#include "game/core/Texts.h"

#include "game/core/Define.h"

const char* LocalText::Get() const { return Define::IsJapanese() ? japanese : Default(); }

// A null english falls back to other.
const char* LocalText::Default() const { return Define::IsEnglish() && english ? english : other; }
