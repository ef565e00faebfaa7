#pragma once
// Builds the one scene "Game": the process root first, then the five areas side by side, the
// main camera and the heads-up display, and finally wakes it all up at once, as a scene load
// would.
//
// The game's frame order. The engine runs every Update in creation order, then the routines,
// then the tweens (engine/core/Scene.h); the build order below therefore decides who acts first:
//   1. MainManager and its services (sound players, ad service), then GameManager.
//   2. The farm: its factory, its delivery cars, its fields and lands, then the farmer.
//   3. The ranch and the seaside, each the same way: cars before the area's farmer.
//   4. The store street: the store manager, the walker, then the stalls TheStore[1] to [13].
//   5. The bar, the interface, then the vendors; objects made later from templates (customers,
//      produce, coins) update after everything built here, in the order they were made.
// Taps on buttons are handled with the input, before every Update.
// Where two of them compete for the same thing in one frame:
//   - A barn pile: a vendor buys on the tap of his popup's button, with the input; the farmer
//     unloads during the Update pass; a car loads in its routine, after every Update, so it sees
//     what the vendor took and the farmer brought in that frame. Workers, built after their
//     area's farmer, unload after him.
//   - A factory pile: the farmer's pick-up comes before a worker's (both in Update), so with one
//     pack left the farmer carries it.
//   - Counter coins: a stall lays its bill in its sale routine; the walker, built before the
//     stalls, collects in his Update, so a bill laid this frame is collected the next. A thief
//     robs in his routine, after the walker's collection of that frame.
//   - Customers: each stall serves only its own queue; stalls run in their number order, and
//     each stall's customers after all the stalls.
// Routines and events stay with their owners: there is no central tick.
namespace nf {
class Scene;
}

void BuildGameScene(nf::Scene& scene);
