// Each production area's barn board, hung beside its barn, and the icons on it where unloaded
// pieces fly: the area manager's FruitListIcon, indexed by kind.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/characters/SeeThroughSigns.h"
#include "game/farm/StoreOfFarm.h"
#include "game/flow/GameManager.h"
#include "game/storage/ItemKho.h"
#include "game/storage/UIBarnManager.h"
#include "scene/SceneContext.h"
#include "scene/farm/BarnBoard.h"

namespace {

// The board's own units shrunk to the barn's, and where its first rows stand from the barn:
// at its west side, its rows at a farmer's eye, clear of the storage signs above the roof.
constexpr float kBoardScale = 1.3f;
const nf::Vec3 kBoardAt(-4.8f, -5.f, -1.f);
// The board places its group at (-11, 3.5, 12) of itself while it shows up to three entries.
const nf::Vec3 kGroupAt(-11.f, 3.5f, 12.f);

// The kinds whose pieces fly to each entry's icon: a product to the entry of what it is made of.
std::vector<std::vector<FieldType>> IconKinds(SceneType area) {
  using F = FieldType;
  switch (area) {
    case SceneType::Farm:
      return {{F::LuaMi, F::VatMi}, {F::Gia}, {F::BapCai}, {F::Bap}, {F::Nam}, {F::Ot}};
    case SceneType::Ranch:
      return {{F::TrungGa}, {F::ThitGa}, {F::ThitHeo}, {F::SuaBo}, {F::PhoMai, F::Bo}};
    default:
      return {{F::Rong}, {F::Muc}, {F::Tom}, {F::Cua}};
  }
}

StoreOfFarm* HangBoard(SceneContext& ctx, const char* areaName, SceneType area) {
  nf::Transform* root = ctx.world.Find(areaName);
  nf::GameObject* barn = root ? Under(*root, "Barn") : nullptr;
  if (!barn) return nullptr;
  nf::GameObject& anchor = ctx.scene.CreateObject("BarnBoard", &barn->transform());
  anchor.transform().SetLocalPosition(kBoardAt - kGroupAt * kBoardScale);
  anchor.transform().SetLocalScale(nf::Vec3(kBoardScale));
  StoreOfFarm& board = BuildBarnBoard(ctx.scene, anchor.transform(), area);

  auto& icons = ctx.gameManager.FruitListIcon;
  if (icons.size() < static_cast<size_t>(FieldType::DefaultAll))
    icons.resize(static_cast<size_t>(FieldType::DefaultAll));
  const auto kinds = IconKinds(area);
  for (size_t i = 0; i < kinds.size() && i < board.itemList.size(); ++i) {
    nf::Transform* icon = board.itemList[i] ? board.itemList[i]->transform().Find("icon") : nullptr;
    if (!icon) continue;
    for (FieldType kind : kinds[i]) icons[static_cast<size_t>(kind)] = &icon->gameObject();
  }
  return &board;
}

}  // namespace

void HangBarnBoards(SceneContext& ctx) {
  // The storage signs over each barn's roof: the farmer walks behind them on his way round.
  for (ItemKho* sign : ctx.scene.FindObjectsOfType<ItemKho>(true))
    if (nf::Transform* board = sign->transform().parent();
        board && board->gameObject().name == "KhoSigns" &&
        !board->gameObject().GetComponent<SeeThroughSigns>())
      board->gameObject().AddComponent<SeeThroughSigns>();
  StoreOfFarm* farm = HangBoard(ctx, "Farm", SceneType::Farm);
  StoreOfFarm* ranch = HangBoard(ctx, "Ranch", SceneType::Ranch);
  StoreOfFarm* sea = HangBoard(ctx, "Sea", SceneType::Sea);
  if (auto* window = ctx.scene.FindObjectOfType<UIBarnManager>(true)) {
    window->BarnOfFarm = farm;
    window->BarnOfRach = ranch;
    window->BarnOfSea = sea;
  }
}
