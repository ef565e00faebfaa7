#include "scene/characters/CarriedPieces.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/farm/Fruit.h"

namespace {
constexpr int kLastCarried = static_cast<int>(FieldType::Bo);

// "stack_<kind in lower case>", one model per kind under assets/models.
std::string ModelOf(FieldType kind) {
  std::string name(FieldTypeName(kind));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "stack_" + name;
}
}  // namespace

std::string CarriedPieceTemplate(FieldType kind) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k > kLastCarried) return {};
  return "Prefabs/FRUIT_NOBODY/" + std::string(FieldTypeName(kind));
}

void RegisterCarriedPieces() {
  for (int k = 0; k <= kLastCarried; ++k) {
    const auto kind = static_cast<FieldType>(k);
    nf::Scene::RegisterTemplate(
        CarriedPieceTemplate(kind), [kind](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
          nf::GameObject& piece = s.CreateObject(std::string(FieldTypeName(kind)), parent);
          // Made asleep: the caller sets it up (a bar ingredient, say) before it wakes.
          piece.SetActive(false);
          piece.AddComponent<nf::MeshRenderer>(ModelOf(kind));
          piece.AddComponent<Fruit>().fruitType = kind;
          return piece;
        });
  }
}
