// The barn signs and the barn window, driven as the player meets them.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/storage/ItemKho.h"
#include "game/storage/UIBarnManager.h"
#include "game/storage/UpgradeButton.h"
#include "tests/barn/StorageFixture.h"

namespace storage::test {
namespace {

std::string SignText(const ItemKho& sign) { return sign.amountLabel->text; }

// Helpers to reach signs, window and buttons of the built scene. Tests change UserData and then
// read what the widgets show, so they check the subscriptions as well as the sums.
class BarnTest : public StorageFixture {
 protected:
  ItemKho& Sign(const char* name) { return Get<ItemKho>(name); }
  // Two signs share the milk field type, one for butter and one for cheese, and only the flag
  // tells them apart.
  ItemKho& MilkSign(bool cheese) {
    for (ItemKho* s : scene->FindObjectsOfType<ItemKho>())
      if (s->fieldType == FieldType::SuaBo && s->IsNhaMayPhoMai == cheese) return *s;
    ADD_FAILURE() << "no milk sign";
    // The failure is already recorded; some sign is returned only because a reference must refer
    // to something.
    return *scene->FindObjectOfType<ItemKho>();
  }
  // The area is set before the window is switched on, because prices, texts and icons are filled
  // in for that area on showing. Callers switch the window off before opening it for another area,
  // so that it is filled in again.
  UIBarnManager& Open(SceneType area) {
    auto& ui = Get<UIBarnManager>("uIBarnManager");
    ui.sceneType = area;
    ui.gameObject().SetActive(true);
    return ui;
  }
  static bool Enabled(const UpgradeButton& b) { return b.mycollider->interactable; }
  static const std::string& Price(const UpgradeButton& b) { return b.coinNeedText->text; }
};

TEST_F(BarnTest, FreshGameShowsEveryBarnSignEmptyOfAHundred) {
  Build();
  for (ItemKho* sign : scene->FindObjectsOfType<ItemKho>()) {
    EXPECT_EQ(SignText(*sign), "0/100") << sign->gameObject().name;
    // The cutoff is the filled share of the sign, count divided by capacity, so an empty barn
    // gives 0.
    EXPECT_FLOAT_EQ(sign->fillSprite->cutoff, 0.f);
  }
  EXPECT_EQ(scene->FindObjectsOfType<ItemKho>().size(), 14u);  // 6 farm, 5 ranch, 3 hoppers
}

// Capacity is 100 at level 1 and grows by 50 a level: 150 at level 2, 200 at level 3 and 550 at
// level 10.
TEST_F(BarnTest, SignsFollowTheirCountAndTheirOwnLevel) {
  Build();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<ItemKho&()> sign;
    std::string text;
    float cutoff;
  };
  // The cases run in order on one scene and each builds on those before. BapKho stays at 100 from
  // the second case, so the third reads 100/550 after only the level has changed. Moving or
  // removing a case changes what later ones expect.
  const std::vector<Case> cases = {
      {"barn count", [] { UserData::GiaKho = 35; },
       [this]() -> ItemKho& { return Sign("ItemKho[Gia]"); }, "35/100", 0.35f},
      {"full at level 1", [] { UserData::BapKho = 100; },
       [this]() -> ItemKho& { return Sign("ItemKho[Bap]"); }, "100/100", 1.f},
      {"barn level 10", [] { UserData::FarmBarnLv = 10; },
       [this]() -> ItemKho& { return Sign("ItemKho[Bap]"); }, "100/550", 100.f / 550.f},
      {"ranch barn only", [] { UserData::ThitHeoKho = 48; },
       [this]() -> ItemKho& { return Sign("ItemKho[ThitHeo]"); }, "48/100", 0.48f},
      {"wheat hopper", [] { UserData::LuaMiNhaMay = 40; },
       [this]() -> ItemKho& { return Sign("ItemKho[LuaMi]"); }, "40/100", 0.4f},
      {"hopper level", [] { UserData::LuaMiCapacity = 2; },
       [this]() -> ItemKho& { return Sign("ItemKho[LuaMi]"); }, "40/150", 40.f / 150.f},
      {"butter hopper", [] { UserData::SuaBoNhaMay_Bo = 30; },
       [this]() -> ItemKho& { return MilkSign(false); }, "30/100", 0.3f},
      {"cheese hopper level", [] { UserData::SuaBoCapacity_PhoMai = 3; },
       [this]() -> ItemKho& { return MilkSign(true); }, "0/200", 0.f},
      // A milk sign never follows the ranch barn level.
      {"ranch barn level", [] { UserData::RanchBarnLv = 4; },
       [this]() -> ItemKho& { return MilkSign(false); }, "30/100", 0.3f},
  };
  for (const Case& c : cases) {
    c.change();
    // Nothing is refreshed by hand between the change and the check: the sign has to follow the
    // change by itself.
    EXPECT_EQ(SignText(c.sign()), c.text) << c.what;
    EXPECT_FLOAT_EQ(c.sign().fillSprite->cutoff, c.cutoff) << c.what;
  }
  // The last case left the ranch barn at level 4, so an ordinary ranch sign holds 100 + 3 * 50 =
  // 250, while the milk sign kept its 100.
  EXPECT_EQ(SignText(Sign("ItemKho[ThitGa]")), "0/250");
}

TEST_F(BarnTest, SignsOfAnAreaSwitchedOffCatchUpWhenItReturns) {
  Build();
  ItemKho& sign = Sign("ItemKho[Nam]");
  sign.gameObject().SetActive(false);
  UserData::NamKho = 12;
  // A sign switched off does not listen, so it keeps its old text until it is shown again and
  // reads the count afresh.
  EXPECT_EQ(SignText(sign), "0/100");
  sign.gameObject().SetActive(true);
  EXPECT_EQ(SignText(sign), "12/100");
  // Exactly one subscription each, not one per showing.
  EXPECT_EQ(UserData::OnUpdateNamKho.Count(), 1u);
}

// Each price is the price at level 1 times the current level. Staff speed for the sea starts at
// 1600, so at level 5 it costs 8000; the farm barn starts at 500 and costs 4500 at level 9.
TEST_F(BarnTest, RowPricesAtEachLevel) {
  Build();
  UserData::Coins = 1000000;
  struct Case {
    SceneType area;
    int32_t level;
    int32_t player, playerStack, staffSpeed, staffStack, barn;
    std::string barnCapacity;
  };
  const std::vector<Case> cases = {
      {SceneType::Farm, 1, 1000, 500, 800, 400, 500, "100"},
      {SceneType::Ranch, 1, 1000, 500, 1200, 600, 1000, "100"},
      {SceneType::Sea, 1, 1000, 500, 1600, 800, 1000, "100"},
      {SceneType::Farm, 9, 9000, 4500, 7200, 3600, 4500, "500"},
      {SceneType::Sea, 5, 5000, 2500, 8000, 4000, 5000, "300"},
  };
  for (const Case& c : cases) {
    // The levels change while the window is closed, so this checks that opening it reads them
    // anew.
    UserData::PlayerSpeedLv = c.level;
    UserData::PlayerStackLv = c.level;
    UserData::FarmStaffSpeed = UserData::RanchStaffSpeed = UserData::SeaStaffSpeed = c.level;
    UserData::FarmStaffStackLv = UserData::RanchStaffStackLv = UserData::SeaStaffStackLv = c.level;
    UserData::FarmBarnLv = UserData::RanchBarnLv = UserData::SeaBarnLv = c.level;
    UIBarnManager& ui = Open(c.area);
    // Names the area and level in a failure message, since all the cases share the same checks.
    const std::string at =
        "area " + std::to_string(static_cast<int>(c.area)) + " level " + std::to_string(c.level);
    EXPECT_EQ(ui.PricePlayerSpeed, c.player) << at;
    EXPECT_EQ(ui.PricePlayerStack, c.playerStack) << at;
    EXPECT_EQ(ui.PriceStaffSpeed, c.staffSpeed) << at;
    EXPECT_EQ(ui.PriceStaffStack, c.staffStack) << at;
    EXPECT_EQ(ui.PriceBarn, c.barn) << at;
    EXPECT_EQ(ui.barnLvText->text, "等级." + std::to_string(c.level)) << at;
    EXPECT_EQ(ui.barnCapacityText->text, c.barnCapacity) << at;
    EXPECT_EQ(Price(*ui.barnButtonUpgrade), Define::ConvertCoinView(c.barn, 2)) << at;
    // Closing here makes the next case a fresh opening, with its own area and levels.
    ui.gameObject().SetActive(false);
  }
  UIBarnManager& ui = Open(SceneType::Farm);
  EXPECT_EQ(ui.playerCurrentSpeedText->text, "140%");  // level 5, as the last case left it
  EXPECT_EQ(ui.playerCurrentSTACKText->text, "130");
  EXPECT_EQ(ui.staffIcon->spriteName, "pop_icon_staff_1");
  ui.gameObject().SetActive(false);
  EXPECT_EQ(Open(SceneType::Sea).barnIcon->spriteName, "pop_icon_barn_3");
}

// The limit itself counts as enough: 500 coins buy the barn level that costs 500, and 499 do not.
TEST_F(BarnTest, UpgradeButtonIsEnabledExactlyWhenCoinsCoverThePrice) {
  UserData::Coins = 500;
  Build();
  UIBarnManager& ui = Open(SceneType::Farm);
  UpgradeButton& barn = *ui.barnButtonUpgrade;
  EXPECT_TRUE(Enabled(barn));
  EXPECT_EQ(barn.mysprite->spriteName, "btn_upgrade");
  ui.gameObject().SetActive(false);

  // Set while the window is closed, so the button is judged again when it opens.
  UserData::Coins = 499;
  Open(SceneType::Farm);
  EXPECT_FALSE(Enabled(barn));
  EXPECT_EQ(barn.mysprite->spriteName, "btn_max");
  EXPECT_EQ(Price(barn), "500");  // still priced, only greyed
  EXPECT_TRUE(barn.coinIcon->activeSelf());
  // A greyed button refuses the press and reports false, and the level below shows that nothing
  // was bought.
  EXPECT_FALSE(barn.mybutton->Press());
  EXPECT_EQ(UserData::FarmBarnLv, 1);
}

TEST_F(BarnTest, ATapOnAPriceTheCoinsDoNotCoverShakesTheButtonAndSaysSo) {
  UserData::Coins = 499;
  Build();
  scene->Service<nf::UiSystem>();  // touches reach the window's buttons
  UIBarnManager& ui = Open(SceneType::Farm);
  // The button's corners are read for the tap, so the opening movement has to be over first; the
  // resting place taken below would otherwise be wrong too.
  Run(30);  // the window has popped in
  UpgradeButton& barn = *ui.barnButtonUpgrade;
  ASSERT_FALSE(Enabled(barn));
  // Kept before the tap, so the shake can be seen as a change from it and its end as an exact
  // return to it.
  const nf::Vec3 rest = barn.transform().localPosition();
  const auto tap = [&] {
    const auto c = nf::RectTransform::Of(barn.gameObject()).WindowCorners(540, 960);
    // Halfway between two opposite corners is the middle of the button, in window pixels.
    const nf::Vec2 at = (c[0] + c[2]) * 0.5f;
    Touch(nf::TouchEvent::Type::Down, at);
    Run(1);
    Lift(at);
  };
  tap();
  nf::Label& notice = *barn.refusedNotice;
  EXPECT_TRUE(notice.gameObject().activeInHierarchy());
  EXPECT_EQ(notice.text, Texts::NotEnoughCoins.Get());
  EXPECT_NE(barn.transform().localPosition().x, rest.x);  // shaking
  EXPECT_EQ(UserData::FarmBarnLv, 1);
  // Enough time for both the notice and the shake to end. The button must stand exactly where it
  // was, or repeated taps would make it drift.
  RunSeconds(1.5f);
  EXPECT_FALSE(notice.gameObject().activeInHierarchy());
  EXPECT_EQ(barn.transform().localPosition(), rest);

  // At the top level the grey face means MAX: nothing to say.
  barn.MAX();
  tap();
  EXPECT_FALSE(notice.gameObject().activeInHierarchy());
  EXPECT_EQ(barn.transform().localPosition(), rest);
}

// Level 9 costs 9 * 500 = 4500, which leaves 500 of the 5000 coins. Level 10 is the last, so the
// price gives way to MAX and the coin icon goes.
TEST_F(BarnTest, BuyingTheLastBarnLevelShowsMaxAndTheNewCapacity) {
  UserData::FarmBarnLv = 9;
  UserData::GiaKho = 20;
  UserData::Coins = 5000;
  Build();
  UIBarnManager& ui = Open(SceneType::Farm);
  EXPECT_EQ(Price(*ui.barnButtonUpgrade), Define::ConvertCoinView(4500, 2));
  ASSERT_TRUE(ui.barnButtonUpgrade->mybutton->Press());
  EXPECT_EQ(UserData::Coins, 500);
  EXPECT_EQ(UserData::FarmBarnLv, 10);
  EXPECT_EQ(ui.barnCapacityText->text, "550");
  EXPECT_EQ(Price(*ui.barnButtonUpgrade), "MAX");
  EXPECT_FALSE(ui.barnButtonUpgrade->coinIcon->activeSelf());
  EXPECT_FALSE(Enabled(*ui.barnButtonUpgrade));
  // The sign outside the window takes the new capacity as well, while its count stays at 20.
  EXPECT_EQ(SignText(Get<ItemKho>("ItemKho[Gia]")), "20/550");
  // The other rows were re-checked against what is left: 500 still buys the farmer's stack.
  EXPECT_TRUE(Enabled(*ui.playerButtonSTACK));
  // The farmer's speed costs 1000 at level 1, more than the 500 left.
  EXPECT_FALSE(Enabled(*ui.playerButtonSpeedUp));
}

// Enough coins are not enough for a hire: a field group must also be waiting for a worker. The
// price depends on the area and on how many work there already.
TEST_F(BarnTest, HiringNeedsAFreeFieldGroupAndFollowsTheAreaPrice) {
  UserData::Coins = 100000;
  UserData::RanchStaff = 2;
  UserData::SeaStaff = 2;
  Build();
  UIBarnManager& ui = Open(SceneType::Ranch);
  EXPECT_EQ(ui.PriceStaff, 7000);
  EXPECT_EQ(ui.staffAmountText->text, "2");
  EXPECT_EQ(ui.staffAmountMaxText->text, "/4");
  // No bought field group is waiting for a worker: refused silently, tutorial untouched.
  UserData::TutorialIndex = 11;
  EXPECT_EQ(ui.CountTask, 0);
  EXPECT_FALSE(Enabled(*ui.staffButtonBuy));
  // The handler is called directly, past the disabled button, to show that it checks for a free
  // group itself and leaves staff, coins and tutorial as they were.
  ui.OnButtonBuyStaffClicked();
  EXPECT_EQ(UserData::RanchStaff, 2);
  EXPECT_EQ(UserData::Coins, 100000);
  EXPECT_EQ(UserData::TutorialIndex, 11);
  ui.gameObject().SetActive(false);

  EXPECT_EQ(Open(SceneType::Sea).PriceStaff, 9000);
  ui.gameObject().SetActive(false);
  // Six for the farm and four for the ranch are the full numbers, so both show MAX instead of a
  // price.
  UserData::FarmStaff = 6;
  UserData::RanchStaff = 4;
  for (SceneType area : {SceneType::Farm, SceneType::Ranch}) {
    Open(area);
    EXPECT_EQ(Price(*ui.staffButtonBuy), "MAX");
    ui.gameObject().SetActive(false);
  }
  // One below the full number, the button shows a price again.
  UserData::FarmStaff = 5;
  Open(SceneType::Farm);
  EXPECT_EQ(ui.PriceStaff, 11000);
  EXPECT_EQ(ui.staffAmountMaxText->text, "/6");
}

// The number of free groups comes from a callback, so the test can change the answer between two
// questions.
TEST_F(BarnTest, HiringAsksTheAreasStaffManagerWhenOneAnswers) {
  UserData::Coins = 100000;
  UserData::RanchStaff = 2;
  Build();
  int32_t free = 1;
  // The callback holds a reference to the local variable, so the variable must live as long as the
  // window may still ask.
  gameManager->SetCountNewTask(SceneType::Ranch, *gameManager, [&free] { return free; });
  UIBarnManager& ui = Open(SceneType::Ranch);
  EXPECT_EQ(ui.CountTask, 1);
  EXPECT_TRUE(Enabled(*ui.staffButtonBuy));
  // The answer drops to 0 before the click, yet the hire goes through: the window decides by the
  // count of 1 it took on opening and asks again only afterwards. That second answer then disables
  // the button.
  free = 0;  // the hire fills the last free group
  ui.OnButtonBuyStaffClicked();
  EXPECT_EQ(UserData::RanchStaff, 3);
  EXPECT_EQ(ui.CountTask, 0);
  EXPECT_FALSE(Enabled(*ui.staffButtonBuy));
}

// The status goes from 0 before the first opening to 1 while open and 2 once closed.
TEST_F(BarnTest, WindowStatusAndTutorialStepOnOpenAndClose) {
  UserData::TutorialIndex = 11;
  Build();
  auto& ui = Get<UIBarnManager>("uIBarnManager");
  EXPECT_EQ(ui.isShowingUIStatus, 0);
  ASSERT_TRUE(ui.handUpgradeUI->activeSelf());
  // Counted before the window opens, so that the same number after closing shows that the window
  // dropped its own subscription.
  const size_t othersOnSpeed = UserData::OnUpdatePlayerSpeedLv.Count();  // the farmer's own
  Open(SceneType::Farm);
  EXPECT_EQ(ui.isShowingUIStatus, 1);
  EXPECT_EQ(UserData::OnUpdateFarmBarnLv.Count(), 1u + 6u);  // the window and six farm signs
  ASSERT_TRUE(ui.closeButton->GetComponent<nf::Button>()->Press());
  EXPECT_EQ(ui.isShowingUIStatus, 2);
  EXPECT_FALSE(ui.gameObject().activeSelf());
  EXPECT_EQ(UserData::TutorialIndex, 12);  // nothing bought, and still the step is done
  EXPECT_FALSE(ui.handUpgradeUI->activeSelf());
  // Only the six signs still listen. A window that stayed subscribed would be counted once more
  // for each opening.
  EXPECT_EQ(UserData::OnUpdateFarmBarnLv.Count(), 6u);
  EXPECT_EQ(UserData::OnUpdatePlayerSpeedLv.Count(), othersOnSpeed);  // the window let go
}

// The short layout hides the farmer's rows and moves the others into the space. Switching back
// must bring back both the rows and the positions, so the test goes through the two layouts in
// turn.
TEST_F(BarnTest, ShortLayoutDropsTheFarmerRows) {
  Build();
  UIBarnManager& ui = Open(SceneType::Farm);
  ui.SetShortPopup(true);
  EXPECT_FALSE(ui.playerGroup->activeSelf());
  EXPECT_EQ(ui.popupFrame->spriteName, "pop_upgrade_barn");
  EXPECT_FLOAT_EQ(ui.staffGroup->transform().localPosition().y, 125.f);
  ui.SetShortPopup(false);
  EXPECT_TRUE(ui.playerGroup->activeSelf());
  EXPECT_FLOAT_EQ(ui.barnGroup->transform().localPosition().y, -90.f);
  EXPECT_FLOAT_EQ(ui.closeButton->transform().localPosition().y, 450.f);
}

}  // namespace
}  // namespace storage::test
