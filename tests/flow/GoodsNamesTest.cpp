// A good is called one way wherever the player meets it: its field's sign, its barn or hopper
// sign and its row on the store's stock panel, in either language set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/device/Language.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Goods.h"
#include "game/storage/StoreItemAmountManager.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

using GoodsNamesTest = GameSceneFixture;

TEST_F(GoodsNamesTest, EverySignAndStockRowCallsAGoodByOneName) {
  for (const char* lang : {"zh", "ja"}) {
    SCOPED_TRACE(lang);
    nf::Language::Override(lang);
    Launch();
    std::map<FieldType, std::set<std::string>> shown;
    std::map<FieldType, int> places;
    auto note = [&](FieldType kind, const std::string& text) {
      shown[kind].insert(text);
      ++places[kind];
    };
    for (const Good& good : Goods::All()) {
      const std::string kind(FieldTypeName(good.kind));
      // The field sign is the group's "name", the barn or hopper sign's its "Name".
      for (const auto& [holder, label] :
           {std::pair{"FieldGroup_" + kind, "name"}, {"ItemKho[" + kind + "]", "Name"}})
        if (nf::GameObject* o = scene->Find(holder))
          if (nf::Transform* name = o->transform().Find(label))
            note(good.kind, name->gameObject().GetComponent<nf::TextMesh>()->text);
    }
    for (size_t i = 0; i < StoreItemAmountManager::RowKinds.size(); ++i) {
      nf::GameObject& row = Object("ItemList[" + std::to_string(i) + "]");
      note(StoreItemAmountManager::RowKinds[i],
           row.transform().Find("Name")->gameObject().GetComponent<nf::Label>()->text);
    }
    for (const auto& [kind, names] : shown) {
      SCOPED_TRACE(FieldTypeName(kind));
      EXPECT_EQ(names.size(), 1u);
      EXPECT_EQ(*names.begin(), Goods::Of(kind).name.Get());
      EXPECT_FALSE(names.begin()->empty());
    }
    // Every grown kind has a field sign, every stocked one a barn sign and a panel row.
    EXPECT_EQ(places[FieldType::Bap], 3);
    EXPECT_EQ(places[FieldType::LuaMi], 2);
    EXPECT_EQ(places[FieldType::VatMi], 2);
  }
}

}  // namespace
}  // namespace flow::test
