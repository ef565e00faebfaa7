#pragma once
// Freezes or frees the farmer of the area on screen while a window covers it; the bar has no
// walker to freeze.
class PlayerStore;

void SetLockOtherTouch(bool isLock, PlayerStore* playerStore);
