/*
 * Turns stored text into field, land and stall records, time stamps and counters, and writes them
 * back through PrefsUtility. A load brings out-of-range members back with the Guard helpers and
 * returns a fresh shared copy. A missing field, stall or time stamp is stored at once with its
 * starting value, while a missing land is only built in memory. Install has to run first, because
 * the loads and saves here go through the store it sets.
 */
#include "game/core/UserData.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/FormatText.h"
#include "game/core/PrefsUtility.h"

namespace {

// The prefix keeps the record apart from the field's land keys, which start with the bare field
// key (see the "_0" lookup in LoadFieldOr).
std::string FieldRecordKey(const std::string& fieldKey) {
  return FormatText("KEY_OF_FIELD_{0}", fieldKey);
}

std::string StoreRecordKey(int32_t storeIdx) {
  return FormatText("KEY_OF_STORE_{0}", std::to_string(storeIdx));
}

// Upper bound for members without a cap of their own, so that Guard turns away only negative
// values.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Brings one member of a loaded record into [min, max] (`fallback` when it lies outside and
// no end is meaningful), with the guarded path's log line.
void Guard(const std::string& key, const char* member, int32_t& value, int32_t min, int32_t max,
           std::optional<int32_t> fallback = std::nullopt) {
  if (value >= min && value <= max) return;
  // A landAmount of 12 with bounds 1 to 9 is clamped to 9. A fieldStatus of 7 takes its fallback 0
  // instead, as clamping would give 1 and make a damaged record count as bought.
  const int32_t used = fallback.value_or(std::clamp(value, min, max));
  PrefsUtility::ReportReplaced(key, member, std::to_string(value), std::to_string(used));
  value = used;
}

// A price is either "not set yet" (-999) or what is left to pay.
void GuardPrice(const std::string& key, int32_t& price) {
  // The marker is let through first because it lies below the minimum of 0. Another negative, say
  // -5, becomes -999 and not 0, which would mean nothing is left to pay.
  if (price != -999) Guard(key, "currentPrice", price, 0, kMaxInt, -999);
}

// `maxLands` is the loader's default amount, so a record loaded with 1 can only come out with one
// land.
void GuardField(const std::string& key, FieldData& r, int32_t maxLands) {
  Guard(key, "fieldStatus", r.fieldStatus, 0, 1, 0);
  Guard(key, "landAmount", r.landAmount, 1, maxLands);
  GuardPrice(key, r.currentPrice);
}

void GuardStore(const std::string& key, StoreData& r) {
  Guard(key, "storeStatus", r.storeStatus, 0, 1, 0);
  Guard(key, "storeLevel", r.storeLevel, 1, 10);
  GuardPrice(key, r.currentPrice);
  Guard(key, "coinGet", r.coinGet, 0, kMaxInt);
  Guard(key, "coinCount", r.coinCount, 0, kMaxInt);
  Guard(key, "speedLevel", r.speedLevel, 1, 10);
}

// Guard works on an int32_t reference, so both enums pass through a local copy and are cast back.
void GuardLand(const std::string& key, LandData& r, FieldType seed) {
  auto status = static_cast<int32_t>(r.landStatus);
  // None and GrowUp are taken as the ends of the valid span: a status added outside them would be
  // reset to Clear on load.
  Guard(key, "landStatus", status, static_cast<int32_t>(LandStatus::None),
        static_cast<int32_t>(LandStatus::GrowUp), static_cast<int32_t>(LandStatus::Clear));
  r.landStatus = static_cast<LandStatus>(status);
  auto kind = static_cast<int32_t>(r.seedType);
  Guard(key, "seedType", kind, 0, static_cast<int32_t>(FieldType::DefaultAll),
        static_cast<int32_t>(seed));
  r.seedType = static_cast<FieldType>(kind);
  Guard(key, "landId", r.landId, 0, kMaxInt);
}

void ReportKeptOwned(const std::string& key, const char* what) {
  nf::Log::Write("UserData: \"" + key + "\" could not be read, but " + what +
                 " was bought: it stays bought");
}

}  // namespace

void UserData::Install(std::shared_ptr<nf::KeyValueStore> store) {
  PrefsUtility::SetStore(std::move(store));
}

void UserData::ResetForTests() {
  PlayCount.Reset();
  IsMute.Reset();
  IsVibrate.Reset();
  TimeOfPushedHouseAdButton.Reset();
  HighScoreDict.Reset();
  // Handlers are cleared per argument type; an event with a new argument type needs its own line
  // here.
  ChangeEvent<int32_t>::ClearAll();
  ChangeEvent<bool>::ClearAll();
  ChangeEvent<>::ClearAll();
  saveRequested_ = false;
}

bool UserData::SaveProgress() {
  // Handlers write their records during this call, so it must come before the flush or their
  // changes would miss it.
  OnWriteRecords.Raise();
  return PrefsUtility::Store().Flush();
}

std::string UserData::FruitUnlockedKey(FieldType kind) {
  // The enum's number is part of the key: kind 3 gives "KEY_Fruit_3_Unlocked". Renumbering
  // FieldType would detach the flags already saved.
  return FormatText("KEY_Fruit_{0}_Unlocked", std::to_string(static_cast<int32_t>(kind)));
}

void UserData::Save() {
  PlayCount.Save();
  IsMute.Save();
  IsVibrate.Save();
  TimeOfPushedHouseAdButton.Save();
  HighScoreDict.Save();
  const bool durable = PrefsUtility::Store().Flush();
  nf::Log::Write(durable ? "UserData: saved"
                         : "UserData: not saved (the store cannot be written); the changes are "
                           "kept and written at the next save that can");
}

std::shared_ptr<FieldData> UserData::LoadFieldOr(const std::string& fieldKey,
                                                 int32_t defaultLandAmount) {
  const std::string key = FieldRecordKey(fieldKey);
  // Tells a damaged record from a missing one, since LoadObject returns nothing for both.
  bool unreadable = false;
  if (auto record = PrefsUtility::LoadObject<FieldData>(key, &unreadable)) {
    GuardField(key, *record, defaultLandAmount);
    return std::make_shared<FieldData>(*record);
  }
  // Not bought, all lands, price not set yet.
  auto record = std::make_shared<FieldData>(FieldData{0, defaultLandAmount, -999});
  // Only a bought field has land records: a damaged record of one keeps the field.
  if (unreadable && PrefsUtility::Store().HasKey(fieldKey + "_0")) {
    *record = FieldData{1, defaultLandAmount, 0};
    ReportKeptOwned(key, "the field");
  }
  // Replaces the damaged or missing record, so the next load finds one it can read.
  PrefsUtility::SaveObject(key, *record);
  return record;
}

std::shared_ptr<FieldData> UserData::LoadField(const std::string& fieldKey) {
  return LoadFieldOr(fieldKey, 9);
}

std::shared_ptr<FieldData> UserData::LoadFieldRanch(const std::string& fieldKey) {
  return LoadFieldOr(fieldKey, 1);
}

void UserData::SaveField(const std::string& fieldKey, const FieldData& record) {
  PrefsUtility::SaveObject(FieldRecordKey(fieldKey), record);
}

std::shared_ptr<LandData> UserData::LoadLand(const std::string& landKey, int32_t idx,
                                             FieldType seed) {
  if (auto record = PrefsUtility::LoadObject<LandData>(landKey)) {
    GuardLand(landKey, *record, seed);
    return std::make_shared<LandData>(*record);
  }
  // Not saved here: LoadFieldOr takes a stored land as the sign of a bought field, and storing
  // defaults would blur that.
  return std::make_shared<LandData>(LandData{idx, LandStatus::Clear, seed});
}

void UserData::SaveLand(const std::string& landKey, const LandData& record) {
  PrefsUtility::SaveObject(landKey, record);
}

std::shared_ptr<StoreData> UserData::LoadStore(int32_t storeIdx, bool ownedIfUnreadable) {
  const std::string key = StoreRecordKey(storeIdx);
  bool unreadable = false;
  if (auto record = PrefsUtility::LoadObject<StoreData>(key, &unreadable)) {
    GuardStore(key, *record);
    return std::make_shared<StoreData>(*record);
  }
  auto record = std::make_shared<StoreData>(StoreData{0, 1, -999, 0, 0, 1});
  // Ownership is kept only for a damaged record; a missing one starts unbought whatever the caller
  // passes. Levels and coins start over in both cases.
  if (unreadable && ownedIfUnreadable) {
    record->storeStatus = 1;
    record->currentPrice = 0;
    ReportKeptOwned(key, "the stall");
  }
  SaveStore(storeIdx, *record);
  return record;
}

void UserData::SaveStore(int32_t storeIdx, const StoreData& record) {
  PrefsUtility::SaveObject(StoreRecordKey(storeIdx), record);
}

DateTime UserData::LoadTimeOfKey(const std::string& keyName) {
  const std::string text = PrefsUtility::Store().GetString(keyName);
  // Read once, so the comparison and the stamp saved below use the same moment.
  const DateTime now = DateTime::Now();
  if (!text.empty()) {
    const auto stamp = PrefsUtility::DecodeDate(text);
    // A stamp in the future (the clock was ahead, or set back since) would leave a wait that
    // never ends: it starts again now, as one never written does.
    if (stamp && *stamp <= now) return *stamp;
    nf::Log::Write("UserData: the time stamp under \"" + nf::QuoteForLog(keyName) + "\" " +
                   (stamp ? "lies in the future" : "cannot be read") + "; it starts again now");
  }
  // Storing the new start lets later loads measure from it instead of starting the wait again each
  // time.
  SaveTimeOfKey(keyName, now);
  return now;
}

void UserData::SaveTimeOfKey(const std::string& keyName, const DateTime& value) {
  PrefsUtility::Save(keyName, value);
}

int32_t UserData::GetValueKey(std::string_view keyFormat, int32_t keyParameter) {
  return PrefsUtility::Store().GetInt(FormatText(keyFormat, std::to_string(keyParameter)), 0);
}

void UserData::SetValueKey(std::string_view keyFormat, int32_t keyParameter, int32_t value) {
  PrefsUtility::Store().SetInt(FormatText(keyFormat, std::to_string(keyParameter)), value);
}
