/*
 * Keeps a storage sign in step with two saved values, a count and the level that sets its
 * capacity. Find maps the sign's kind and area to that pair and to a redraw handler, trying
 * factory inputs before barn goods. OnEnable subscribes to both values and draws once; OnDisable
 * undoes exactly that subscription. Every redraw ends in Draw.
 */
#include "game/storage/ItemKho.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"

SavedValue<int32_t>& ItemKho::BarnLevel(SceneType area) {
  switch (area) {
    case SceneType::Ranch:
      return UserData::RanchBarnLv;
    case SceneType::Sea:
      return UserData::SeaBarnLv;
    default:
      return UserData::FarmBarnLv;
  }
}

ItemKho::Source ItemKho::Find() const {
  // A hopper sign shows a factory's input: the noodle factory's wheat on the farm, the butter or
  // (for the cheese hopper's sign) the cheese factory's milk on the ranch.
  for (const Good& product : Goods::All()) {
    const std::optional<Factory>& f = product.factory;
    if (!f || f->input != fieldType || product.area != sceneType) continue;
    // Butter and cheese both take this input, so the flag decides: when set, only the cheese
    // product passes; when clear, cheese is skipped.
    if (fieldType == FieldType::SuaBo && (product.kind == FieldType::PhoMai) != IsNhaMayPhoMai)
      continue;
    // The milk signs redraw through their own hopper's handler.
    const Handler redraw = fieldType != FieldType::SuaBo ? &ItemKho::UpdateAmount
                           : IsNhaMayPhoMai              ? &ItemKho::UpdateAmountSuaBoNhaMayPhoMai
                                                         : &ItemKho::UpdateAmountSuaBoNhaMayBo;
    return {f->hopper, f->hopperLevel, redraw};
  }
  // A barn sign shows a kind its area's barn holds.
  const Good& good = Goods::Of(fieldType);
  if (!good.barn || good.area != sceneType) return {};
  return {good.barn, &BarnLevel(sceneType), &ItemKho::UpdateAmount};
}

void ItemKho::OnEnable() {
  subscribed_ = Find();
  // An unknown pair leaves the source empty, so nothing is subscribed and the sign keeps its look.
  if (!subscribed_.amount) return;
  subscribed_.amount->OnChange()->Subscribe(this, subscribed_.redraw);
  subscribed_.level->OnChange()->Subscribe(this, &ItemKho::UpdateLevel);
  // Draws the whole sign, because UpdateLevel reads the current count itself.
  UpdateLevel(*subscribed_.level);
}

void ItemKho::OnDisable() {
  if (!subscribed_.amount) return;
  // Uses the stored source, not a new Find, so the same events are released even if the sign's
  // fields changed meanwhile.
  subscribed_.amount->OnChange()->Unsubscribe(this, subscribed_.redraw);
  subscribed_.level->OnChange()->Unsubscribe(this, &ItemKho::UpdateLevel);
  subscribed_ = {};
}

void ItemKho::UpdateAmount(int value) {
  // The event carries only the count, so the level is looked up: 35 at level 2 draws "35/150" with
  // the bar at about 0.23.
  if (const Source s = Find(); s.level) Draw(value, Capacity(*s.level));
}

void ItemKho::UpdateLevel(int value) {
  if (const Source s = Find(); s.amount) Draw(*s.amount, Capacity(value));
}

void ItemKho::UpdateAmountSuaBoNhaMayBo(int value) {
  Draw(value, Capacity(UserData::SuaBoCapacity_Butter));
}

void ItemKho::UpdateAmountSuaBoNhaMayPhoMai(int value) {
  Draw(value, Capacity(UserData::SuaBoCapacity_PhoMai));
}

void ItemKho::Draw(int32_t amount, int32_t capacity) {
  if (nf::TextMesh* label = amountLabel.Get())
    label->text = std::to_string(amount) + "/" + std::to_string(capacity);
  if (nf::Sprite* fill = fillSprite.Get())
    fill->cutoff = static_cast<float>(amount) / static_cast<float>(capacity);
}
