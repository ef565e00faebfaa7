// The carried stack on the farmer's back: pieces per 20 units, and unloading them piece by piece
// in the drop zones by what each destination accepts.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Goods.h"
#include "game/farm/Fruit.h"
#include "tests/characters/FarmerFixture.h"

namespace characters::test {
namespace {

// Stands the stack in a zone at a fixed distance every frame, as a ranch farmer would.
class ZoneDriver : public nf::Component {
 public:
  // Stays null until StandIn sets it. Update dereferences it unchecked, so it has to be set before
  // the driver's first frame runs.
  MainPlayer* stack = nullptr;
  float radius = 0.f;
  FieldType destination = FieldType::DefaultAll;

 protected:
  void Update() override { stack->CheckSendToBarn(radius, destination); }
};

class CarryStackTest : public FarmerFixture {
 protected:
  // Freezes the farmer himself and walks his stack from afar to `radius` from the zone of
  // `destination`.
  ZoneDriver& StandIn(FieldType destination, float radius) {
    // With the farmer frozen, the driver's calls alone decide which zone the stack is in and how
    // far off.
    player->IsOtherPopUp = true;
    auto& driver = scene->CreateObject("ZoneDriver").AddComponent<ZoneDriver>();
    driver.stack = stack;
    // One frame at 100 units, outside the zones tested here, comes first, so the next frame counts
    // as an entry into the zone and not as a stack that began inside it.
    driver.radius = 100.f;
    driver.destination = destination;
    Run(1);
    driver.radius = radius;
    return driver;
  }
  // Carries `units` of each kind, bottom first, as harvests would add them.
  void Carry(std::initializer_list<std::pair<FieldType, int>> goods) {
    // The saved counter goes up before UpdateStack, because the stack works out its pieces from
    // that total. Carrying 0 units is therefore a plain recount: it adds a piece if units are
    // carried without one.
    for (auto [kind, units] : goods) {
      *Goods::Of(kind).carried += units;
      stack->UpdateStack(kind, false);
    }
  }
  // Reads the column from bottom to top. Entries that are null or hidden are skipped, since
  // unloaded pieces stay in StackList for a while as inactive objects.
  std::vector<FieldType> ShownKinds() const {
    std::vector<FieldType> kinds;
    for (const auto& piece : stack->StackList)
      if (piece && piece->gameObject().activeSelf()) kinds.push_back(piece->fruitType);
    return kinds;
  }
};

TEST_F(CarryStackTest, OnePiecePerTwentyUnitsOrPartOfTwenty) {
  struct Case {
    int units;
    int pieces;
  };
  // Pieces are the units divided by 20, rounded up: 40 gives 2, while 45 gives 3, the last
  // standing for 5 units.
  for (const Case& c :
       {Case{0, 0}, Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{40, 2}, Case{45, 3}}) {
    SCOPED_TRACE(c.units);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    // Set before Launch, because the stack builds its first column from the saved counters when it
    // starts.
    UserData::BapThuHoach = c.units;
    Launch();
    EXPECT_EQ(stack->BapRow, c.pieces);
    EXPECT_EQ(stack->StackTotalRow, c.pieces);
    EXPECT_EQ(ShownPieces(), c.pieces);
  }
}

TEST_F(CarryStackTest, StartRebuildsTheColumnOfEveryFarmKindBottomUp) {
  UserData::LuaMiThuHoach = 45;
  UserData::VatMiThuHoach = 7;
  UserData::OtThuHoach = 40;
  UserData::TomThuHoach = 60;  // a sea good: not the farm farmer's to show
  Launch();
  // 45 wheat make three pieces, 7 noodles one and 40 peppers two. The 60 units of the sea good add
  // none.
  EXPECT_EQ(ShownKinds(),
            (std::vector<FieldType>{FieldType::LuaMi, FieldType::LuaMi, FieldType::LuaMi,
                                    FieldType::VatMi, FieldType::Ot, FieldType::Ot}));
  // Pieces sit 0.1 apart from a base of 0.05, so the sixth, at index 5, is at 0.55.
  for (size_t i = 0; i < stack->StackList.size(); ++i) {
    const nf::Transform& t = stack->StackList[i]->transform();
    EXPECT_FLOAT_EQ(t.localPosition().y, 0.05f + 0.1f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(t.localPosition().z, -0.12f);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.2f);
  }
}

TEST_F(CarryStackTest, UnloadsOneAcceptedPieceEveryThreeTenthsOfASecond) {
  Launch();
  Carry({{FieldType::Bap, 60}});
  StandIn(FieldType::DefaultAll, 1.f);
  Run(1);  // entering the zone unloads at once
  EXPECT_EQ(UserData::BapKho, 20);
  // Only 0.25 s have passed since the first piece, short of the 0.3 s step. The next 0.1 s crosses
  // it, and the third piece falls due at about 0.6 s.
  RunSeconds(0.25f);
  EXPECT_EQ(UserData::BapKho, 20);
  RunSeconds(0.1f);
  EXPECT_EQ(UserData::BapKho, 40);
  RunSeconds(0.3f);
  EXPECT_EQ(UserData::BapKho, 60);
  EXPECT_EQ(UserData::BapThuHoach, 0);
  EXPECT_EQ(stack->StackTotalRow, 0);
  EXPECT_EQ(ShownPieces(), 0);
}

TEST_F(CarryStackTest, EachDestinationTakesOnlyWhatItAccepts) {
  struct Case {
    const char* name;
    FieldType destination;
    std::vector<std::pair<FieldType, int>> carried;  // bottom first
    // A reference, so the check after unloading reads the live value and not the one from when the
    // table was built.
    SavedValue<int32_t>& stock;
    int stocked;
    std::vector<FieldType> left;
  };
  // A piece standing for part of twenty delivers only what is carried: the single butter piece
  // brings 15 units, the noodle piece 14. In the first case the second load of wheat raises the
  // counter to 40, which puts a new wheat piece above the corn.
  const Case cases[] = {
      {"barn leaves wheat",
       FieldType::DefaultAll,
       {{FieldType::LuaMi, 20}, {FieldType::Bap, 20}, {FieldType::LuaMi, 20}},
       UserData::BapKho,
       20,
       {FieldType::LuaMi, FieldType::LuaMi}},
      {"barn leaves milk",
       FieldType::DefaultAll,
       {{FieldType::SuaBo, 20}, {FieldType::Bo, 15}},
       UserData::BoKho,
       15,
       {FieldType::SuaBo}},
      {"barn takes noodles",
       FieldType::DefaultAll,
       {{FieldType::VatMi, 14}},
       UserData::VatMiKho,
       14,
       {}},
      {"noodle hopper takes wheat only",
       FieldType::VatMi,
       {{FieldType::LuaMi, 30}, {FieldType::Gia, 20}},
       UserData::LuaMiNhaMay,
       30,
       {FieldType::Gia}},
      {"butter hopper takes milk only",
       FieldType::Bo,
       {{FieldType::SuaBo, 20}, {FieldType::TrungGa, 20}},
       UserData::SuaBoNhaMay_Bo,
       20,
       {FieldType::TrungGa}},
      {"cheese hopper takes milk only",
       FieldType::PhoMai,
       {{FieldType::ThitHeo, 20}, {FieldType::SuaBo, 40}},
       UserData::SuaBoNhaMay_PhoMai,
       40,
       {FieldType::ThitHeo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    Launch();
    for (auto [kind, units] : c.carried) Carry({{kind, units}});
    StandIn(c.destination, 1.f);
    // No case carries more than three pieces, so 3 s leave time for about ten steps, enough even
    // when refused pieces use some of them.
    RunSeconds(3.f);
    EXPECT_EQ(c.stock, c.stocked);
    EXPECT_EQ(ShownKinds(), c.left);
  }
}

TEST_F(CarryStackTest, AtTheBarnAWheatPieceCostsAFullStep) {
  Launch();
  Carry({{FieldType::LuaMi, 20}, {FieldType::Bap, 20}, {FieldType::LuaMi, 20}});
  StandIn(FieldType::DefaultAll, 1.f);
  // The refused wheat uses up the entry step, so the corn below it goes at about 0.3 s and not at
  // once.
  Run(1);  // the top wheat piece is passed over
  RunSeconds(0.25f);
  EXPECT_EQ(UserData::BapKho, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(UserData::BapKho, 20);
  EXPECT_EQ(UserData::LuaMiThuHoach, 40);
}

TEST_F(CarryStackTest, AZoneCountsOnlyStrictlyInsideItsRadius) {
  struct Case {
    FieldType destination;
    float radius;
    bool unloads;
  };
  // The barn reaches 6 units and the noodle hopper 4, both limits excluded. For the butter hopper
  // the table shows only that 4.5 is too far.
  for (const Case& c :
       {Case{FieldType::DefaultAll, 5.9f, true}, Case{FieldType::DefaultAll, 6.f, false},
        Case{FieldType::VatMi, 3.99f, true}, Case{FieldType::VatMi, 4.f, false},
        Case{FieldType::Bo, 4.5f, false}}) {
    SCOPED_TRACE(c.radius);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    Launch();
    // Picks a good that the destination accepts, so that distance alone decides whether it
    // unloads.
    const FieldType kind = c.destination == FieldType::DefaultAll ? FieldType::Nam
                           : c.destination == FieldType::VatMi    ? FieldType::LuaMi
                                                                  : FieldType::SuaBo;
    Carry({{kind, 20}});
    StandIn(c.destination, c.radius);
    RunSeconds(1.f);
    EXPECT_EQ(*Goods::Of(kind).carried, c.unloads ? 0 : 20);
  }
}

TEST_F(CarryStackTest, OverflowStaysWithTheFarmerAndAFullBarnTakesNothing) {
  UserData::BapKho = 90;  // barn level 1 holds 100
  Launch();
  // The limit applies to each good by itself: the 20 mushrooms stored first take no room from the
  // corn, which still finds space for 10 of its 20 units.
  Carry({{FieldType::Bap, 20}, {FieldType::Nam, 20}});
  StandIn(FieldType::DefaultAll, 1.f);
  RunSeconds(0.1f);  // mushrooms first, from the top
  RunSeconds(0.3f);
  EXPECT_EQ(UserData::BapKho, 100);
  EXPECT_EQ(UserData::BapThuHoach, 10);
  EXPECT_EQ(stack->BapRow, 0);  // no piece for the 10 returned until the next corn harvest
  EXPECT_EQ(ShownPieces(), 0);

  // Adds nothing to the counter, but the recount finds the 10 returned units and gives them a
  // piece.
  Carry({{FieldType::Bap, 0}});
  EXPECT_EQ(stack->BapRow, 1);
  // Several steps pass here, and none may take the piece or lose its units.
  RunSeconds(2.f);  // the barn is full: the piece stays
  EXPECT_EQ(UserData::BapKho, 100);
  EXPECT_EQ(UserData::BapThuHoach, 10);
  EXPECT_EQ(ShownPieces(), 1);
}

TEST_F(CarryStackTest, LeavingTheZoneEmptyRemovesTheHiddenPieces) {
  Launch();
  Carry({{FieldType::Gia, 40}});
  ZoneDriver& driver = StandIn(FieldType::DefaultAll, 1.f);
  RunSeconds(1.f);
  // The checks below mean something only once both pieces are unloaded, so the test stops here
  // otherwise.
  ASSERT_EQ(stack->StackTotalRow, 0);
  EXPECT_EQ(stack->StackList.size(), 2u);  // hidden, kept while in the zone
  driver.radius = 10.f;
  Run(2);
  EXPECT_TRUE(stack->StackList.empty());
  // The piece objects must be gone from under the stack as well, not just from the list.
  EXPECT_TRUE(stack->stackParrent->transform().children().empty());

  Carry({{FieldType::Gia, 5}});
  // A new piece takes its height from its place in the list. Had the two hidden entries stayed, it
  // would hang at 0.25 with nothing under it.
  EXPECT_FLOAT_EQ(stack->StackList[0]->transform().localPosition().y, 0.05f);
}

TEST_F(CarryStackTest, UnloadedPiecesFlyOffAndTheRestRepack) {
  Launch();
  Carry({{FieldType::Gia, 20}, {FieldType::LuaMi, 20}, {FieldType::Ot, 20}});
  StandIn(FieldType::VatMi, 1.f);
  // Three frames are 0.05 s, so at the hopper passing over the pepper does not cost a full 0.3 s
  // step as refused wheat does at the barn.
  Run(3);  // pepper skipped, wheat taken
  EXPECT_EQ(UserData::LuaMiNhaMay, 20);
  EXPECT_EQ(ShownKinds(), (std::vector<FieldType>{FieldType::Gia, FieldType::Ot}));
  // The pepper keeps index 2 because the hidden wheat is still listed at 1, yet it drops from 0.25
  // to 0.15: heights count shown pieces only.
  EXPECT_FLOAT_EQ(stack->StackList[2]->transform().localPosition().y, 0.15f);
  // Counts wheat objects without a parent. A piece still on the farmer's back has one and is left
  // out.
  auto flying = [&] {
    int n = 0;
    for (nf::GameObject* o : scene->FindAll("LuaMi"))
      if (o->transform().parent() == nullptr && !o->destroyed()) ++n;
    return n;
  };
  // One piece of 20 units sends off four flying objects.
  EXPECT_EQ(flying(), 4);
  // The last of the four starts 0.3 s after the first and needs another 1 s, so all are gone by
  // about 1.3 s.
  RunSeconds(1.5f);  // 0.3 s jumps staggered by 0.1 s, a 0.4 s rest, a 0.3 s flight
  EXPECT_EQ(flying(), 0);
}

}  // namespace
}  // namespace characters::test
