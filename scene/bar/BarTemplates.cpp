// The templates the bar loads by path: the topping case's set of pieces (three pages of six,
// bean sprouts first, each with its name plate) and one sprinkle per seasoning bottle.
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/bar/CaseManager.h"
#include "game/bar/DecoreBottle.h"
#include "game/bar/NguyenLieu.h"
#include "game/bar/NguyenLieuTag.h"
#include "game/core/Tag.h"
#include "scene/bar/BarParts.h"
#include "scene/kit/SceneKit.h"

using nf::Vec3;

namespace {

// Ties a topping's kind to its model; the position in the list below decides its page and slot.
struct Piece {
  FieldType kind;
  const char* model;
};
using F = FieldType;
// Page by page, left to right, back row first.
constexpr std::array<Piece, 17> kPieces = {{
    {F::Gia, "bar_top_gia"},
    {F::BapCai, "bar_top_bapcai"},
    {F::Bap, "bar_top_bap"},
    {F::Nam, "bar_top_nam"},
    {F::Hiem_Naruto, "bar_top_naruto"},
    {F::Hiem_Mang, "bar_top_menma"},
    {F::TrungGa, "bar_top_trungga"},
    {F::ThitGa, "bar_top_thitga"},
    {F::ThitHeo, "bar_top_thitheo"},
    {F::PhoMai, "bar_top_phomai"},
    {F::Bo, "bar_top_bo"},
    {F::Hiem_Rauxanh, "bar_top_nira"},
    {F::Rong, "bar_top_rong"},
    {F::Muc, "bar_top_muc"},
    {F::Tom, "bar_top_tom"},
    {F::Cua, "bar_top_cua"},
    {F::Hiem_ThitviMiso, "bar_top_nikumiso"},
}};
constexpr float kSlotWidth = 2.2f;
constexpr float kRowDepth = 1.5f;
// Applied to the mesh alone. The collider is on the piece itself, so its size is not multiplied by
// this.
constexpr float kPieceScale = 2.3f;

// Makes one line of plate text, styled but with no words; the tag component holds both of a
// plate's lines.
nf::TextMesh& Plate(nf::Scene& s, const char* name, nf::Transform& parent) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  auto& text = o.AddComponent<nf::TextMesh>();
  text.lineHeight = 0.38f;
  text.color = Hex(0x4A2E22);
  text.outlineWidth = 0.18f;
  text.outlineColor = Hex(0xFFF6E0);
  return text;
}

// Lays out the whole set under one group, which sleeps until the last piece is in. There are 17
// pieces for 18 places, so the last slot of the third page stays empty.
nf::GameObject& BuildPieces(nf::Scene& s, nf::Transform* parent) {
  nf::GameObject& group = s.CreateObject("NguyenLieuGroup", parent);
  // Woken once whole, so every piece tests its kind as it is made.
  group.SetActive(false);
  for (size_t i = 0; i < kPieces.size(); ++i) {
    const int page = static_cast<int>(i) / 6, slot = static_cast<int>(i) % 6;
    // Columns stand at -2.2, 0 and 2.2 from the page's middle, rows at 0.75 and -0.75. Piece 10 is
    // on page 1 in slot 4: middle column, front row, one page width to the right.
    const Vec3 at(CaseManager::kPageWidth * static_cast<float>(page) +
                      kSlotWidth * static_cast<float>(slot % 3 - 1),
                  0.26f, kRowDepth * (slot < 3 ? 0.5f : -0.5f));
    // The cell holds the place, with piece and plate side by side in it. A piece that is moved
    // therefore leaves its plate behind.
    nf::GameObject& cell = s.CreateObject("slot", &group.transform());
    cell.transform().SetLocalPosition(at);

    nf::GameObject& piece = s.CreateObject("NguyenLieu", &cell.transform());
    piece.tag = Tag::Fruit;
    Prop(s, "mesh", kPieces[i].model, piece.transform(), Vec3(0.f), 0.f, kPieceScale);
    piece.AddComponent<nf::BoxCollider>(Vec3(0.f, 0.3f, 0.f), Vec3(1.3f, 0.7f, 1.1f));
    // Kind is set after the component is added, which works because the sleeping group keeps it
    // from waking before then. The plate's tag below relies on the same order.
    piece.AddComponent<NguyenLieu>().fruitType = kPieces[i].kind;

    nf::GameObject& plate = s.CreateObject("NguyenLieuTag", &cell.transform());
    // In front of the piece, as the front is towards negative z.
    plate.transform().SetLocalPosition(Vec3(0.f, 0.3f, -0.62f));
    auto& tag = plate.AddComponent<NguyenLieuTag>();
    tag.fruitType = kPieces[i].kind;
    tag.textMesh = &Plate(s, "textMesh", plate.transform());
    tag.textMeshJP = &Plate(s, "textMeshJP", plate.transform());
  }
  group.SetActive(true);
  return group;
}

}  // namespace

// Registers builders, not objects: each load of a path runs its builder and makes a new set. The
// bar must have these registered before it loads them.
void RegisterBarTemplates() {
  nf::Scene::RegisterTemplate(CaseManager::kPiecesTemplate,
                              [](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                return BuildPieces(s, parent);
                              });
  // Garlic, green onion, red pepper, sesame, pepper.
  constexpr std::array<uint32_t, 5> specks = {0xF4EBD0, 0x4CAF50, 0xD9372B, 0xF2E2B6, 0x2B2B2B};
  for (int n = 1; n <= 5; ++n) {
    // Bottles count from 1 and colours from 0, so bottle 1 takes the first entry. The colour is
    // copied into the builder, as the loop's variable is gone by the time a bottle loads it.
    const nf::Color tint = Hex(specks[static_cast<size_t>(n - 1)]);
    nf::Scene::RegisterTemplate(DecoreBottle::SprinkleTemplate(n),
                                [tint](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                  nf::GameObject& o = s.CreateObject("sprinkle", parent);
                                  o.AddComponent<nf::MeshRenderer>("bar_speck", tint);
                                  return o;
                                });
  }
}
