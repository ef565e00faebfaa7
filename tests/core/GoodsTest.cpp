// The goods table: every row wired to its own kind's saved counters, and the rules the kinds'
// number ranges state.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Goods.h"

namespace {

// Checks the goods table against rules that follow from a kind's number and from the saved
// counters' keys. KeyOf builds the expected key from the kind's name and a suffix, so a row wired
// to another kind's counter shows up as a wrong key. The loops run over the number range and state
// which kinds have counters, areas, templates or pens, while the factories are listed by hand. The
// last test covers numbers outside the known kinds.
std::string KeyOf(FieldType kind, const char* suffix) {
  return "KEY_" + std::string(FieldTypeName(kind)) + suffix;
}

// Turning a null pointer into text lets one comparison cover both a missing counter and a wrong
// one, and a failure then prints the key.
std::string KeyOrNone(const SavedValue<int32_t>* value) { return value ? value->Key() : "(none)"; }

TEST(GoodsTest, EveryRowHoldsTheCountersOfItsOwnKind) {
  for (int k = 0; k < static_cast<int>(Goods::kKinds); ++k) {
    const auto kind = static_cast<FieldType>(k);
    const Good& good = Goods::Of(kind);
    SCOPED_TRACE(FieldTypeName(kind));
    EXPECT_EQ(good.kind, kind);
    // Kinds 0 to 16 are carried, by the farmer and by the staff.
    const bool carried = k <= static_cast<int>(FieldType::Bo);
    EXPECT_EQ(KeyOrNone(good.carried), carried ? KeyOf(kind, "ThuHoach") : "(none)");
    EXPECT_EQ(KeyOrNone(good.carriedStaff), carried ? KeyOf(kind, "ThuHoachStaff") : "(none)");
    // With true, the lookup must give the staff's counter, the same one the row holds.
    EXPECT_EQ(KeyOrNone(Goods::Carried(kind, true)), KeyOrNone(good.carriedStaff));
    // Wheat and milk go to the factories only; the toppings never leave the bar.
    const bool stocked = carried && kind != FieldType::LuaMi && kind != FieldType::SuaBo;
    EXPECT_EQ(KeyOrNone(good.barn), stocked ? KeyOf(kind, "Kho") : "(none)");
    EXPECT_EQ(KeyOrNone(good.store), stocked ? KeyOf(kind, "CuaHang") : "(none)");
    // Whatever the store holds, a bill takes.
    EXPECT_EQ(good.bill != BillGroup::None, stocked);
  }
}

TEST(GoodsTest, TheFactoriesTakeTheirInputAndFillTheirPile) {
  struct Case {
    FieldType product;
    FieldType input;
    const char* hopper;
    const char* hopperLevel;
    const char* pile;
    const char* pileLevel;
  };
  // These keys are spelled out because they follow no single pattern. SuaBo feeds two factories,
  // so its hopper keys end in the product, and the level keys for Bo say Butter.
  for (const Case& c : {Case{FieldType::VatMi, FieldType::LuaMi, "KEY_LuaMiNhaMay",
                             "KEY_LuaMiCapacity", "KEY_VatMiNhaMay", "KEY_VatMiStack"},
                        Case{FieldType::PhoMai, FieldType::SuaBo, "KEY_SuaBoNhaMay_PhoMai",
                             "KEY_SuaBoCapacity_PhoMai", "KEY_PhoMaiNhaMay", "KEY_PhoMaiStack"},
                        Case{FieldType::Bo, FieldType::SuaBo, "KEY_SuaBoNhaMay_Bo",
                             "KEY_SuaBoCapacity_Butter", "KEY_BoNhaMay", "KEY_ButterStack"}}) {
    SCOPED_TRACE(FieldTypeName(c.product));
    const std::optional<Factory>& f = Goods::Of(c.product).factory;
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->input, c.input);
    EXPECT_STREQ(f->hopper->Key(), c.hopper);
    EXPECT_STREQ(f->hopperLevel->Key(), c.hopperLevel);
    EXPECT_STREQ(f->pile->Key(), c.pile);
    EXPECT_STREQ(f->pileLevel->Key(), c.pileLevel);
  }
  int factories = 0;
  // Counting over the whole table catches a factory given to a kind that is not among the three
  // cases.
  for (const Good& good : Goods::All()) factories += good.factory ? 1 : 0;
  EXPECT_EQ(factories, 3);
}

TEST(GoodsTest, TheAreaAndTheWayAKindGrowsFollowFromItsNumber) {
  for (int k = 0; k < static_cast<int>(Goods::kKinds); ++k) {
    const Good& good = Goods::Of(static_cast<FieldType>(k));
    SCOPED_TRACE(k);
    if (k <= 13) {
      // Numbers 0 to 5 belong to the farm, 6 to 9 to the ranch and 10 to 13 to the sea.
      const SceneType area = k <= 5 ? SceneType::Farm : k <= 9 ? SceneType::Ranch : SceneType::Sea;
      EXPECT_EQ(good.area, area);
      EXPECT_GT(good.yield, 0);
      // Of the kinds up to 13, those from 6 on ripen by themselves and the farm's six do not.
      EXPECT_EQ(good.RipensBySelf(), k >= 6);
      EXPECT_FALSE(good.seedTemplate.empty());
      EXPECT_FALSE(good.produceTemplate.empty());
    } else {
      EXPECT_EQ(good.yield, 0);
      EXPECT_FALSE(good.RipensBySelf());
    }
    // Only the animals stand in pens, and only they have a herd to place.
    EXPECT_EQ(good.animalTemplate.empty(), good.group != GoodGroup::Ranch);
    EXPECT_EQ(good.penDepth > 0.f, good.group == GoodGroup::Ranch);
  }
  EXPECT_EQ(Goods::Of(FieldType::VatMi).area, SceneType::Farm);
  // Bo is number 16, past the range whose area the loop checks, yet it still has an area.
  EXPECT_EQ(Goods::Of(FieldType::Bo).area, SceneType::Ranch);
  EXPECT_FALSE(Goods::Of(FieldType::DefaultAll).area.has_value());
}

TEST(GoodsTest, AnUnknownKindReadsAsTheMarkerThatHoldsNothing) {
  // These numbers lie below and above the valid kinds. Of must answer each with the DefaultAll row
  // instead of reading outside the table.
  for (int k : {-1, 22, 1000}) {
    const Good& good = Goods::Of(static_cast<FieldType>(k));
    EXPECT_EQ(good.kind, FieldType::DefaultAll);
    EXPECT_EQ(good.carried, nullptr);
    EXPECT_EQ(good.barn, nullptr);
    EXPECT_EQ(good.store, nullptr);
    EXPECT_EQ(Goods::Carried(static_cast<FieldType>(k)), nullptr);
  }
}

}  // namespace
