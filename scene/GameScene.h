#pragma once
// Builds the one scene "Game": the process root first, then the five areas side by side, the
// main camera and the heads-up display, and finally wakes it all up at once, as a scene load
// would.
namespace nf {
class Scene;
}

void BuildGameScene(nf::Scene& scene);
