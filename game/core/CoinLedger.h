#pragma once
// Every change of the player's coins goes through here with where it came from, so that a
// checker (the invariant checker of autopilot and recorded runs) can tell the game's own changes
// from a coin made or lost by a fault:
//   CoinLedger::Add(-price, CoinSource::Purchase);
// Adds saturate at the 32-bit limits, as the saved value's own do.
#include <cstdint>

#include "engine/core/Event.h"

enum class CoinSource : int32_t {
  Collection,  // a counter's takings, or the coins a thief dropped, picked up
  Sale,        // a vendor's payment, a bar customer's bill
  Reward,      // level-up bonus, welcome-back bonus, reward coins
  Purchase,    // a field, a stall, an upgrade, a hire
};

const char* CoinSourceName(CoinSource source);

struct CoinLedger {
  // Raised after each change with its source and the change made (after saturation).
  inline static nf::Event<CoinSource, int32_t> OnEntry;

  // Returns the change made.
  static int32_t Add(int64_t amount, CoinSource source);
};
