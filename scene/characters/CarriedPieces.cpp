/*
 * Goes through the goods table and registers a builder for every good that names a piece template.
 * A builder makes a sleeping object with the kind's model and a Fruit component, so that the
 * caller can finish it before waking it.
 */
#include "scene/characters/CarriedPieces.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Goods.h"
#include "game/farm/Fruit.h"

namespace {

// "stack_<kind in lower case>", one model per kind under assets/models.
std::string ModelOf(FieldType kind) {
  std::string name(FieldTypeName(kind));
  // tolower is undefined for negative values, hence the cast to unsigned char first. A name
  // spelled "Gia" becomes "stack_gia".
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "stack_" + name;
}
}  // namespace

void RegisterCarriedPieces() {
  for (const Good& good : Goods::All()) {
    if (good.pieceTemplate.empty()) continue;
    // Copied out so that the builder, which runs later, holds the kind itself and not a reference
    // into the table.
    const FieldType kind = good.kind;
    nf::Scene::RegisterTemplate(std::string(good.pieceTemplate),
                                [kind](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                  nf::GameObject& piece =
                                      s.CreateObject(std::string(FieldTypeName(kind)), parent);
                                  // Made asleep: the caller sets it up (a bar ingredient, say)
                                  // before it wakes.
                                  piece.SetActive(false);
                                  piece.AddComponent<nf::MeshRenderer>(ModelOf(kind));
                                  piece.AddComponent<Fruit>().fruitType = kind;
                                  return piece;
                                });
  }
}
