#pragma once
// The game's user-facing text, each entry in both language sets: the Japanese one and the
// default one, picked when the text is shown:
//   label.text = Texts::ShopTitle.Get();
// Keeping every player-facing string here means one good or button is called one way
// everywhere, and a translation is changed in one place.
#include <array>

struct LocalText {
  const char* japanese;
  const char* other;
  // The version of the player's language set (Define::IsJapanese()).
  const char* Get() const;
};

namespace Texts {

// The goods, indexed by FieldType. Where the bar's toppings name a good, the name of the good is
// the topping's.
inline constexpr std::array<LocalText, 22> GoodNames{{
    {"こむぎ", "小麦"},
    {"もやし", "豆芽"},
    {"キャベツ", "卷心菜"},
    {"コーン", "玉米"},
    {"きのこ", "蘑菇"},
    {"とうがらし", "辣椒"},
    {"煮卵", "蛋酱"},
    {"チキン", "烤鸡"},
    {"チャーシュー", "烤猪肉"},
    {"ぎゅうにゅう", "牛奶"},
    {"のり", "海藻"},
    {"イカ", "鱿鱼"},
    {"エビ", "虾"},
    {"カニ", "螃蟹"},
    {"めん", "面条"},
    {"チーズ", "奶酪"},
    {"バター", "黄油"},
    {"なると", "鸣门卷"},
    {"メンマ", "面麻"},
    {"ニラ", "韭菜"},
    {"肉味噌", "肉味噌"},
    {"", ""},
}};

}  // namespace Texts
