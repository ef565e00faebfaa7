/*
 * Builds the board that lists an area's goods: three frame slabs, a level label and a one-column
 * grid with an icon and a name per kind. Every part hangs under mainGroup, and the StoreOfFarm
 * component gets pointers to them as they are made. The component's object stays inactive until
 * all of its references are set. The group and the entries are still hidden when the board is
 * returned.
 */
#include "scene/farm/BarnBoard.h"

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Grid.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Goods.h"
#include "game/farm/StoreOfFarm.h"
#include "scene/kit/SceneKit.h"

namespace {

constexpr float kEntryHeight = 0.65f;

// A frame part whose model is centred on its object, so that scaling it in y grows it both ways.
nf::GameObject& FramePart(nf::Scene& s, const char* name, nf::Transform& parent, float y,
                          nf::Vec3 size, nf::Color tint) {
  // The part keeps scale 1 and the mesh child carries the size, so a y scale set on the part
  // multiplies the built height.
  nf::GameObject& part = s.CreateObject(name, &parent);
  part.transform().SetLocalPosition(nf::Vec3(0, y, 0));
  nf::GameObject& mesh = Prop(s, "mesh", "slab", part.transform(), nf::Vec3(0, -0.5f, 0));
  mesh.transform().SetLocalScale(size);
  mesh.GetComponent<nf::MeshRenderer>()->tint = tint;
  return part;
}

// The entries of an area, in the board's order.
std::vector<FieldType> EntryKinds(SceneType area) {
  // The position in each list becomes the index in itemList. Any area other than the farm and the
  // ranch gets the sea goods.
  switch (area) {
    case SceneType::Farm:
      return {FieldType::LuaMi, FieldType::Gia, FieldType::BapCai,
              FieldType::Bap,   FieldType::Nam, FieldType::Ot};
    // Milk's second entry is the butter and cheese it makes.
    case SceneType::Ranch:
      return {FieldType::TrungGa, FieldType::ThitGa, FieldType::ThitHeo, FieldType::SuaBo,
              FieldType::PhoMai};
    default:
      return {FieldType::Rong, FieldType::Muc, FieldType::Tom, FieldType::Cua};
  }
}

}  // namespace

StoreOfFarm& BuildBarnBoard(nf::Scene& s, nf::Transform& parent, SceneType area) {
  nf::GameObject& o = s.CreateObject("StoreOfFarm", &parent);
  // Inactive until the last reference is set, so that the board never becomes active half wired.
  o.SetActive(false);
  auto& board = o.AddComponent<StoreOfFarm>();
  board.sceneType = area;

  nf::GameObject& group = s.CreateObject("mainGroup", &o.transform());
  group.SetActive(false);
  nf::Transform& g = group.transform();
  board.mainGroup = &group;
  board.topFrame = &FramePart(s, "topFrame", g, 8.7f, nf::Vec3(2.4f, 0.55f, 0.2f), Hex(0x8E5A32));
  board.centerFrame =
      &FramePart(s, "centerFrame", g, 7.15f, nf::Vec3(2.1f, 1.f, 0.12f), Hex(0xF0D29A));
  board.bottomFrame =
      &FramePart(s, "bottomFrame", g, 5.5f, nf::Vec3(2.4f, 0.55f, 0.2f), Hex(0x8E5A32));

  nf::GameObject& level = s.CreateObject("storeLevelLabel[0]", &g);
  // Level with the top frame but its sibling, not its child: moving the frame alone leaves the
  // label behind.
  level.transform().SetLocalPosition(nf::Vec3(0, 8.7f, -0.15f));
  auto& levelText = level.AddComponent<nf::TextMesh>();
  levelText.color = Hex(0xFFF4D6);
  levelText.lineHeight = 0.4f;
  board.storeLevelLabel.emplace_back(&levelText);

  nf::GameObject& gridObj = s.CreateObject("myGrid", &g);
  gridObj.transform().SetLocalPosition(nf::Vec3(0, 8.3f, -0.1f));
  auto& rect = nf::RectTransform::Of(gridObj);
  // With the pivot on the top edge, the list hangs down from y 8.3.
  rect.SetPivot(nf::Vec2(0.5f, 1.f));
  // Room for ten rows, 6.5 units; the farm's six entries, the longest list, take 3.9.
  rect.SetSizeDelta(nf::Vec2(2.f, 10.f * kEntryHeight));
  auto& grid = gridObj.AddComponent<nf::Grid>();
  grid.cellSize = nf::Vec2(2.f, kEntryHeight);
  grid.constraint = nf::Grid::Constraint::FixedColumnCount;
  grid.constraintCount = 1;
  grid.childAlignment = {nf::HAlign::Center, nf::VAlign::Top};
  board.myGrid = &grid;

  const std::vector<FieldType> kinds = EntryKinds(area);
  for (size_t i = 0; i < kinds.size(); ++i) {
    nf::GameObject& entry =
        s.CreateObject("itemList[" + std::to_string(i) + "]", &gridObj.transform());
    nf::RectTransform::Of(entry).SetSizeDelta(nf::Vec2(2.f, kEntryHeight));
    entry.SetActive(false);
    const Good& good = Goods::Of(kinds[i]);
    Prop(s, "icon", std::string(good.look.produce), entry.transform(),
         nf::Vec3(-0.6f, -0.15f, -0.1f), 0.f, 1.2f, Hex(good.look.tint));
    nf::GameObject& name = s.CreateObject("name", &entry.transform());
    name.transform().SetLocalPosition(nf::Vec3(0.25f, 0, -0.1f));
    auto& text = name.AddComponent<nf::TextMesh>();
    // Read once, while building.
    text.text = good.name.Get();
    text.color = Hex(0x5A3418);
    text.lineHeight = 0.32f;
    board.itemList.emplace_back(&entry);
  }
  o.SetActive(true);
  return board;
}
