/*
 * Switches parts on and off by list position, so an index outside a list hides everything in that
 * list.
 */
#include "game/store/StaffStore.h"

namespace {
void ShowOnly(const std::vector<nf::Handle<nf::GameObject>>& list, int idx) {
  for (size_t i = 0; i < list.size(); ++i)
    if (nf::GameObject* part = list[i].Get()) part->SetActive(static_cast<int>(i) == idx);
}
}  // namespace

void StaffStore::UpdateSkin(int idx) {
  ShowOnly(BodyList, idx);
  ShowOnly(HeadList, idx);
}
