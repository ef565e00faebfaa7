#include "game/core/UserData.h"

#include "engine/core/Log.h"
#include "game/core/PrefsUtility.h"

namespace {

// Every "{0}" of the format replaced by the argument.
std::string FormatKey(std::string_view format, std::string_view arg) {
  std::string key;
  for (size_t i = 0; i < format.size();) {
    if (format.substr(i, 3) == "{0}") {
      key += arg;
      i += 3;
    } else {
      key += format[i++];
    }
  }
  return key;
}

std::string FieldRecordKey(const std::string& fieldKey) {
  return FormatKey("KEY_OF_FIELD_{0}", fieldKey);
}

std::string StoreRecordKey(int32_t storeIdx) {
  return FormatKey("KEY_OF_STORE_{0}", std::to_string(storeIdx));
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
  ChangeEvent<int32_t>::ClearAll();
  ChangeEvent<bool>::ClearAll();
}

std::string UserData::FruitUnlockedKey(FieldType kind) {
  return FormatKey("KEY_Fruit_{0}_Unlocked", std::to_string(static_cast<int32_t>(kind)));
}

void UserData::Save() {
  PlayCount.Save();
  IsMute.Save();
  IsVibrate.Save();
  TimeOfPushedHouseAdButton.Save();
  HighScoreDict.Save();
  const bool durable = PrefsUtility::Store().Flush();
  nf::Log::Write(durable ? "UserData: saved"
                         : "UserData: saved, but the flush failed; it is retried at the next save");
}

std::shared_ptr<FieldData> UserData::LoadFieldOr(const std::string& fieldKey,
                                                 int32_t defaultLandAmount) {
  const std::string key = FieldRecordKey(fieldKey);
  if (auto record = PrefsUtility::LoadObject<FieldData>(key))
    return std::make_shared<FieldData>(*record);
  auto record = std::make_shared<FieldData>(FieldData{0, defaultLandAmount, -999});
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
  if (auto record = PrefsUtility::LoadObject<LandData>(landKey))
    return std::make_shared<LandData>(*record);
  return std::make_shared<LandData>(LandData{idx, LandStatus::Clear, seed});
}

void UserData::SaveLand(const std::string& landKey, const LandData& record) {
  PrefsUtility::SaveObject(landKey, record);
}

std::shared_ptr<StoreData> UserData::LoadStore(int32_t storeIdx) {
  if (auto record = PrefsUtility::LoadObject<StoreData>(StoreRecordKey(storeIdx)))
    return std::make_shared<StoreData>(*record);
  auto record = std::make_shared<StoreData>(StoreData{0, 1, -999, 0, 0, 1});
  SaveStore(storeIdx, *record);
  return record;
}

void UserData::SaveStore(int32_t storeIdx, const StoreData& record) {
  PrefsUtility::SaveObject(StoreRecordKey(storeIdx), record);
}

DateTime UserData::LoadTimeOfKey(const std::string& keyName) {
  const std::string text = PrefsUtility::Store().GetString(keyName);
  if (!text.empty()) {
    if (const auto stamp = PrefsUtility::DecodeDate(text)) return *stamp;
    nf::Log::Write("UserData: the time stamp under \"" + keyName +
                   "\" cannot be read; it starts again now");
  }
  const DateTime now = DateTime::Now();
  SaveTimeOfKey(keyName, now);
  return now;
}

void UserData::SaveTimeOfKey(const std::string& keyName, const DateTime& value) {
  PrefsUtility::Save(keyName, value);
}

int32_t UserData::GetValueKey(std::string_view keyFormat, int32_t keyParameter) {
  return PrefsUtility::Store().GetInt(FormatKey(keyFormat, std::to_string(keyParameter)), 0);
}

void UserData::SetValueKey(std::string_view keyFormat, int32_t keyParameter, int32_t value) {
  PrefsUtility::Store().SetInt(FormatKey(keyFormat, std::to_string(keyParameter)), value);
}
