/*
 * Chooses bucket counts for Dictionary: the smallest table prime not below the request, or a
 * searched one once the table is exceeded.
 */
#include "game/core/Dictionary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Trial division by odd numbers up to the square root; the 64-bit divisor keeps d * d from
// overflowing.
bool IsPrime(int64_t n) {
  if (n % 2 == 0) return n == 2;
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

}  // namespace

int32_t DictionaryHashPrime(int64_t min) {
  // The binary search needs the table in ascending order. A request of 0 gives 3; when those 3 are
  // full, Set asks for 6 and gets 7.
  const auto it = std::lower_bound(kPrimes.begin(), kPrimes.end(), min);
  if (it != kPrimes.end()) return *it;
  // Past the table: the next prime that is not one more than a multiple of 101 (the table's own
  // hash multiplier), as the platform picks it.
  for (int64_t n = min | 1; n < std::numeric_limits<int32_t>::max(); n += 2)
    if (IsPrime(n) && (n - 1) % 101 != 0) return static_cast<int32_t>(n);
  // Reached when the search finds nothing below the 32-bit maximum, which then caps the result.
  return static_cast<int32_t>(std::min<int64_t>(min, std::numeric_limits<int32_t>::max()));
}
