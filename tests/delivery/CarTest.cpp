// The delivery cars: loads, trips on game time and the hand-over to the store counts.
#include <algorithm>

#include "game/delivery/CarManager.h"
#include "game/delivery/RanchCarManager.h"
#include "tests/barn/StorageFixture.h"

namespace storage::test {
namespace {

class CarTest : public StorageFixture {
 protected:
  CarManager& Car() { return Get<CarManager>("CarManager"); }
};

TEST_F(CarTest, WithAnEmptyBarnTheCarNeverLeavesItsStop) {
  Build();
  RunSeconds(20.f);
  EXPECT_FALSE(Car().NeedMoving);
  EXPECT_EQ(Car().transform().localPosition(), Car().centerPos);
  EXPECT_FLOAT_EQ(Car().waitingTime, 3.4f);
  UserData::GameLevel = 14;
  EXPECT_FLOAT_EQ(Car().waitingTime, 2.1f);
}

TEST_F(CarTest, LoadsGrowWithBarnAndGameLevelAndStopAtWhatTheBarnHolds) {
  UserData::GameLevel = 2;
  Build();
  UserData::VatMiKho = 500;
  UserData::GiaKho = 500;
  UserData::BapKho = 17;
  int noodleMin = 1000, noodleMax = 0, giaMin = 1000, giaMax = 0;
  for (int i = 0; i < 300; ++i) {
    Car().CheckNeedMoving();
    noodleMin = std::min(noodleMin, Car().VatMiCar);
    noodleMax = std::max(noodleMax, Car().VatMiCar);
    giaMin = std::min(giaMin, Car().GiaCar);
    giaMax = std::max(giaMax, Car().GiaCar);
    EXPECT_EQ((Car().VatMiCar - 21) % 5, 0);
    EXPECT_LE(Car().BapCar, 17);
    EXPECT_EQ(Car().NamCar, 0);
  }
  EXPECT_EQ(noodleMin, 21);
  EXPECT_EQ(noodleMax, 41);
  EXPECT_EQ(giaMin, 12);
  EXPECT_EQ(giaMax, 32);
  EXPECT_TRUE(Car().NeedMoving);
}

TEST_F(CarTest, ATripMovesBarnGoodsIntoTheStoreFourSecondsAfterLoading) {
  Build();
  UserData::VatMiKho = 3;
  RunSeconds(3.45f);  // the empty-barn wait of 3.4 s ends and the car loads
  ASSERT_TRUE(Car().NeedMoving);
  EXPECT_EQ(Car().VatMiCar, 3);
  RunSeconds(3.9f);
  EXPECT_EQ(UserData::VatMiKho, 3);
  EXPECT_GT(Car().transform().localPosition().x, 45.f);  // out at the unloading point
  RunSeconds(0.2f);
  EXPECT_EQ(UserData::VatMiKho, 0);
  EXPECT_EQ(UserData::VatMiCuaHang, 3);
  EXPECT_EQ(Car().VatMiCar, 0);
  // Back at the stop once the trip is over, and the crates are gone again.
  RunSeconds(4.f);
  EXPECT_NEAR(Car().transform().localPosition().x, Car().centerPos.x, 0.01f);
  EXPECT_NEAR(Car().BoxList[0]->Target()->transform().localScale().x, 0.f, 1e-4f);
}

TEST_F(CarTest, ABarnThatFellBeforeTheHandOverMovesOnlyWhatIsThere) {
  Build();
  UserData::ThitGaKho = 30;
  UserData::BoKho = 30;
  auto& car = Get<RanchCarManager>("RanchCarManager");
  RunSeconds(3.45f);
  ASSERT_GT(car.ThitGaCar, 5);
  const int boLoad = car.BoCar;
  // A vendor buys most of the chicken while the car is on its way.
  UserData::ThitGaKho = 4;
  RunSeconds(4.2f);
  EXPECT_EQ(UserData::ThitGaKho, 0);
  EXPECT_EQ(UserData::ThitGaCuaHang, 4);
  EXPECT_EQ(UserData::BoKho, 30 - boLoad);
  EXPECT_EQ(UserData::BoCuaHang, boLoad);
}

}  // namespace
}  // namespace storage::test
