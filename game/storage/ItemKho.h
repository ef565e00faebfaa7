#pragma once
// A storage sign: one saved count drawn against its capacity as "35/100" over a fill bar.
// Barn signs follow their area's barn level; the wheat and milk signs follow a factory hopper.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/ChangeEvent.h"
#include "game/core/FieldType.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"

namespace nf {
class Sprite;
class TextMesh;
}  // namespace nf

class ItemKho : public nf::Component {
 public:
  // Every barn count and every hopper holds 50 units per level on top of 50.
  static int32_t Capacity(int32_t level) { return 50 * level + 50; }
  // The saved barn level of an area (the farm's for any area without a barn of its own).
  static SavedValue<int32_t>& BarnLevel(SceneType area);

  SceneType sceneType = SceneType::Farm;
  FieldType fieldType = FieldType::Gia;
  nf::Handle<nf::TextMesh> amountLabel;
  nf::Handle<nf::Sprite> fillSprite;
  // Only for a ranch milk sign: the cheese hopper rather than the butter one.
  bool IsNhaMayPhoMai = false;

  void UpdateAmount(int value);
  void UpdateLevel(int value);
  void UpdateAmountSuaBoNhaMayBo(int value);
  void UpdateAmountSuaBoNhaMayPhoMai(int value);

 protected:
  // Signs in an area that is switched off miss no change: they follow while enabled and
  // redraw from the saved values whenever they come back.
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Handler = void (ItemKho::*)(int);
  // A count, the level its capacity follows (both announce their changes) and the handler that
  // redraws the sign when the count changes.
  struct Source {
    SavedValue<int32_t>* amount;
    SavedValue<int32_t>* level;
    Handler redraw;
  };
  // The count and level this sign follows; an empty source when its pair is unknown.
  Source Find() const;
  void Draw(int32_t amount, int32_t capacity);

  Source subscribed_{};
};
