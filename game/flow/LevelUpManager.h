#pragma once
// The popup after a level rise: what the new level brings, its coin bonus and the collect
// button that pays it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

class LevelUpManager : public nf::Behaviour {
 public:
  static constexpr int32_t MaxLevelBonus = 200000;

  nf::Handle<nf::Sprite> newVegetableIcon;
  // Shown at level 10 in place of newVegetableIcon.
  nf::Handle<nf::GameObject> iconStage10;
  nf::Handle<nf::Label> bonusCoinLabel;
  nf::Handle<nf::Label> textLevelUp;
  // Fills textLevelUp with the normal title; switched off for the maximum level's own title.
  nf::Handle<nf::Component> fastLocalizeLabel;
  nf::Handle<nf::GameObject> buttonGet;
  // Indexed by level - 2; an empty name shows no icon.
  std::array<std::string, 14> SpriteNameList = {
      "farm_1",  "farm_3", "farm_5", "icon_10", "farm_2", "ranch_4", "ranch_1",
      "ranch_2", "",       "sea_1",  "sea_2",   "sea_4",  "sea_3",   ""};
  // Z rotation of the icon in degrees, indexed by level - 2.
  std::array<float, 14> RotateList = {-45, 0, -45, 0, -45, 0, 0, 0, 0, 0, -45, 0, 0, 0};
  int32_t bonusCoin = 0;

  void ShowPopup();
  // Bound to the collect button.
  void OnButtonCloseClicked();

  // What the popup pays at `level`.
  static int32_t BonusOf(int32_t level);

 private:
  void ShowIcon(int32_t level);
  void ShowMaxLevelTitle();
};
