/*
 * Two lookups from a kind of good, one to its models and tint and the other to its name in
 * Japanese or Chinese. Both are plain switches that keep no state, so they can be called in any
 * order. They treat a kind without a case differently: it still gets a look, but its name is
 * empty.
 */
#include "scene/farm/FarmLooks.h"

#include "scene/kit/SceneKit.h"

// The models are string literals, so a caller may keep the pointers.
KindLook LookOf(FieldType kind) {
  switch (kind) {
    case FieldType::LuaMi:
      return {"farm_sprout", "farm_wheat", "farm_produce_wheat", {}};
    case FieldType::Gia:
      return {"farm_sprout", "farm_beansprout", "farm_produce_beansprout", {}};
    case FieldType::BapCai:
      return {"farm_sprout", "farm_cabbage", "farm_produce_cabbage", {}};
    case FieldType::Bap:
      return {"farm_sprout", "farm_corn", "farm_produce_corn", {}};
    case FieldType::Nam:
      // Young and ripe share one model, so the stage has to be told by something else, such as
      // size.
      return {"farm_mushroom", "farm_mushroom", "farm_produce_mushroom", {}};
    case FieldType::Ot:
      return {"farm_sprout", "farm_chili", "farm_produce_chili", {}};
    case FieldType::TrungGa:
      // From here on the kinds share the same two models, and the tint alone tells them apart.
      return {"", "farm_goods", "farm_produce_goods", Hex(0xF4E6C4)};
    case FieldType::ThitGa:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xF2B9A0)};
    case FieldType::ThitHeo:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xE98C8C)};
    case FieldType::SuaBo:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xF7F7F2)};
    case FieldType::Rong:
      return {"", "farm_goods", "farm_produce_goods", Hex(0x3F7D45)};
    case FieldType::Muc:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xD9C3E8)};
    case FieldType::Tom:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xF08A4B)};
    case FieldType::PhoMai:
      return {"", "farm_goods", "farm_produce_goods", Hex(0xF5D25A)};
    default:
      // The crab (Cua) has no case of its own and takes this red heap, as does any kind added
      // without a case.
      return {"", "farm_goods", "farm_produce_goods", Hex(0xD8432F)};
  }
}

const char* KindName(FieldType kind) {
  switch (kind) {
    case FieldType::LuaMi:
      // Japanese comes first and Chinese second, in every call here; swapping them would show the
      // wrong language.
      return Localized("小麦", "小麦");
    case FieldType::Gia:
      return Localized("もやし", "豆芽");
    case FieldType::BapCai:
      return Localized("キャベツ", "卷心菜");
    case FieldType::Bap:
      return Localized("トウモロコシ", "玉米");
    case FieldType::Nam:
      return Localized("キノコ", "蘑菇");
    case FieldType::Ot:
      return Localized("唐辛子", "辣椒");
    case FieldType::TrungGa:
      return Localized("たまご", "鸡蛋");
    case FieldType::ThitGa:
      return Localized("鶏肉", "鸡肉");
    case FieldType::ThitHeo:
      return Localized("豚肉", "猪肉");
    case FieldType::SuaBo:
      return Localized("牛乳", "牛奶");
    case FieldType::PhoMai:
      return Localized("チーズ", "奶酪");
    case FieldType::Rong:
      return Localized("海藻", "海带");
    case FieldType::Muc:
      return Localized("イカ", "鱿鱼");
    case FieldType::Tom:
      return Localized("エビ", "虾");
    case FieldType::Cua:
      return Localized("カニ", "螃蟹");
    default:
      return "";
  }
}
