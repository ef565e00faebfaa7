// The store stock panel on the heads-up canvas: rows only for goods in stock, the frame
// stretched to their number, the row backgrounds by amount.
#include "engine/ui/Sprite.h"
#include "game/storage/ItemAmountManager.h"
#include "game/storage/StoreItemAmountManager.h"
#include "tests/storewalker/StoreFixture.h"

namespace storewalker::test {
namespace {

// Writes stock counts into the saved data and reads the panel's rows, frame and sprites straight
// back. No frame runs between a write and its check, so the panel has to follow a count as it is
// assigned. Row numbers are places in ItemList: VatMiCuaHang is 0, GiaCuaHang 1, TomCuaHang 13 and
// CuaCuaHang 14.
class StockPanelTest : public StoreFixture {
 protected:
  StoreItemAmountManager& Panel() {
    return *scene->Find("StoreItemAmountManager")->GetComponent<StoreItemAmountManager>();
  }
  int VisibleRows() {
    int n = 0;
    for (auto& row : Panel().ItemList) n += row->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  float FrameScale() { return Panel().frameScale->transform().localScale().y; }
};

TEST_F(StockPanelTest, RowsShowOnlyGoodsInStockAndTheFrameGrowsWithThem) {
  Launch();
  EXPECT_EQ(VisibleRows(), 0);
  EXPECT_FALSE(Shown("topFrame"));
  EXPECT_FALSE(Shown("frameScale"));

  UserData::GiaCuaHang = 1;
  EXPECT_EQ(VisibleRows(), 1);
  EXPECT_TRUE(Panel().ItemList[1]->gameObject().activeSelf());
  EXPECT_TRUE(Shown("topFrame"));
  EXPECT_FLOAT_EQ(FrameScale(), 0.6f);
  UserData::VatMiCuaHang = 30;
  // One row and two rows share the scale 0.6; the third stretches the frame to 0.9.
  EXPECT_FLOAT_EQ(FrameScale(), 0.6f);
  UserData::CuaCuaHang = 2;
  EXPECT_FLOAT_EQ(FrameScale(), 0.9f);
  nf::Transform& bottom = Panel().bottomFrame->transform();
  EXPECT_FLOAT_EQ(bottom.localPosition().y, -115.f);
  // The bottom piece's own scale cancels the frame's stretch: at 0.9 it has to be about 1.11.
  EXPECT_FLOAT_EQ(bottom.localScale().y * FrameScale(), 1.f);
  EXPECT_EQ(TextOf(Panel().ItemList[14]->transform(), "amountLabel"), "2");

  UserData::CuaCuaHang = 0;
  EXPECT_FALSE(Panel().ItemList[14]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(FrameScale(), 0.6f);
  UserData::GiaCuaHang = 0;
  UserData::VatMiCuaHang = 0;
  EXPECT_FALSE(Shown("frameScale"));
}

TEST_F(StockPanelTest, EveryGoodInStockFillsTheTallestFrame) {
  // All 15 counts are saved before Launch, so here the panel has to pick up stock that was there
  // before it, not a change.
  for (SavedValue<int32_t>* count :
       {&UserData::VatMiCuaHang, &UserData::GiaCuaHang, &UserData::BapCaiCuaHang,
        &UserData::BapCuaHang, &UserData::NamCuaHang, &UserData::OtCuaHang,
        &UserData::TrungGaCuaHang, &UserData::ThitGaCuaHang, &UserData::ThitHeoCuaHang,
        &UserData::PhoMaiCuaHang, &UserData::BoCuaHang, &UserData::RongCuaHang,
        &UserData::MucCuaHang, &UserData::TomCuaHang, &UserData::CuaCuaHang})
    *count = 7;
  Launch();
  EXPECT_EQ(VisibleRows(), 15);
  EXPECT_FLOAT_EQ(FrameScale(), 5.3f);
  EXPECT_FLOAT_EQ(Panel().bottomFrame->transform().localPosition().y, -101.f);
}

TEST_F(StockPanelTest, TheBackgroundWarnsAtOneHundredAndCheersAboveFiveHundred) {
  Launch();
  ItemAmountManager& row = *Panel().ItemList[0];
  // The amounts sit on both sides of each limit, 100 and 101, then 500 and 501. The first entry
  // spells out std::pair to give the list its type; the bare braces convert to it.
  for (auto [amount, sprite] : {std::pair{1, "Storage_theme_3"},
                                {100, "Storage_theme_3"},
                                {101, "Storage_theme_2"},
                                {500, "Storage_theme_2"},
                                {501, "Storage_theme_1"}}) {
    UserData::VatMiCuaHang = amount;
    EXPECT_EQ(row.mySprite->spriteName, sprite) << amount;
    EXPECT_EQ(row.amountLabel->text, std::to_string(amount));
  }
}

TEST_F(StockPanelTest, AHiddenPanelStopsFollowingTheCounts) {
  Launch();
  scene->Find("StoreItemAmountManager")->SetActive(false);
  UserData::TomCuaHang = 9;
  EXPECT_FALSE(Panel().ItemList[13]->gameObject().activeSelf());
  // Switching the panel on has to read the counts again within this call, since the change to 9
  // was missed while it was off.
  scene->Find("StoreItemAmountManager")->SetActive(true);
  EXPECT_TRUE(Panel().ItemList[13]->gameObject().activeSelf());
}

}  // namespace
}  // namespace storewalker::test
