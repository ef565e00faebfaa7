/*
 * Finds and caches each area's walker, sets the lock flag on walkers and keeps one task query per
 * area; an area value outside the arrays makes at() throw.
 */
#include "game/core/AreaContext.h"

#include "engine/core/Scene.h"

namespace {
size_t Index(SceneType area) { return static_cast<size_t>(area); }
}  // namespace

void AreaContext::SetSpeedUp(bool value) {
  IsSpeedUp = value;
  // Raised after the flag is set, so handlers reading IsSpeedUp see the new value.
  OnSpeedUp.Raise(value);
}

AreaWalker* AreaContext::Walker(SceneType area) {
  nf::Handle<AreaWalker>& cached = walkers_.at(Index(area));
  // A search without a match caches nothing, so the next call searches again.
  if (!cached)
    for (AreaWalker* walker : scene().FindObjectsOfType<AreaWalker>(true))
      if (walker->WalkerArea() == area) {
        cached = walker;
        break;
      }
  return cached.Get();
}

void AreaContext::LockWalkers(std::initializer_list<SceneType> areas, bool isLock) {
  for (SceneType area : areas)
    if (AreaWalker* walker = Walker(area)) walker->IsOtherPopUp = isLock;
}

void AreaContext::SetCountNewTask(SceneType area, nf::Component& owner, TaskQuery query) {
  taskSlots_.at(Index(area)) = TaskSlot{&owner, std::move(query)};
}

std::optional<int32_t> AreaContext::CountNewTask(SceneType area) const {
  const TaskSlot& slot = taskSlots_.at(Index(area));
  if (!slot.owner || !slot.query) return std::nullopt;
  return slot.query();
}
