#include "game/core/ForwardTimeStamp.h"

#include "game/core/DateTime.h"
#include "game/core/PrefsUtility.h"

ForwardTimeStamp::operator int64_t() const {
  return PrefsUtility::DecodeBase2(PrefsUtility::Store().GetString(key_)).value_or(None);
}

ForwardTimeStamp& ForwardTimeStamp::operator=(int64_t binaryDate) {
  const int64_t stored = *this;
  if (stored != None) {
    const auto before = DateTime::FromBinary(stored);
    const auto next = DateTime::FromBinary(binaryDate);
    // A stamp later than now was made by a clock that ran ahead (or was set back since): it
    // gives way, or every wait measured from it would stay negative until the clock caught up.
    if (before && next && *next < *before && *before <= DateTime::UtcNow()) return *this;
  }
  PrefsUtility::Store().SetString(key_, PrefsUtility::EncodeBase2(binaryDate));
  PrefsUtility::Store().Flush();
  return *this;
}
