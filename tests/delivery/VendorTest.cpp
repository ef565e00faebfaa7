// The vendors in the built scene: when they come, what they offer, and the sale as the player
// makes it, standing on the vendor's pad and tapping the popup.
#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/AreaWalker.h"
#include "game/delivery/RanchVendorManager.h"
#include "game/delivery/SeaVendorManager.h"
#include "game/delivery/VendorManager.h"
#include "tests/flow/GameSceneFixture.h"

namespace delivery::test {
namespace {

// Tests fill the stocks before Start, which builds the scene; VendorOf, Farmer and the pad helpers
// look things up in that scene, so they work after Start.
class VendorTest : public flow::test::GameSceneFixture {
 protected:
  // The game at `level` past its tutorials and its title; `area` switched to unless it is the
  // farm.
  void Start(int level, SceneType area) {
    // Level and tutorial state are written before Launch, so the scene comes up with them already
    // in place.
    UserData::GameLevel = level;
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
    Launch();
    ASSERT_TRUE(Press("TitleButtonPlay"));
    if (area != SceneType::Farm) {
      // Anything that is neither Farm nor Ranch presses the third button, so Start suits Farm,
      // Ranch and Sea; another area would land in the sea's.
      ASSERT_TRUE(Press(area == SceneType::Ranch ? "ListButton[1]" : "ListButton[2]"));
    }
    Run(2);
  }
  Vendor& VendorOf(const char* name) { return *Object(name).GetComponent<Vendor>(); }
  AreaWalker& Farmer(SceneType area) { return *AreaContext::Instance()->Walker(area); }
  // Stands the farmer on the vendor's pad until the offer opens.
  void StandOnPad(Vendor& vendor, SceneType area) {
    // The farmer is placed on the pad at once rather than walked there; the run afterwards gives
    // the offer time to open.
    Farmer(area).transform().SetPosition(vendor.vendorPoint->transform().position());
    Run(82);
  }
  // The offset is added to where the farmer stands now, so this is meant to follow StandOnPad. The
  // short run lets the scene notice that he has gone before a test puts him back.
  void WalkAway(SceneType area, nf::Vec3 by = nf::Vec3(0, 0, -5)) {
    AreaWalker& farmer = Farmer(area);
    farmer.transform().SetPosition(farmer.transform().position() + by);
    Run(2);
  }
};

// The share climbs in steps: 80 gives 8, a tenth, while 81 already gives 10; 200 gives 28 (14%)
// and 1000 gives 220 (22%). The rows at 80 and 81 pin both sides of a step.
TEST(VendorAmount, IsAShareOfTheStockThatGrowsFasterThanTheStock) {
  for (auto [stock, amount] : {std::pair{0, 0},
                               {50, 5},
                               {80, 8},
                               {81, 10},
                               {100, 13},
                               {200, 28},
                               {550, 96},
                               {1000, 220}}) {
    SCOPED_TRACE(stock);
    EXPECT_EQ(Vendor::Amount(stock), amount);
  }
}

// Neighbouring rows sit on either side of a limit: 101 against 100 for the farm's second stock, 81
// against 80 for the sea, level 7 against 6 for the ranch. The level 1 farm row has ample stocks,
// so the level alone keeps him away.
TEST_F(VendorTest, ComesWhenEnoughStocksAreHighAndAboveHisLevel) {
  struct Case {
    const char* name;
    int level;
    SceneType area;
    const char* vendor;
    // Addresses of UserData's static values, so a row can name the stocks it fills and the loop
    // can write through them after the reset.
    SavedValue<int32_t>*first, *second;
    int stock1, stock2;
    bool comes;
  };
  using U = UserData;
  for (const Case& c : {
           Case{"farm at level 1", 1, SceneType::Farm, "VendorManager", &U::GiaKho, &U::BapKho, 200,
                150, false},
           Case{"farm, two stocks", 2, SceneType::Farm, "VendorManager", &U::GiaKho, &U::BapKho,
                200, 101, true},
           Case{"farm, one at 100", 2, SceneType::Farm, "VendorManager", &U::GiaKho, &U::BapKho,
                200, 100, false},
           Case{"ranch at level 6", 6, SceneType::Ranch, "RanchVendorManager", &U::TrungGaKho,
                &U::SuaBoNhaMay_Bo, 200, 200, false},
           Case{"ranch, a hopper counts", 7, SceneType::Ranch, "RanchVendorManager", &U::TrungGaKho,
                &U::SuaBoNhaMay_Bo, 200, 200, true},
           Case{"sea, one over 80", 11, SceneType::Sea, "SeaVendorManager", &U::CuaKho, &U::TomKho,
                81, 0, true},
           Case{"sea, one at 80", 11, SceneType::Sea, "SeaVendorManager", &U::CuaKho, &U::TomKho,
                80, 80, false},
       }) {
    SCOPED_TRACE(c.name);
    // The old scene goes before the data it uses is reset, and the row's stocks are written last,
    // into the fresh store. Another order would let one row's state leak into the next.
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    *c.first = c.stock1;
    *c.second = c.stock2;
    Start(c.level, c.area);
    Vendor& vendor = VendorOf(c.vendor);
    // The vendor and his pad must agree: a pad without him, or him without a pad, fails here.
    EXPECT_EQ(vendor.content->activeSelf(), c.comes);
    EXPECT_EQ(vendor.vendorPoint->activeSelf(), c.comes);
  }
}

// Takes a whole sale through the scene: the price is fixed when the offer opens, shown shortened
// on the label, then paid on the tap. The expected prices use the amounts from the VendorAmount
// table, such as 28 units for a stock of 200.
TEST_F(VendorTest, TheOfferPaysPerUnitByTheLevelAndABonusPerRichStock) {
  struct Case {
    const char* name;
    int level;
    SceneType area;
    const char* vendor;
    // A list rather than a fixed pair, because the sea row fills one stock and the ranch row
    // three.
    std::vector<std::pair<SavedValue<int32_t>*, int>> stocks;
    int price;
    const char* label;
  };
  using U = UserData;
  for (const Case& c : {
           // 28 × 16 + 13 × 18 + 204 × 2 (101 sells as 100 does, and brings him).
           Case{"farm",
                2,
                SceneType::Farm,
                "VendorManager",
                {{&U::GiaKho, 200}, {&U::BapKho, 101}},
                1090,
                "+1.09k"},
           // 10 × 84 + 200 × 11.
           Case{"sea", 11, SceneType::Sea, "SeaVendorManager", {{&U::CuaKho, 81}}, 3040, "+3.04k"},
           // Both milk hoppers at one price: (13 + 5) × 35 + 28 × 32 + 214 × 2.
           Case{"ranch",
                7,
                SceneType::Ranch,
                "RanchVendorManager",
                {{&U::TrungGaKho, 200}, {&U::SuaBoNhaMay_Bo, 101}, {&U::SuaBoNhaMay_PhoMai, 50}},
                1954,
                "+1.95k"},
       }) {
    SCOPED_TRACE(c.name);
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    for (auto [stock, value] : c.stocks) *stock = value;
    // No car and no factory takes from the stocks meanwhile.
    Start(c.level, c.area);
    // These objects can be found once Start has built the scene, so they are switched off here and
    // not earlier. A load taken before the offer opens would change the amounts and with them the
    // price.
    for (const char* car : {"CarManager", "RanchCarManager", "SeaCarManager"})
      Object(car).SetActive(false);
    for (const char* factory : {"nhaMayBo", "nhaMayPhoMai"}) Object(factory).SetActive(false);
    Vendor& vendor = VendorOf(c.vendor);
    StandOnPad(vendor, c.area);
    ASSERT_TRUE(Shown("popupUI"));
    EXPECT_TRUE(Farmer(c.area).IsOtherPopUp);
    EXPECT_EQ(vendor.TotalPrice, c.price);
    EXPECT_EQ(TextOf("priceText"), c.label);
    EXPECT_FLOAT_EQ(vendor.priceText->transform().localPosition().x, -30.f);

    // Copied into a plain int before the tap, so the check measures what the sale adds whatever
    // the balance was.
    const int coins = UserData::Coins;
    ASSERT_TRUE(Press("buttonSell"));
    EXPECT_EQ(UserData::Coins, coins + c.price);
    EXPECT_FALSE(Shown("popupUI"));
    EXPECT_FALSE(Farmer(c.area).IsOtherPopUp);
    // The sale takes the pad away and sets fruitFull, which stays set until he comes on a later
    // visit.
    EXPECT_FALSE(vendor.vendorPoint->activeSelf());
    EXPECT_TRUE(vendor.fruitFull);
  }
}

// The amounts are settled again at the tap: a stock that has shrunk below its offered amount sells
// what is left, while the other stock and the bonus are paid as offered.
TEST_F(VendorTest, GoodsGoneBetweenOfferAndTapAreNotPaidFor) {
  UserData::GiaKho = 200;
  UserData::BapKho = 101;
  Start(2, SceneType::Farm);
  // With the car off, the write below is what changes the barn between the offer and the sale.
  Object("CarManager").SetActive(false);
  Vendor& vendor = VendorOf("VendorManager");
  StandOnPad(vendor, SceneType::Farm);
  ASSERT_EQ(vendor.TotalPrice, 1090);
  // Half the sprouts leave the barn while the popup is open: 28 offered, 10 left.
  UserData::GiaKho = 10;
  const int coins = UserData::Coins;
  ASSERT_TRUE(Press("buttonSell"));
  // 160 + 234 + 408 = 802, which is 288 less than the 1090 offered: the 18 missing units at 16
  // each.
  EXPECT_EQ(UserData::Coins, coins + 10 * 16 + 13 * 18 + 204 * 2);
  EXPECT_EQ(UserData::GiaKho, 0);
  // The untouched stock gives up its full offered amount, 101 - 13 = 88.
  EXPECT_EQ(UserData::BapKho, 88);
}

// Covers the time after a sale: stepping off the pad and back is not enough, nor is a quick change
// of area; he returns once the player has been away long enough.
TEST_F(VendorTest, AfterASaleHeOffersNothingMoreUntilHeHasLeftAndComeBack) {
  UserData::GiaKho = 300;
  UserData::BapKho = 300;
  Start(2, SceneType::Farm);
  Vendor& vendor = VendorOf("VendorManager");
  StandOnPad(vendor, SceneType::Farm);
  ASSERT_TRUE(Press("buttonSell"));
  WalkAway(SceneType::Farm);
  StandOnPad(vendor, SceneType::Farm);
  EXPECT_FALSE(Shown("popupUI"));
  EXPECT_TRUE(vendor.content->activeSelf());  // he stays until the player leaves the area

  // The sale has lowered the stocks, so they are filled again; otherwise his absence below could
  // come from low stocks instead of the wait.
  UserData::GiaKho = 300;
  UserData::BapKho = 300;
  ASSERT_TRUE(Press("ListButton[3]"));
  EXPECT_FALSE(vendor.content->activeSelf());
  ASSERT_TRUE(Press("ListButton[0]"));
  EXPECT_FALSE(vendor.content->activeSelf());  // too soon
  // Leaves the farm again before time is run, so the 30.5 seconds pass while the player is in
  // another area.
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(30.5f);
  ASSERT_TRUE(Press("ListButton[0]"));
  EXPECT_TRUE(vendor.content->activeSelf());
  EXPECT_TRUE(vendor.vendorPoint->activeSelf());
  EXPECT_FALSE(vendor.fruitFull);
}

// One stock of 150 is enough to bring the sea vendor at level 11. Closing sells nothing, so he is
// still there to make the offer again.
TEST_F(VendorTest, AClosedOfferReopensOnlyAfterTheFarmerStepsAway) {
  UserData::RongKho = 150;
  Start(11, SceneType::Sea);
  Vendor& vendor = VendorOf("SeaVendorManager");
  StandOnPad(vendor, SceneType::Sea);
  ASSERT_TRUE(Shown("popupUI"));
  ASSERT_TRUE(Press("buttonClose"));
  EXPECT_FALSE(Shown("popupUI"));
  EXPECT_FALSE(vendor.needShowGift);
  // Longer than the 82 that StandOnPad runs, so an offer that could reopen by standing still would
  // have done so by now.
  Run(100);
  EXPECT_FALSE(Shown("popupUI"));  // still standing there
  WalkAway(SceneType::Sea, nf::Vec3(3, 0, 0));
  StandOnPad(vendor, SceneType::Sea);
  EXPECT_TRUE(Shown("popupUI"));
}

}  // namespace
}  // namespace delivery::test
