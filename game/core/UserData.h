/*
 * Gathers the game's persistent state behind static members, so game code reads and changes it
 * without holding an object. Single values are wrappers bound to a key, a default and, where
 * given, an event and a range. Records take another path: a Load function hands out a shared
 * object, its holder changes it, and the matching Save function writes it, for instance while
 * OnWriteRecords is raised. RequestSave and TakeSaveRequest carry a wish to save from one place to
 * whatever polls the flag. Install has to run before values are used, as it supplies the store.
 */
#pragma once
// Every saved value of the game, each a static property on its own key of the device store,
// with its default and change event:
//   UserData::Coins = UserData::Coins - price;   // writes, then raises OnUpdateCoin
//   UserData::OnUpdateCoin += &OnCoins;
// Integer properties go to the store on every access (reads are memory lookups); the cached
// settings reach it only through Save(). Records are loaded and saved whole.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/KeyValueStore.h"
#include "game/core/CachedSetting.h"
#include "game/core/ChangeEvent.h"
#include "game/core/DateTime.h"
#include "game/core/DictEntry.h"
#include "game/core/FieldData.h"
#include "game/core/FieldType.h"
#include "game/core/ForwardTimeStamp.h"
#include "game/core/LandData.h"
#include "game/core/SavedValue.h"
#include "game/core/StoreData.h"

// The key strings are the saved format: renaming a member is harmless, but changing its key makes
// existing players start again from the default. An event stands above the property that takes its
// address, because a static member's initializer can use only names declared before it.
class UserData {
 public:
  // Everything is static, so an instance would have nothing to hold.
  UserData() = delete;

  // The store every value lives in, installed at start-up.
  static void Install(std::shared_ptr<nf::KeyValueStore> store);
  // Back to a just-started process: cached settings unread at their starting values, every
  // change event down to its do-nothing handler. Tests only; the game never resets.
  static void ResetForTests();

  // Economy and progress
  inline static ChangeEvent<int32_t> OnUpdateCoin;
  // A new player starts with 500. No range is passed here, unlike for the levels below.
  inline static SavedValue<int32_t> Coins{"KEY_COIN_AMOUNT", 500, &OnUpdateCoin};
  inline static ChangeEvent<int32_t> OnUpdateGameLevel;
  // The last braces give the lowest and highest value, both inclusive; the default has to lie
  // between them.
  inline static SavedValue<int32_t> GameLevel{"KEY_GameLevel", 1, &OnUpdateGameLevel, {1, 14}};
  // nullptr stands in for the event so that the range can follow. Nothing is raised when this id
  // changes, so code that depends on it has to read it again.
  inline static SavedValue<int32_t> StoreUnlockedId{"KEY_StoreUnlockedId", 0, nullptr, {0, 14}};
  // Farmer upgrades
  inline static ChangeEvent<int32_t> OnUpdatePlayerSpeedLv;
  // The key spells out "Level" while the member says "Lv"; keep the key as it is, or saved levels
  // are lost.
  inline static SavedValue<int32_t> PlayerSpeedLv{
      "KEY_PlayerSpeedLevel", 1, &OnUpdatePlayerSpeedLv, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdatePlayerStackLv;
  // The upgrade levels in this class share the span 1 to 10, the same one GuardStore applies to a
  // stall's storeLevel and speedLevel.
  inline static SavedValue<int32_t> PlayerStackLv{
      "KEY_PlayerStackLv", 1, &OnUpdatePlayerStackLv, {1, 10}};
  // Farm goods
  inline static SavedValue<int32_t> LuaMiThuHoach{"KEY_LuaMiThuHoach", 0};
  // Kept apart from LuaMiThuHoach under its own key, so a total needs both. For every good, the
  // ThuHoach and ThuHoachStaff values have no event, while the NhaMay, Kho and CuaHang values do.
  inline static SavedValue<int32_t> LuaMiThuHoachStaff{"KEY_LuaMiThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateLuaMiNhaMay;
  // LuaMi has this NhaMay value but neither Kho nor CuaHang, so code that treats all goods alike
  // cannot count on the same set of members.
  inline static SavedValue<int32_t> LuaMiNhaMay{"KEY_LuaMiNhaMay", 0, &OnUpdateLuaMiNhaMay};
  // From Gia to Ot the farm goods repeat one pattern of four values: ThuHoach and ThuHoachStaff
  // without an event, then Kho and CuaHang with one.
  inline static SavedValue<int32_t> GiaThuHoach{"KEY_GiaThuHoach", 0};
  inline static SavedValue<int32_t> GiaThuHoachStaff{"KEY_GiaThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateGiaKho;
  inline static SavedValue<int32_t> GiaKho{"KEY_GiaKho", 0, &OnUpdateGiaKho};
  inline static ChangeEvent<int32_t> OnUpdateGiaCuaHang;
  inline static SavedValue<int32_t> GiaCuaHang{"KEY_GiaCuaHang", 0, &OnUpdateGiaCuaHang};
  inline static SavedValue<int32_t> BapCaiThuHoach{"KEY_BapCaiThuHoach", 0};
  inline static SavedValue<int32_t> BapCaiThuHoachStaff{"KEY_BapCaiThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateBapCaiKho;
  inline static SavedValue<int32_t> BapCaiKho{"KEY_BapCaiKho", 0, &OnUpdateBapCaiKho};
  inline static ChangeEvent<int32_t> OnUpdateBapCaiCuaHang;
  inline static SavedValue<int32_t> BapCaiCuaHang{"KEY_BapCaiCuaHang", 0, &OnUpdateBapCaiCuaHang};
  // Bap and BapCai are separate goods whose names share a beginning. Both are int32_t values, so
  // mixing them up compiles without complaint.
  inline static SavedValue<int32_t> BapThuHoach{"KEY_BapThuHoach", 0};
  inline static SavedValue<int32_t> BapThuHoachStaff{"KEY_BapThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateBapKho;
  inline static SavedValue<int32_t> BapKho{"KEY_BapKho", 0, &OnUpdateBapKho};
  inline static ChangeEvent<int32_t> OnUpdateBapCuaHang;
  inline static SavedValue<int32_t> BapCuaHang{"KEY_BapCuaHang", 0, &OnUpdateBapCuaHang};
  inline static SavedValue<int32_t> NamThuHoach{"KEY_NamThuHoach", 0};
  inline static SavedValue<int32_t> NamThuHoachStaff{"KEY_NamThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateNamKho;
  inline static SavedValue<int32_t> NamKho{"KEY_NamKho", 0, &OnUpdateNamKho};
  inline static ChangeEvent<int32_t> OnUpdateNamCuaHang;
  inline static SavedValue<int32_t> NamCuaHang{"KEY_NamCuaHang", 0, &OnUpdateNamCuaHang};
  inline static SavedValue<int32_t> OtThuHoach{"KEY_OtThuHoach", 0};
  inline static SavedValue<int32_t> OtThuHoachStaff{"KEY_OtThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateOtKho;
  inline static SavedValue<int32_t> OtKho{"KEY_OtKho", 0, &OnUpdateOtKho};
  inline static ChangeEvent<int32_t> OnUpdateOtCuaHang;
  inline static SavedValue<int32_t> OtCuaHang{"KEY_OtCuaHang", 0, &OnUpdateOtCuaHang};
  // Ranch goods
  inline static SavedValue<int32_t> TrungGaThuHoach{"KEY_TrungGaThuHoach", 0};
  inline static SavedValue<int32_t> TrungGaThuHoachStaff{"KEY_TrungGaThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateTrungGaKho;
  // Each Kho and CuaHang value has an event of its own, so a listener hears about one good in one
  // place. A handler receives an int32_t and no name of the good; it has to be attached to the
  // right event.
  inline static SavedValue<int32_t> TrungGaKho{"KEY_TrungGaKho", 0, &OnUpdateTrungGaKho};
  inline static ChangeEvent<int32_t> OnUpdateTrungGaCuaHang;
  inline static SavedValue<int32_t> TrungGaCuaHang{"KEY_TrungGaCuaHang", 0,
                                                   &OnUpdateTrungGaCuaHang};
  inline static SavedValue<int32_t> ThitGaThuHoach{"KEY_ThitGaThuHoach", 0};
  inline static SavedValue<int32_t> ThitGaThuHoachStaff{"KEY_ThitGaThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateThitGaKho;
  inline static SavedValue<int32_t> ThitGaKho{"KEY_ThitGaKho", 0, &OnUpdateThitGaKho};
  inline static ChangeEvent<int32_t> OnUpdateThitGaCuaHang;
  inline static SavedValue<int32_t> ThitGaCuaHang{"KEY_ThitGaCuaHang", 0, &OnUpdateThitGaCuaHang};
  inline static SavedValue<int32_t> ThitHeoThuHoach{"KEY_ThitHeoThuHoach", 0};
  inline static SavedValue<int32_t> ThitHeoThuHoachStaff{"KEY_ThitHeoThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateThitHeoKho;
  inline static SavedValue<int32_t> ThitHeoKho{"KEY_ThitHeoKho", 0, &OnUpdateThitHeoKho};
  inline static ChangeEvent<int32_t> OnUpdateThitHeoCuaHang;
  inline static SavedValue<int32_t> ThitHeoCuaHang{"KEY_ThitHeoCuaHang", 0,
                                                   &OnUpdateThitHeoCuaHang};
  inline static SavedValue<int32_t> SuaBoThuHoach{"KEY_SuaBoThuHoach", 0};
  inline static SavedValue<int32_t> SuaBoThuHoachStaff{"KEY_SuaBoThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateSuaBoNhaMay_PhoMai;
  // SuaBo has two NhaMay amounts, one per suffix, each with its own key and event; adding to one
  // leaves the other unchanged. Like LuaMi, it has no Kho or CuaHang value.
  inline static SavedValue<int32_t> SuaBoNhaMay_PhoMai{"KEY_SuaBoNhaMay_PhoMai", 0,
                                                       &OnUpdateSuaBoNhaMay_PhoMai};
  inline static ChangeEvent<int32_t> OnUpdateSuaBoNhaMay_Bo;
  inline static SavedValue<int32_t> SuaBoNhaMay_Bo{"KEY_SuaBoNhaMay_Bo", 0,
                                                   &OnUpdateSuaBoNhaMay_Bo};
  // Sea goods
  inline static SavedValue<int32_t> RongThuHoach{"KEY_RongThuHoach", 0};
  inline static SavedValue<int32_t> RongThuHoachStaff{"KEY_RongThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateRongKho;
  // The four sea goods follow the farm pattern of four values, with events on Kho and CuaHang
  // only.
  inline static SavedValue<int32_t> RongKho{"KEY_RongKho", 0, &OnUpdateRongKho};
  inline static ChangeEvent<int32_t> OnUpdateRongCuaHang;
  inline static SavedValue<int32_t> RongCuaHang{"KEY_RongCuaHang", 0, &OnUpdateRongCuaHang};
  inline static SavedValue<int32_t> MucThuHoach{"KEY_MucThuHoach", 0};
  inline static SavedValue<int32_t> MucThuHoachStaff{"KEY_MucThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateMucKho;
  inline static SavedValue<int32_t> MucKho{"KEY_MucKho", 0, &OnUpdateMucKho};
  inline static ChangeEvent<int32_t> OnUpdateMucCuaHang;
  inline static SavedValue<int32_t> MucCuaHang{"KEY_MucCuaHang", 0, &OnUpdateMucCuaHang};
  inline static SavedValue<int32_t> TomThuHoach{"KEY_TomThuHoach", 0};
  inline static SavedValue<int32_t> TomThuHoachStaff{"KEY_TomThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateTomKho;
  inline static SavedValue<int32_t> TomKho{"KEY_TomKho", 0, &OnUpdateTomKho};
  inline static ChangeEvent<int32_t> OnUpdateTomCuaHang;
  inline static SavedValue<int32_t> TomCuaHang{"KEY_TomCuaHang", 0, &OnUpdateTomCuaHang};
  inline static SavedValue<int32_t> CuaThuHoach{"KEY_CuaThuHoach", 0};
  inline static SavedValue<int32_t> CuaThuHoachStaff{"KEY_CuaThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateCuaKho;
  inline static SavedValue<int32_t> CuaKho{"KEY_CuaKho", 0, &OnUpdateCuaKho};
  inline static ChangeEvent<int32_t> OnUpdateCuaCuaHang;
  inline static SavedValue<int32_t> CuaCuaHang{"KEY_CuaCuaHang", 0, &OnUpdateCuaCuaHang};
  // Factory products
  inline static ChangeEvent<int32_t> OnUpdateVatMiNhaMay;
  // VatMi, PhoMai and Bo have five values each: the four of the farm pattern plus a NhaMay amount,
  // which also raises an event.
  inline static SavedValue<int32_t> VatMiNhaMay{"KEY_VatMiNhaMay", 0, &OnUpdateVatMiNhaMay};
  inline static SavedValue<int32_t> VatMiThuHoach{"KEY_VatMiThuHoach", 0};
  inline static SavedValue<int32_t> VatMiThuHoachStaff{"KEY_VatMiThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateVatMiKho;
  inline static SavedValue<int32_t> VatMiKho{"KEY_VatMiKho", 0, &OnUpdateVatMiKho};
  inline static ChangeEvent<int32_t> OnUpdateVatMiCuaHang;
  inline static SavedValue<int32_t> VatMiCuaHang{"KEY_VatMiCuaHang", 0, &OnUpdateVatMiCuaHang};
  inline static ChangeEvent<int32_t> OnUpdatePhoMaiNhaMay;
  inline static SavedValue<int32_t> PhoMaiNhaMay{"KEY_PhoMaiNhaMay", 0, &OnUpdatePhoMaiNhaMay};
  inline static SavedValue<int32_t> PhoMaiThuHoach{"KEY_PhoMaiThuHoach", 0};
  inline static SavedValue<int32_t> PhoMaiThuHoachStaff{"KEY_PhoMaiThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdatePhoMaiKho;
  inline static SavedValue<int32_t> PhoMaiKho{"KEY_PhoMaiKho", 0, &OnUpdatePhoMaiKho};
  inline static ChangeEvent<int32_t> OnUpdatePhoMaiCuaHang;
  inline static SavedValue<int32_t> PhoMaiCuaHang{"KEY_PhoMaiCuaHang", 0, &OnUpdatePhoMaiCuaHang};
  inline static ChangeEvent<int32_t> OnUpdateBoNhaMay;
  inline static SavedValue<int32_t> BoNhaMay{"KEY_BoNhaMay", 0, &OnUpdateBoNhaMay};
  inline static SavedValue<int32_t> BoThuHoach{"KEY_BoThuHoach", 0};
  inline static SavedValue<int32_t> BoThuHoachStaff{"KEY_BoThuHoachStaff", 0};
  inline static ChangeEvent<int32_t> OnUpdateBoKho;
  inline static SavedValue<int32_t> BoKho{"KEY_BoKho", 0, &OnUpdateBoKho};
  inline static ChangeEvent<int32_t> OnUpdateBoCuaHang;
  inline static SavedValue<int32_t> BoCuaHang{"KEY_BoCuaHang", 0, &OnUpdateBoCuaHang};
  // Factory upgrades
  inline static ChangeEvent<int32_t> OnUpdateLuaMiCapacity;
  // Capacity and stack levels are upgraded separately, so each has its own key. They start at 1,
  // so a level of 1 means no upgrade has been made yet.
  inline static SavedValue<int32_t> LuaMiCapacity{
      "KEY_LuaMiCapacity", 1, &OnUpdateLuaMiCapacity, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateVatMiStack;
  inline static SavedValue<int32_t> VatMiStack{"KEY_VatMiStack", 1, &OnUpdateVatMiStack, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateSuaBoCapacity_Butter;
  // The suffixes here are Butter and PhoMai, while the SuaBoNhaMay amounts above use Bo and
  // PhoMai. The spelling is part of the key as well, so it cannot be evened out without losing
  // saved levels.
  inline static SavedValue<int32_t> SuaBoCapacity_Butter{
      "KEY_SuaBoCapacity_Butter", 1, &OnUpdateSuaBoCapacity_Butter, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateButterStack;
  inline static SavedValue<int32_t> ButterStack{
      "KEY_ButterStack", 1, &OnUpdateButterStack, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateSuaBoCapacity_PhoMai;
  inline static SavedValue<int32_t> SuaBoCapacity_PhoMai{
      "KEY_SuaBoCapacity_PhoMai", 1, &OnUpdateSuaBoCapacity_PhoMai, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdatePhoMaiStack;
  inline static SavedValue<int32_t> PhoMaiStack{
      "KEY_PhoMaiStack", 1, &OnUpdatePhoMaiStack, {1, 10}};
  // Barns
  inline static ChangeEvent<int32_t> OnUpdateFarmBarnLv;
  // One level for each of the three areas; raising one does not touch the other two.
  inline static SavedValue<int32_t> FarmBarnLv{"KEY_FarmBarnLv", 1, &OnUpdateFarmBarnLv, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateRanchBarnLv;
  inline static SavedValue<int32_t> RanchBarnLv{
      "KEY_RanchBarnLv", 1, &OnUpdateRanchBarnLv, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateSeaBarnLv;
  inline static SavedValue<int32_t> SeaBarnLv{"KEY_SeaBarnLv", 1, &OnUpdateSeaBarnLv, {1, 10}};
  // Staff
  inline static ChangeEvent<int32_t> OnUpdateFarmStaff;
  // A head count and not a level, so it starts at 0. The farm allows up to 6, the ranch and the
  // sea up to 4.
  inline static SavedValue<int32_t> FarmStaff{"KEY_FarmStaff", 0, &OnUpdateFarmStaff, {0, 6}};
  inline static ChangeEvent<int32_t> OnUpdateFarmStaffSpeed;
  // One value for the whole area, not one per worker. It starts at 1 even with no staff, so it
  // cannot tell whether anyone has been hired; FarmStaff does that.
  inline static SavedValue<int32_t> FarmStaffSpeed{
      "KEY_FarmStaffSpeed", 1, &OnUpdateFarmStaffSpeed, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateFarmStaffStackLv;
  inline static SavedValue<int32_t> FarmStaffStackLv{
      "KEY_FarmStaffStackLv", 1, &OnUpdateFarmStaffStackLv, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateRanchStaff;
  // The limit of 4 is part of the saved value's range, so a larger staff needs this bound raised
  // too.
  inline static SavedValue<int32_t> RanchStaff{"KEY_RanchStaff", 0, &OnUpdateRanchStaff, {0, 4}};
  inline static ChangeEvent<int32_t> OnUpdateRanchStaffSpeed;
  inline static SavedValue<int32_t> RanchStaffSpeed{
      "KEY_RanchStaffSpeed", 1, &OnUpdateRanchStaffSpeed, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateRanchStaffStackLv;
  inline static SavedValue<int32_t> RanchStaffStackLv{
      "KEY_RanchStaffStackLv", 1, &OnUpdateRanchStaffStackLv, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateSeaStaff;
  inline static SavedValue<int32_t> SeaStaff{"KEY_SeaStaff", 0, &OnUpdateSeaStaff, {0, 4}};
  inline static ChangeEvent<int32_t> OnUpdateSeaStaffSpeed;
  inline static SavedValue<int32_t> SeaStaffSpeed{
      "KEY_SeaStaffSpeed", 1, &OnUpdateSeaStaffSpeed, {1, 10}};
  inline static ChangeEvent<int32_t> OnUpdateSeaStaffStackLv;
  inline static SavedValue<int32_t> SeaStaffStackLv{
      "KEY_SeaStaffStackLv", 1, &OnUpdateSeaStaffStackLv, {1, 10}};
  // Tutorial
  inline static SavedValue<int32_t> TutorialIndex{"KEY_TutorialIndex", 1, nullptr, {1, 12}};
  // The bar tutorial keeps a position of its own, from 1 to 5, beside TutorialIndex with 1 to 12.
  // Its key reads "BarTutIndex", in another word order than the member.
  inline static SavedValue<int32_t> TutorialBarIndex{"KEY_BarTutIndex", 1, nullptr, {1, 5}};
  // A flag kept as an integer, 0 or 1, that starts at 1.
  inline static SavedValue<int32_t> IsBarTutorial{"KEY_IsShowPopUpbarTutorial", 1, nullptr, {0, 1}};
  // Other integers
  inline static SavedValue<int32_t> WaitingTimeOfButtonBar{"KEY_WaitingTimeOfButtonBar", 1800};
  // Another 0 or 1 flag in an integer; it starts at 0.
  inline static SavedValue<int32_t> HideDebug{"KEY_HIDE_DEBUG", 0, nullptr, {0, 1}};
  // Stage and BackIndex are given neither an event nor a range, so a reader should check the
  // number before using it as an index.
  inline static SavedValue<int32_t> Stage{"KEY_CURRENT_STAGE", 1};
  inline static SavedValue<int32_t> BackIndex{"KEY_BACK_INDEX", 0};

  // Settings and cached values
  inline static ChangeEvent<bool> OnChangeMuteSetting;
  inline static ChangeEvent<bool> OnChangeMuteBGMSetting;
  inline static ChangeEvent<bool> OnChangeVibrateSetting;
  // Save() and ResetForTests() name every CachedSetting one by one. A new one has to be added to
  // both, or its changes would never be written by Save() and would leak from one test into the
  // next.
  inline static CachedSetting<bool> IsMute{"IS_MUTE_KEY", false, &OnChangeMuteSetting};
  // Not a CachedSetting, so Save() and ResetForTests() have no line for it, although it sits
  // beside IsMute and looks alike to callers.
  inline static FlushedSavedValue<bool> IsMuteBGM{"IS_MUTE_BGM_KEY", false,
                                                  &OnChangeMuteBGMSetting};
  // Starts as true, so vibration is on until the player turns it off.
  inline static CachedSetting<bool> IsVibrate{"IS_VIBRATE_KEY", true, &OnChangeVibrateSetting};
  // Has no event: code that acts on it has to read it again after a change.
  inline static FlushedSavedValue<bool> IsBatterySaver{"IS_BATTERY_SAVER_KEY", false};
  // The text set the player chose: 0 the device's, 1 Chinese, 2 Japanese, 3 English.
  inline static FlushedSavedValue<int32_t> LanguageChoice{"LANGUAGE_KEY", 0, nullptr, {0, 3}};
  inline static CachedSetting<int32_t> PlayCount{"PLAY_COUNT_KEY", 0};
  inline static CachedSetting<Dictionary<std::string, int32_t>> HighScoreDict{"HIGH_SCORE_KEY", {}};
  // A view of entry "1" in HighScoreDict and not a value of its own. It has no line in Save()
  // because saving the dictionary covers it.
  inline static DictEntry<std::string, int32_t> HighScore{HighScoreDict, "1"};
  // The default lies in the year 2000, so before the first press the time since the last one comes
  // out as many years.
  inline static CachedSetting<DateTime> TimeOfPushedHouseAdButton{
      "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", DateTime(2000, 1, 1, 16, 32, 0, DateTimeKind::Local)};

  // The last ad close (or app start), a UTC binary date; ForwardTimeStamp::None when unset.
  inline static ForwardTimeStamp InteruptionTime{"INTERUPTION_TIME"};

  // Raised with the kind number when the first field of a kind has been bought.
  inline static ChangeEvent<int32_t> OnUnlockedNewField;
  // Only raises the event. The flag under FruitUnlockedKey is not written here, so the caller has
  // to store it as well.
  static void UnlockNewField(int32_t fruitIdx) { OnUnlockedNewField.Raise(fruitIdx); }
  // "KEY_Fruit_{0}_Unlocked": 1 once the first field of the kind is bought.
  static std::string FruitUnlockedKey(FieldType kind);

  // Writes the cached settings, then flushes the store.
  static void Save();

  // Progress saved outside a pause: every field, land and stall writes its record (they listen
  // to OnWriteRecords, as they do to a pause), then the store flushes. The autosave runs it
  // every few seconds of game time; a purchase asks for it at the next frame.
  inline static ChangeEvent<> OnWriteRecords;
  // Returns the result of the flush, false when the store could not be written. Cached settings
  // are not part of it; they need Save().
  static bool SaveProgress();
  // Only sets a flag, so several purchases before the next TakeSaveRequest() end in one save. The
  // flag is a plain bool without a lock: set and take it on the same thread.
  static void RequestSave() { saveRequested_ = true; }
  // True once after RequestSave().
  static bool TakeSaveRequest() { return std::exchange(saveRequested_, false); }

  // Records come back shared: the caller changes the members and saves the same object.
  static std::shared_ptr<FieldData> LoadField(const std::string& fieldKey);
  // Uses the same kind of key as LoadField but allows a single land where LoadField allows 9.
  // Loading a field with the wrong one of the two changes its land count: a saved 9 would be cut
  // to 1 here.
  static std::shared_ptr<FieldData> LoadFieldRanch(const std::string& fieldKey);
  // Takes the bare field key, as the loaders do, and adds the record prefix itself. Members are
  // written as they are; their ranges are checked on the next load.
  static void SaveField(const std::string& fieldKey, const FieldData& record);
  // `idx` is used only when no record can be read; a loaded land keeps its own landId. `seed`
  // fills a new record and also replaces a seedType that is out of range.
  static std::shared_ptr<LandData> LoadLand(const std::string& landKey, int32_t idx,
                                            FieldType seed);
  // The land key is used as given, with no prefix added, so it must equal the one passed to
  // LoadLand.
  static void SaveLand(const std::string& landKey, const LandData& record);
  // A record that cannot be read keeps its text under "KEY#unreadable"; a field whose lands are
  // saved, or a stall the caller knows was bought, stays bought instead of being sold again.
  static std::shared_ptr<StoreData> LoadStore(int32_t storeIdx, bool ownedIfUnreadable = false);
  static void SaveStore(int32_t storeIdx, const StoreData& record);

  // A time stamp that was never written starts at the current local time.
  static DateTime LoadTimeOfKey(const std::string& keyName);
  // A value later than the current time does not survive: the next LoadTimeOfKey replaces it with
  // the time of that load. Store the start of a wait here, not its end.
  static void SaveTimeOfKey(const std::string& keyName, const DateTime& value);

  // An integer under a key made from a format with "{0}" and a number; 0 when absent.
  static int32_t GetValueKey(std::string_view keyFormat, int32_t keyParameter);
  // Raises no event and applies no range. Format and number must match those given to GetValueKey:
  // "KEY_Fruit_{0}_Unlocked" with 2 writes "KEY_Fruit_2_Unlocked".
  static void SetValueKey(std::string_view keyFormat, int32_t keyParameter, int32_t value);

 private:
  // Lives in memory only, so a request not yet taken is lost when the process ends.
  inline static bool saveRequested_ = false;
  // Shared body of LoadField and LoadFieldRanch. The amount serves twice: as the land count of a
  // new record and as the highest count accepted from a saved one.
  static std::shared_ptr<FieldData> LoadFieldOr(const std::string& fieldKey,
                                                int32_t defaultLandAmount);
};
