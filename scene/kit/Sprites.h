#pragma once
// The game's own interface sprites (area buttons, icons, the tutorial hand), added to the
// engine's sprite library once, before the interface is built.
void RegisterGameSprites();
