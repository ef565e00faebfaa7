#pragma once
// What must hold in every game, checked after every frame: no count below zero, no barn, hopper
// or factory pile above its capacity, every change of the coins accounted to its source (a
// sale, a collection, a purchase or a reward, through CoinLedger), and a bounded number of
// scene objects (a leak grows without end; the game's own objects stop growing once its pools
// are full). The autopilot and recorded runs switch it on; a player's game never does:
//   auto& checker = InvariantChecker::Install(scene, [&](const std::string& why) { ... });
// A broken invariant is reported once, with the frame and the values, to `onBroken`.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/timing/Behaviour.h"
#include "game/core/ChangeEvent.h"
#include "game/core/CoinLedger.h"
#include "game/core/SavedValue.h"

class InvariantChecker : public nf::Behaviour {
 public:
  // Game seconds over which the object count settles; after them it may grow by objectSlack
  // above the most seen in them, or to twice that most, whichever is more.
  float objectWarmup = 600.f;
  size_t objectSlack = 2000;

  std::function<void(const std::string&)> onBroken;

  // On an object of its own, so no area's switching turns it off.
  static InvariantChecker& Install(nf::Scene& scene,
                                   std::function<void(const std::string&)> onBroken);

  // The first broken invariant, empty while every one holds (a test reads it).
  const std::string& broken() const { return broken_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // A count that may not go below zero and, with a level, not above its capacity at that level.
  struct Watched {
    const SavedValue<int32_t>* count;
    std::string key;  // made once: the store is asked by it at every check
    const SavedValue<int32_t>* level = nullptr;
    int32_t (*capacity)(int32_t level) = nullptr;
    bool due = true;  // written (it or its level) since its last check
  };

  void OnCoins(CoinSource source, int32_t change);
  void Watch(const SavedValue<int32_t>* count, const SavedValue<int32_t>* level = nullptr,
             int32_t (*capacity)(int32_t) = nullptr);
  void Break(const std::string& what);
  void CheckCounts(bool all);
  void CheckCoins();
  void CheckObjects();
  std::map<std::string, size_t> ObjectNames();

  // Each count is read from the store only on a frame after it or its level was written (a
  // change event marks it due), and every count once a second besides, for a write that raised
  // no event: a hundred lookups every frame were a fifth of an autopilot's frame.
  std::vector<Watched> watched_;
  std::vector<std::pair<ChangeEvent<int32_t>*, std::vector<size_t>>> dueOn_;  // event -> counts
  int framesSinceAll_ = 0;
  int64_t coins_ = 0;      // the coins after the last check
  int64_t accounted_ = 0;  // the changes the ledger reported since
  std::string sources_;    // those changes, for the message
  float elapsed_ = 0.f;
  size_t warmupObjects_ = 0;
  // The objects by name as the warm-up ended: a leak names what grew.
  std::map<std::string, size_t> warmupNames_;
  std::string broken_;
};
