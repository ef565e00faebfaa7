#include "scene/storage/StoragePopups.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/UserData.h"
#include "game/storage/UIBarnManager.h"
#include "game/storage/UIFactoryManager.h"
#include "game/storage/UpgradeButton.h"
#include "scene/SceneKit.h"

using nf::Vec2;

namespace {

const nf::Color kInk = Hex(0x5A3418);
const nf::Color kBrown = Hex(0x9A6A3A);
const nf::Color kGreen = Hex(0x3C9A2F);
const nf::Color kOutline = Hex(0x4A2A12);
const Vec2 kCentre(0.5f);

nf::Label& LeftLabel(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec2 at,
                     Vec2 size, const std::string& text, float fontSize, nf::Color color) {
  nf::Label& label =
      *Text(s, name, parent, at, size, text, fontSize, color).GetComponent<nf::Label>();
  label.alignment = {nf::HAlign::Left, nf::VAlign::Middle};
  label.wrap = false;
  return label;
}

// A price button: the coin and its price on an orange (affordable) or grey face.
template <typename Owner>
UpgradeButton& PriceButton(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec2 at,
                           Owner& owner, void (Owner::*handler)()) {
  nf::GameObject& obj = Widget(s, name, parent, kCentre, at, Vec2(150, 70));
  nf::Sprite& face = AddSprite(obj, UpgradeButton::kEnabledSprite);
  auto& button = obj.AddComponent<nf::Button>();
  // The face itself tells enabled from not; no extra greying.
  button.disabledTint = button.normalTint;
  button.onClick.Subscribe(&owner, handler);
  nf::GameObject& coin =
      Widget(s, "coinIcon", obj.transform(), kCentre, Vec2(-44, 3), Vec2(34, 34));
  AddSprite(coin, "pop_coin").raycastTarget = false;
  nf::GameObject& price = Text(s, "coinNeedText", obj.transform(), Vec2(25, 3), Vec2(96, 44), "",
                               28, nf::Color{}, 3, kOutline);
  price.GetComponent<nf::Label>()->wrap = false;
  auto& up = obj.AddComponent<UpgradeButton>();
  up.mysprite = &face;
  up.mybutton = &button;
  up.mycollider = &button;
  up.coinNeedText = price.GetComponent<nf::Label>();
  up.coinIcon = &coin;
  return up;
}

struct RowParts {
  nf::GameObject* row;
  nf::Sprite* icon;
  nf::Label* level;
  nf::Label* value;
};

// One shop row: icon, name, level and value on a card.
RowParts Row(nf::Scene& s, const std::string& name, nf::Transform& parent, float y,
             const std::string& icon, const char* title) {
  nf::GameObject& row = Widget(s, name, parent, kCentre, Vec2(0, y), Vec2(450, 104));
  AddSprite(row, "pop_row").raycastTarget = false;
  nf::GameObject& pic = Widget(s, "Icon", row.transform(), kCentre, Vec2(-172, 0), Vec2(76, 76));
  nf::Sprite& iconSprite = AddSprite(pic, icon);
  iconSprite.raycastTarget = false;
  LeftLabel(s, "RowTitle", row.transform(), Vec2(-20, 20), Vec2(200, 38), title, 26, kInk);
  nf::Label& level =
      LeftLabel(s, "Level", row.transform(), Vec2(-65, -20), Vec2(110, 32), "", 22, kBrown);
  nf::Label& value =
      LeftLabel(s, "Value", row.transform(), Vec2(30, -20), Vec2(100, 32), "", 26, kGreen);
  return {&row, &iconSprite, &level, &value};
}

// The frame, the ribbon with the title and the close button of a popup.
struct Frame {
  nf::GameObject* root;
  nf::Sprite* frame;
  nf::GameObject* title;
  nf::GameObject* close;
};

template <typename Owner>
Frame PopupFrame(nf::Scene& s, const std::string& name, nf::Transform& hud, const char* frameSprite,
                 float titleY, float closeY, const char* title, Owner*& owner,
                 void (Owner::*onClose)()) {
  nf::GameObject& root = s.CreateObject(name, &hud);
  root.SetActive(false);
  nf::RectTransform::Of(root).Stretch();
  nf::GameObject& shade = s.CreateObject("Shade", &root.transform());
  nf::RectTransform::Of(shade).Stretch();
  AddSprite(shade, "white", nf::Color{0.08f, 0.04f, 0.02f, 0.55f});
  owner = &root.AddComponent<Owner>();
  nf::GameObject& frame = Widget(s, "popupFrame", root.transform(), kCentre, Vec2(0), Vec2(1));
  nf::Sprite& frameSpriteRef = AddSprite(frame, frameSprite);
  frameSpriteRef.SetNativeSize();
  nf::GameObject& ribbon =
      Widget(s, "popupTitle", root.transform(), kCentre, Vec2(0, titleY), Vec2(340, 76));
  AddSprite(ribbon, "pop_ribbon").raycastTarget = false;
  Text(s, "Caption", ribbon.transform(), Vec2(0, 6), Vec2(300, 54), title, 34, nf::Color{}, 3,
       Hex(0x6E140C));
  nf::GameObject& close =
      Widget(s, "closeButton", root.transform(), kCentre, Vec2(222, closeY), Vec2(64, 64));
  AddSprite(close, "btn_close");
  close.AddComponent<nf::Button>().onClick.Subscribe(owner, onClose);
  return {&root, &frameSpriteRef, &ribbon, &close};
}

}  // namespace

UIBarnManager& BarnWindow(nf::Scene& s, nf::Transform& hud) {
  if (auto* existing = s.FindObjectOfType<UIBarnManager>(true)) return *existing;
  UIBarnManager* ui = nullptr;
  const Frame f = PopupFrame(s, "uIBarnManager", hud, "pop_upgrade_barn_2", 410, 450,
                             Localized("アップグレード", "升级"), ui,
                             &UIBarnManager::OnButtonCloseBarnUIClicked);
  nf::Transform& root = f.root->transform();
  ui->popupFrame = f.frame;
  ui->popupTitle = f.title;
  ui->closeButton = f.close;

  nf::GameObject& player = Widget(s, "playerGroup", root, kCentre, Vec2(0), Vec2(0));
  nf::GameObject& staff = Widget(s, "staffGroup", root, kCentre, Vec2(0), Vec2(0));
  nf::GameObject& barn = Widget(s, "barnGroup", root, kCentre, Vec2(0, -90), Vec2(0));
  ui->playerGroup = &player;
  ui->staffGroup = &staff;
  ui->barnGroup = &barn;

  RowParts r = Row(s, "PlayerSpeed", player.transform(), 300, "pop_icon_speed",
                   Localized("いどうそくど", "移动速度"));
  ui->playerSpeedLvText = r.level;
  ui->playerCurrentSpeedText = r.value;
  ui->playerButtonSpeedUp = &PriceButton(s, "playerButtonSpeedUp", r.row->transform(), Vec2(138, 0),
                                         *ui, &UIBarnManager::OnButtonPlayerSpeedUpClicked);
  r = Row(s, "PlayerStack", player.transform(), 185, "pop_icon_stack",
          Localized("もてるかず", "携带数量"));
  ui->playerSTACKLvText = r.level;
  ui->playerCurrentSTACKText = r.value;
  ui->playerButtonSTACK = &PriceButton(s, "playerButtonSTACK", r.row->transform(), Vec2(138, 0),
                                       *ui, &UIBarnManager::OnButtonPlayerSTACKClicked);

  r = Row(s, "StaffBuy", staff.transform(), 70, "pop_icon_staff_1",
          Localized("スタッフをやとう", "雇佣员工"));
  ui->staffIcon = r.icon;
  ui->staffAmountText = r.level;
  r.level->alignment.h = nf::HAlign::Right;
  r.level->rectTransform().SetAnchoredPosition(Vec2(-95, -20));
  r.level->rectTransform().SetSizeDelta(Vec2(50, 32));
  r.level->fontSize = 26;
  r.level->color = kGreen;
  ui->staffAmountMaxText = r.value;
  r.value->color = kBrown;
  r.value->rectTransform().SetAnchoredPosition(Vec2(0, -20));
  ui->staffButtonBuy = &PriceButton(s, "staffButtonBuy", r.row->transform(), Vec2(138, 0), *ui,
                                    &UIBarnManager::OnButtonBuyStaffClicked);
  r = Row(s, "StaffSpeed", staff.transform(), -45, "pop_icon_speed",
          Localized("スタッフのそくど", "员工速度"));
  ui->staffSpeedLvText = r.level;
  ui->staffCurrentSpeedText = r.value;
  ui->staffButtonSpeedUp = &PriceButton(s, "staffButtonSpeedUp", r.row->transform(), Vec2(138, 0),
                                        *ui, &UIBarnManager::OnButtonStaffSpeedUpClicked);
  r = Row(s, "StaffStack", staff.transform(), -160, "pop_icon_stack",
          Localized("スタッフのもてるかず", "员工携带"));
  ui->staffSTACKLvText = r.level;
  ui->staffCurrentSTACKText = r.value;
  ui->staffButtonSTACK = &PriceButton(s, "staffButtonSTACK", r.row->transform(), Vec2(138, 0), *ui,
                                      &UIBarnManager::OnButtonStaffSTACKClicked);

  r = Row(s, "Barn", barn.transform(), -185, "pop_icon_barn_1",
          Localized("そうこのようりょう", "仓库容量"));
  ui->barnIcon = r.icon;
  ui->barnLvText = r.level;
  ui->barnCapacityText = r.value;
  ui->barnButtonUpgrade = &PriceButton(s, "barnButtonUpgrade", r.row->transform(), Vec2(138, 0),
                                       *ui, &UIBarnManager::OnButtonUpgradeBarnClicked);
  nf::GameObject& hand =
      Widget(s, "handUpgradeUI", r.row->transform(), kCentre, Vec2(170, -50), Vec2(72, 72));
  AddSprite(hand, "hand").raycastTarget = false;
  hand.SetActive(UserData::TutorialIndex <= 11);
  ui->handUpgradeUI = &hand;
  return *ui;
}

UIFactoryManager& FactoryPopup(nf::Scene& s, nf::Transform& hud) {
  if (auto* existing = s.FindObjectOfType<UIFactoryManager>(true)) return *existing;
  UIFactoryManager* ui = nullptr;
  const Frame f = PopupFrame(s, "uIFactoryManager", hud, "pop_upgrade_factory", 280, 300,
                             Localized("こうじょう", "工厂升级"), ui,
                             &UIFactoryManager::OnButtonCloseBarnUIClicked);
  nf::Transform& root = f.root->transform();
  int i = 0;
  for (const char* icon : {"pop_icon_vatmi", "pop_icon_bo", "pop_icon_phomai"}) {
    nf::GameObject& pic = Widget(s, "IconList[" + std::to_string(i++) + "]", root, kCentre,
                                 Vec2(0, 150), Vec2(120, 120));
    AddSprite(pic, icon).raycastTarget = false;
    ui->IconList.emplace_back(&pic);
  }
  RowParts r = Row(s, "Capacity", root, 10, "pop_icon_barn_1",
                   Localized("げんりょうのようりょう", "原料容量"));
  ui->capacityLvText = r.level;
  ui->capacityCurrentText = r.value;
  ui->capacityButtonUpgrade =
      &PriceButton(s, "capacityButtonUpgrade", r.row->transform(), Vec2(138, 0), *ui,
                   &UIFactoryManager::OnButtonCapacityUpClicked);
  r = Row(s, "Stack", root, -110, "pop_icon_stack", Localized("おきばのおおきさ", "成品堆放"));
  ui->stackLevelText = r.level;
  ui->stackCurrentText = r.value;
  // Room for the step beside the value, clear of the price button.
  r.value->rectTransform().SetAnchoredPosition(Vec2(20, -20));
  ui->stackOffsetText = &LeftLabel(s, "stackOffsetText", r.row->transform(), Vec2(50, -20),
                                   Vec2(70, 32), "", 18, kBrown);
  ui->stackButtonUpgrade = &PriceButton(s, "stackButtonUpgrade", r.row->transform(), Vec2(138, 0),
                                        *ui, &UIFactoryManager::OnButtonStackUpClicked);
  return *ui;
}
