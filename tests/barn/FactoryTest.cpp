// The factories: production on game time, the pile, taking units, the popup and its countdown.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/storage/ItemKho.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/NhaMayPhoMai.h"
#include "game/storage/UIFactoryManager.h"
#include "game/storage/UpgradeButton.h"
#include "tests/barn/StorageFixture.h"

namespace storage::test {
namespace {

class FactoryTest : public StorageFixture {
 protected:
  NhaMayMi& Mi() { return Get<NhaMayMi>("nhaMayMi"); }
  // The farmer stands `d` units east of the noodle factory's pad.
  void StandAt(float d) {
    player->transform().SetPosition(Mi().vendorPoint->transform().position() + nf::Vec3(d, 0, 0));
  }
  UIFactoryManager& Popup() { return Get<UIFactoryManager>("uIFactoryManager"); }
};

TEST_F(FactoryTest, TenUnitsOfWheatBecomeOnePackAfterTheWait) {
  UserData::LuaMiNhaMay = 19;
  Build();
  EXPECT_FLOAT_EQ(Mi().waitingTime, 1.95f);
  RunSeconds(1.9f);
  EXPECT_TRUE(Mi().StackList.empty());
  RunSeconds(0.1f);  // the pack is made at 1.95 s and flies onto the pile
  ASSERT_EQ(Mi().StackList.size(), 1u);
  EXPECT_EQ(UserData::VatMiNhaMay, 0);  // counts move only when it lands
  RunSeconds(0.3f);
  EXPECT_EQ(UserData::LuaMiNhaMay, 9);
  EXPECT_EQ(UserData::VatMiNhaMay, 1);
  // Nine units make nothing.
  RunSeconds(4.f);
  EXPECT_EQ(UserData::LuaMiNhaMay, 9);
  EXPECT_EQ(UserData::VatMiNhaMay, 1);
}

TEST_F(FactoryTest, ProductionSpeedsUpWithTheGameLevel) {
  UserData::GameLevel = 14;
  Build();
  EXPECT_FLOAT_EQ(Mi().waitingTime, 1.3f);
  EXPECT_FLOAT_EQ(Get<NhaMayBo>("nhaMayBo").waitingTime, 1.6f);
  EXPECT_FLOAT_EQ(Get<NhaMayPhoMai>("nhaMayPhoMai").waitingTime, 1.6f);
  UserData::GameLevel = 1;
  EXPECT_FLOAT_EQ(Get<NhaMayPhoMai>("nhaMayPhoMai").waitingTime, 2.9f);

  // Butter at level 1: one block 2.9 s in, landing 0.25 s later.
  UserData::SuaBoNhaMay_Bo = 10;
  Build();
  RunSeconds(2.8f);
  EXPECT_EQ(UserData::BoNhaMay, 0);
  RunSeconds(0.5f);
  EXPECT_EQ(UserData::BoNhaMay, 1);
  EXPECT_EQ(UserData::SuaBoNhaMay_Bo, 0);
}

TEST_F(FactoryTest, PickingAPackAddsSevenNoodlesAndEmptyPilesGiveNothing) {
  UserData::VatMiNhaMay = 2;
  Build();
  ASSERT_EQ(Mi().StackList.size(), 2u);
  const nf::Vec3 at = player->transform().position();
  Mi().PlayerThuHoachVatMi(at);
  EXPECT_EQ(UserData::VatMiThuHoach, 7);
  EXPECT_EQ(UserData::VatMiNhaMay, 1);
  EXPECT_EQ(Mi().StackList.size(), 1u);
  Mi().StaffThuHoachVatMi(at);
  EXPECT_EQ(UserData::VatMiThuHoachStaff, 7);
  EXPECT_EQ(UserData::VatMiThuHoach, 7);
  Mi().PlayerThuHoachVatMi(at);
  EXPECT_EQ(UserData::VatMiThuHoach, 7);
  EXPECT_EQ(UserData::VatMiNhaMay, 0);
  // The taken packs shrink away and are gone.
  RunSeconds(0.5f);
  EXPECT_EQ(Mi().VatMiParrent->transform().Find("storage_vatmi"), nullptr);

  auto& cheese = Get<NhaMayPhoMai>("nhaMayPhoMai");
  UserData::PhoMaiNhaMay = 0;
  cheese.PlayerThuHoachPhoMai(at);
  EXPECT_EQ(UserData::PhoMaiThuHoach, 0);
}

TEST_F(FactoryTest, AFullPileStopsProductionUntilAUnitIsTaken) {
  UserData::VatMiNhaMay = 18;
  UserData::LuaMiNhaMay = 50;
  Build();
  ASSERT_EQ(Mi().StackList.size(), 18u);
  // The rebuilt pile stands in two layers, mirrored in turn.
  EXPECT_FLOAT_EQ(Mi().StackList[9]->transform().localPosition().y, 0.7f);
  EXPECT_LT(Mi().StackList[1]->transform().localScale().x, 0.f);
  EXPECT_GT(Mi().StackList[2]->transform().localScale().x, 0.f);
  RunSeconds(2.f);
  EXPECT_TRUE(Mi().maxText->activeSelf());
  EXPECT_EQ(UserData::LuaMiNhaMay, 50);
  Mi().PlayerThuHoachVatMi(player->transform().position());
  EXPECT_FALSE(Mi().maxText->activeSelf());
  RunSeconds(2.3f);
  EXPECT_EQ(UserData::VatMiNhaMay, 18);
  EXPECT_EQ(UserData::LuaMiNhaMay, 40);
}

TEST_F(FactoryTest, PopupOpensOnThe81stFrameStandingStillAndNotAgainUntilTheFarmerLeaves) {
  Build();
  NhaMayMi& mi = Mi();
  StandAt(1.f);
  Run(80);
  EXPECT_EQ(mi.uiStatus, 0);
  EXPECT_EQ(mi.countDownShowPopup, 0);
  EXPECT_FLOAT_EQ(mi.popUpCircleFill->arcDegrees, 0.f);
  Run(1);
  EXPECT_EQ(mi.uiStatus, 1);
  EXPECT_TRUE(Popup().gameObject().activeSelf());
  EXPECT_EQ(Popup().fieldType, FieldType::VatMi);
  EXPECT_TRUE(player->IsOtherPopUp);
  ASSERT_TRUE(Popup()
                  .gameObject()
                  .transform()
                  .Find("closeButton")
                  ->gameObject()
                  .GetComponent<nf::Button>()
                  ->Press());
  EXPECT_FALSE(player->IsOtherPopUp);
  Run(200);  // still standing there: the closed popup stays closed
  EXPECT_FALSE(Popup().gameObject().activeSelf());
  StandAt(1.8f);  // between 1.5 and 2 nothing changes
  Run(5);
  EXPECT_EQ(mi.uiStatus, 1);
  StandAt(2.5f);
  Run(1);
  EXPECT_EQ(mi.uiStatus, 0);
  EXPECT_EQ(mi.countDownShowPopup, 80);
  EXPECT_FLOAT_EQ(mi.popUpCircleFill->arcDegrees, 360.f);
}

TEST_F(FactoryTest, CountdownRestartsWhenTheFarmerStepsAwayAndWaitsInOtherAreas) {
  Build();
  NhaMayMi& mi = Mi();
  StandAt(0.5f);
  Run(40);
  EXPECT_EQ(mi.countDownShowPopup, 40);
  EXPECT_FLOAT_EQ(mi.popUpCircleFill->arcDegrees, 180.f);
  StandAt(1.7f);
  Run(10);
  EXPECT_EQ(mi.countDownShowPopup, 40);
  StandAt(3.f);
  Run(1);
  EXPECT_EQ(mi.countDownShowPopup, 80);
  gameManager->sceneType = SceneType::Ranch;
  StandAt(0.5f);
  Run(100);
  EXPECT_EQ(mi.countDownShowPopup, 80);
  gameManager->sceneType = SceneType::Farm;
  player->IsOtherPopUp = true;
  Run(100);
  EXPECT_EQ(mi.uiStatus, 0);
}

TEST_F(FactoryTest, PopupRowsPricesAndMax) {
  UserData::Coins = 10000;
  UserData::SuaBoCapacity_PhoMai = 9;
  UserData::PhoMaiStack = 2;
  Build();
  UIFactoryManager& ui = Popup();
  ui.fieldType = FieldType::PhoMai;
  ui.gameObject().SetActive(true);
  EXPECT_TRUE(ranchPlayer->IsOtherPopUp);
  EXPECT_FALSE(ui.IconList[0]->activeSelf());
  EXPECT_TRUE(ui.IconList[2]->activeSelf());
  EXPECT_EQ(ui.PriceCapacity, 7200);
  EXPECT_EQ(ui.capacityCurrentText->text, "500");
  EXPECT_EQ(ui.stackCurrentText->text, "135");
  EXPECT_EQ(ui.stackOffsetText->text, "(+45)");
  EXPECT_EQ(ui.stackLevelText->text, "等级.2");
  ASSERT_TRUE(ui.capacityButtonUpgrade->mybutton->Press());
  EXPECT_EQ(UserData::SuaBoCapacity_PhoMai, 10);
  EXPECT_EQ(UserData::Coins, 2800);
  EXPECT_EQ(ui.capacityButtonUpgrade->coinNeedText->text, "MAX");
  EXPECT_EQ(ui.PriceStack, 1600);
  EXPECT_TRUE(ui.stackButtonUpgrade->mycollider->interactable);
  UserData::Coins = 1599;
  ui.OnButtonStackUpClicked();
  EXPECT_EQ(UserData::PhoMaiStack, 2);
  ui.gameObject().SetActive(false);
  EXPECT_FALSE(ranchPlayer->IsOtherPopUp);

  UserData::VatMiStack = 9;
  ui.fieldType = FieldType::VatMi;
  ui.gameObject().SetActive(true);
  EXPECT_EQ(ui.PriceStack, 4500);
  EXPECT_EQ(ui.stackCurrentText->text, "630");
  EXPECT_EQ(Mi().capacityLvText->text, "等级.1");
  UserData::LuaMiCapacity = 4;
  EXPECT_EQ(Mi().capacityLvText->text, "等级.4");
}

TEST_F(FactoryTest, ARestartRestoresPilesAndCounts) {
  Build();
  UserData::LuaMiNhaMay = 30;
  RunSeconds(6.5f);  // three packs
  ASSERT_EQ(UserData::VatMiNhaMay, 3);
  UserData::GiaKho = 42;
  Build();
  EXPECT_EQ(Mi().StackList.size(), 3u);
  EXPECT_EQ(UserData::LuaMiNhaMay, 0);
  EXPECT_EQ(Get<ItemKho>("ItemKho[Gia]").amountLabel->text, "42/100");
  EXPECT_EQ(Get<ItemKho>("ItemKho[LuaMi]").amountLabel->text, "0/100");
}

}  // namespace
}  // namespace storage::test
