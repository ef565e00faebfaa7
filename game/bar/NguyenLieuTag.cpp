#include "game/bar/NguyenLieuTag.h"

#include "engine/core/GameObject.h"
#include "game/bar/NguyenLieu.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"

void NguyenLieuTag::Awake() {
  // An empty place in the case has no name.
  if (!NguyenLieu::IsAvailable(fruitType)) {
    gameObject().SetActive(false);
    return;
  }
  const LocalText& name = Texts::GoodNames.at(static_cast<size_t>(fruitType));
  const bool japanese = Define::IsJapanese();
  if (textMesh) {
    textMesh->gameObject().SetActive(!japanese);
    textMesh->text = name.Default();
  }
  if (textMeshJP) {
    textMeshJP->gameObject().SetActive(japanese);
    textMeshJP->text = name.japanese;
  }
}
