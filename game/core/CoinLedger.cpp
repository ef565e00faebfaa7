/*
 * Applies a coin change to the saved balance, clamped to the 32-bit range, and reports what was
 * really applied.
 */
#include "game/core/CoinLedger.h"

#include <algorithm>
#include <limits>

#include "game/core/UserData.h"

const char* CoinSourceName(CoinSource source) {
  switch (source) {
    case CoinSource::Collection:
      return "collection";
    case CoinSource::Sale:
      return "sale";
    case CoinSource::Reward:
      return "reward";
    case CoinSource::Purchase:
      return "purchase";
  }
  return "?";
}

int32_t CoinLedger::Add(int64_t amount, CoinSource source) {
  const int64_t before = UserData::Coins;
  const int64_t after = std::clamp<int64_t>(before + amount, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
  // Taken after clamping: with the balance 10 below the maximum, adding 25 yields 10.
  const auto change = static_cast<int32_t>(after - before);
  UserData::Coins = static_cast<int32_t>(after);
  // The balance is stored first, so handlers read the new one.
  OnEntry.Raise(source, change);
  return change;
}
