/*
 * Builds a column of pieces from the saved carried counters and takes it down again into a stock.
 * UpdateStack adds pieces on top until the kind has enough. CheckSendToBarn and StaffDestack walk
 * destackIdx down the list and hand accepted pieces to Unload, which moves the units, hides the
 * piece and closes the gap. Hidden pieces keep their place in the list, so the index stays valid
 * during a walk. ResetStack destroys them once StackTotalRow has reached zero.
 */
#include "game/characters/MainPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/timing/Tween.h"
#include "game/characters/StackCounters.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/farm/Fruit.h"
#include "game/presentation/CustomVibration.h"

namespace {

// The body-less produce template of a kind, as the area manager lists them.
const std::string* NoBodyTemplate(FieldType kind) {
  // The result points into the context's own list, so use it at once and do not store it. Null
  // means no context, a kind beyond the list or an empty entry.
  AreaContext* ctx = AreaContext::Instance();
  const auto idx = static_cast<size_t>(kind);
  if (!ctx || idx >= ctx->FruitListNoBody.size() || ctx->FruitListNoBody[idx].empty())
    return nullptr;
  return &ctx->FruitListNoBody[idx];
}

}  // namespace

int* MainPlayer::RowOf(FieldType kind) {
  // Indexed by kind: every carried kind, 0 to 16.
  static constexpr std::array<int MainPlayer::*, 17> rows{
      &MainPlayer::LuaMiRow,   &MainPlayer::GiaRow,    &MainPlayer::BapCaiRow,
      &MainPlayer::BapRow,     &MainPlayer::NamRow,    &MainPlayer::OtRow,
      &MainPlayer::TrungGaRow, &MainPlayer::ThitGaRow, &MainPlayer::ThitHeoRow,
      &MainPlayer::SuaBoRow,   &MainPlayer::RongRow,   &MainPlayer::MucRow,
      &MainPlayer::TomRow,     &MainPlayer::CuaRow,    &MainPlayer::VatMiRow,
      &MainPlayer::PhoMaiRow,  &MainPlayer::BoRow};
  // The table order must match FieldType. A negative kind turns into a huge index here and fails
  // the size test like one that is too large.
  const auto i = static_cast<size_t>(kind);
  return i < rows.size() ? &(this->*rows[i]) : nullptr;
}

void MainPlayer::UpdateStack(FieldType seedType, bool needAnim) {
  int* rows = RowOf(seedType);
  const SavedValue<int32_t>* carried = Goods::Carried(seedType, isStaff);
  if (!rows || !carried) return;
  // Held in 64 bits so that rounding up cannot overflow. 45 units make (45 + 19) / 20 = 3 pieces;
  // zero or less makes none.
  const int64_t units = *carried;
  // The count itself may pass the capacity (a pack tops it up), but what it builds is bounded:
  // a damaged save of two billion units must not make a hundred million pieces.
  const int needed = static_cast<int>(
      std::min<int64_t>(units > 0 ? (units + AmountPerRow - 1) / AmountPerRow : 0, kMaxRowsOfKind));
  // Only adds; pieces go away through Unload and ResetStack. The row is counted even if LoadStack
  // could make no piece, otherwise this loop would not end.
  while (*rows < needed) {
    LoadStack(seedType, needAnim, 0.f);
    ++*rows;
    ++StackTotalRow;
  }
}

void MainPlayer::LoadStack(FieldType seedIdx, bool needAnim, float delay) {
  const std::string* path = NoBodyTemplate(seedIdx);
  nf::GameObject* anchor = stackParrent.Get();
  nf::GameObject* piece =
      path && anchor ? scene().Instantiate(*path, &anchor->transform()) : nullptr;
  if (!piece) {
    nf::Log::Write("MainPlayer: no stack piece for " + std::string(FieldTypeName(seedIdx)));
    return;
  }
  piece->SetActive(true);
  nf::Transform& t = piece->transform();
  // StackTotalRow does not include this piece yet: the first sits at 0.05 and the third at 0.05 +
  // 0.1 * 2 = 0.25. The caller must raise the count after this call, not before.
  t.SetLocalPosition(
      nf::Vec3(0, MaxY + StackSpace * static_cast<float>(StackTotalRow), kPieceDepth));
  t.SetLocalRotation(nf::Quat(1, 0, 0, 0));
  if (needAnim) {
    t.SetLocalScale(nf::Vec3(0.f));
    nf::Tween::Scale(*piece, nf::Vec3(kPieceScale), 0.3f)->SetDelay(delay);
  } else {
    t.SetLocalScale(nf::Vec3(kPieceScale));
  }
  StackList.push_back(piece->GetComponent<Fruit>());
}

void MainPlayer::CheckSendToBarn(float radius, FieldType nhaMayType) {
  const int top = static_cast<int>(StackList.size()) - 1;
  // Outside the zone: rewind to the top, and drop the leftovers once nothing is counted.
  const std::optional<Factory>& factory = Goods::Of(nhaMayType).factory;
  // Written as a negated test so that a NaN radius counts as outside, as an infinite one does.
  if (!(radius < (factory ? kFactoryZone : kBarnZone))) {
    destackIdx = top;
    // A full timer lets the first piece go as soon as he steps into the zone, without waiting 0.3
    // s.
    destackTiming = kDestackStep;
    if (StackTotalRow <= 0 && !StackList.empty()) ResetStack();
    return;
  }
  // One accepted piece per step.
  destackTiming += nf::Time::deltaTime();
  if (!(destackTiming > kDestackStep)) return;
  destackTiming = 0.f;
  // Past the bottom: start again from the top on the next frame.
  if (destackIdx < 0 || destackIdx > top) {
    // An empty column ends up here too, with top at -1, so the list is never read out of range
    // below.
    destackIdx = top;
    destackTiming = kDestackStep;
    HideMaxText();
    return;
  }
  // Match the piece with the destination.
  Fruit* piece = StackList[static_cast<size_t>(destackIdx)].Get();
  const bool visible = piece && piece->gameObject().activeSelf();
  const FieldType kind = piece ? piece->fruitType : FieldType::DefaultAll;
  // A factory's hopper takes its input only; the barn (DefaultAll, or any other kind) every piece.
  const bool accepted = visible && (!factory || kind == factory->input);
  // A full stock still uses up the step: Unload then changes nothing and the piece waits for a
  // later walk.
  if (accepted) {
    if (factory)
      DeStackNhaMay(*piece, *factory);
    else
      DeStack(*piece);
  }
  // A piece the destination does not take costs a frame, not a step.
  if (!accepted) destackTiming = kDestackStep;
  --destackIdx;
  HideMaxText();
}

void MainPlayer::Rewind(float timing) {
  destackIdx = static_cast<int>(StackList.size()) - 1;
  destackTiming = timing;
}

bool MainPlayer::StaffDestack(FieldType accept, const Factory* factory, int32_t capacity,
                              float step) {
  destackTiming += nf::Time::deltaTime();
  if (!(destackTiming > step)) return false;
  destackTiming = 0.f;
  // The end is reported one step after the bottom piece was handled. After a Rewind on an empty
  // column the first step that falls due reports it.
  if (destackIdx < 0) {
    if (StackTotalRow <= 0 && !StackList.empty()) ResetStack();
    HideMaxText();
    return true;
  }
  // The list may have become shorter since the last step. If it is empty the index becomes -1, and
  // the next step reports the end.
  destackIdx = std::min(destackIdx, static_cast<int>(StackList.size()) - 1);
  if (destackIdx < 0) return false;
  Fruit* piece = StackList[static_cast<size_t>(destackIdx)].Get();
  const bool visible = piece && piece->gameObject().activeSelf();
  const bool accepted = visible && (accept == FieldType::DefaultAll || piece->fruitType == accept);
  if (!accepted) {
    // As with the farmer, a piece that is not accepted costs a frame instead of a whole step.
    destackTiming = step;
  } else if (SavedValue<int32_t>* stock =
                 factory ? factory->hopper : Goods::Of(piece->fruitType).barn) {
    Unload(*piece, *stock, capacity);
  }
  --destackIdx;
  HideMaxText();
  return false;
}

void MainPlayer::DeStack(Fruit& stackObj) {
  // Wheat goes only to the noodle factory and milk only to the dairy factories.
  SavedValue<int32_t>* stock = Goods::Of(stackObj.fruitType).barn;
  if (stock) Unload(stackObj, *stock, StackCounters::BarnCapacity(mySceneType));
}

void MainPlayer::DeStackNhaMay(Fruit& stackObj, const Factory& factory) {
  Unload(stackObj, *factory.hopper, StackCounters::Capacity(*factory.hopperLevel));
}

void MainPlayer::Unload(Fruit& stackObj, SavedValue<int32_t>& stock, int32_t capacity) {
  const FieldType kind = stackObj.fruitType;
  SavedValue<int32_t>* carried = Goods::Carried(kind, isStaff);
  int* rows = RowOf(kind);
  const int32_t held = stock;
  // Leaves before anything is counted, so with a full stock the piece, its row and the units all
  // stay as they are.
  if (!carried || !rows || held >= capacity) return;
  --*rows;
  // A piece is 20 units, or what is left; the part that does not fit stays carried.
  const int32_t piece = std::min<int32_t>(*carried, AmountPerRow);
  // With 45 carried and 95 of 100 in stock, the piece holds 20 but only 5 move, leaving 40
  // carried. The piece is taken off even after such a partial move; the next UpdateStack adds one
  // back if the remaining units need it.
  const int32_t moved = std::min(piece, capacity - held);
  *carried = *carried - moved;
  stock = held + moved;
  --StackTotalRow;
  // Has to happen before UpdateStackPosition, which closes the gap by skipping inactive pieces.
  stackObj.gameObject().SetActive(false);
  DeStackAnim(kind, stackObj.transform().position());
  if (!isStaff) CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  UpdateStackPosition();
}

void MainPlayer::DeStackAnim(FieldType fruitIdx, nf::Vec3 p) {
  const std::string* path = NoBodyTemplate(fruitIdx);
  if (!path) return;
  // Needs no null check: a template was found, so the context exists.
  AreaContext* ctx = AreaContext::Instance();
  // A worker's goods fly only where someone sees them, and fewer of them.
  if (isStaff && ctx->sceneType != mySceneType) return;
  const int copies = isStaff ? nf::Random::Cosmetic().Range(1, 4) : 4;
  // The farmer's four copies start 0.1 s apart. The last lands at 0.3 + 0.3 = 0.6 s and the first
  // flies on at 0.3 + 0.4 = 0.7 s, so all lie on the ground for a moment. The worker's formula
  // keeps the same 0.1 s margin for fewer copies.
  const float secondLeg = isStaff ? 0.1f * static_cast<float>(copies) : 0.4f;
  const auto idx = static_cast<size_t>(fruitIdx);
  const nf::Handle<nf::GameObject> icon =
      idx < ctx->FruitListIcon.size() ? ctx->FruitListIcon[idx] : nf::Handle<nf::GameObject>();
  for (int j = 0; j < copies; ++j) {
    nf::GameObject* copy = scene().Instantiate(*path);
    if (!copy) return;
    copy->SetActive(true);
    copy->transform().SetPosition(nf::Vec3(p.x - 0.5f, p.y + 0.5f, p.z + 0.5f));
    const int r1 = nf::Random::Cosmetic().Range(0, 9);
    const int r2 = nf::Random::Cosmetic().Range(0, 9);
    const nf::Vec3 landing(p.x + 0.5f * static_cast<float>(r1) - 4.f, p.y + 0.5f,
                           p.z + 0.5f * static_cast<float>(r2));
    // The callbacks run later, when the copy may already be destroyed; a handle can tell, a plain
    // pointer could not.
    const nf::Handle<nf::GameObject> flying(copy);
    nf::Tween::Jump(*copy, landing, 1.f, 1, 0.3f)
        ->SetDelay(0.1f * static_cast<float>(j))
        ->OnComplete([flying, icon, secondLeg] {
          nf::GameObject* c = flying.Get();
          if (!c) return;
          // The icon's place is read when the hop ends, not at the start. Without an icon the copy
          // stays where it landed and is destroyed after the same time.
          const nf::Vec3 to = icon ? icon->transform().position() : c->transform().position();
          nf::Tween::Move(*c, to, 0.3f)->SetDelay(secondLeg)->OnComplete([flying] {
            if (nf::GameObject* gone = flying.Get()) gone->scene().Destroy(*gone);
          });
        });
  }
}

void MainPlayer::UpdateStackPosition() {
  nf::GameObject* anchor = stackParrent.Get();
  if (!anchor) return;
  int a = 0;
  for (const nf::Handle<Fruit>& handle : StackList) {
    Fruit* piece = handle.Get();
    if (!piece || !piece->gameObject().activeSelf()) continue;
    nf::Transform& t = piece->transform();
    t.SetParent(&anchor->transform(), false);
    // Only visible pieces advance the counter: with the second of three hidden, the third moves
    // down to 0.05 + 0.1 = 0.15.
    t.SetLocalPosition(nf::Vec3(0, MaxY + StackSpace * static_cast<float>(a++), kPieceDepth));
    t.SetLocalScale(nf::Vec3(kPieceScale));
  }
}

void MainPlayer::ResetStack() {
  for (const nf::Handle<Fruit>& handle : StackList)
    if (Fruit* piece = handle.Get()) scene().Destroy(piece->gameObject());
  StackList.clear();
  // Relies on Bo being the last carried kind. The saved counters are not touched, so the next
  // UpdateStack rebuilds whatever is still carried.
  for (int k = 0; k <= static_cast<int>(FieldType::Bo); ++k)
    if (int* rows = RowOf(static_cast<FieldType>(k))) *rows = 0;
  StackTotalRow = 0;
  MaxY = 0.05f;
}

void MainPlayer::HideMaxText() {
  if (maxText) maxText->SetActive(false);
}
