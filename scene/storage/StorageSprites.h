#pragma once
// The sprites of the barn window, the factory popup, the storage signs and the pads.
void RegisterStorageSprites();
