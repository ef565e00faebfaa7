#pragma once
// The sprites of the rewards and the level-up popup: what each level brings, the badge behind
// it and the level-10 trophy. Registered once, before the interface is built.
void RegisterRewardSprites();
