#pragma once
// The carried goods made visible: a column of pieces on the farmer's back, one per 20 units (or
// part of 20) of each kind, unloaded piece by piece into the barn or a factory hopper while the
// farmer stands in a drop zone. The goods themselves are the saved carried counters. A hired
// worker carries the same column over the staff's counters, unloaded by its own errand walk.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"

class Fruit;
struct Factory;

class MainPlayer : public nf::Behaviour {
 public:
  static constexpr float kBarnZone = 6.f;
  static constexpr float kFactoryZone = 4.f;
  static constexpr float kDestackStep = 0.3f;
  static constexpr float kPieceScale = 0.2f;
  static constexpr float kPieceDepth = -0.12f;

  SceneType mySceneType = SceneType::Farm;
  // A worker's column: the staff's counters, no vibration, and its fly-away only while its area
  // is on screen.
  bool isStaff = false;
  nf::Handle<nf::GameObject> stackParrent;
  nf::Handle<nf::GameObject> maxText;
  int StackTotalRow = 0;
  float StackSpace = 0.1f;
  int AmountPerRow = 20;
  // The most pieces of one kind the stack shows: the largest load (230 units at the top carry
  // level, plus one factory pack past it) fills 15.
  static constexpr int kMaxRowsOfKind = 16;
  float MaxY = 0.05f;
  int VatMiRow = 0, LuaMiRow = 0, GiaRow = 0, BapCaiRow = 0, BapRow = 0, NamRow = 0, OtRow = 0,
      TrungGaRow = 0, ThitGaRow = 0, ThitHeoRow = 0, SuaBoRow = 0, BoRow = 0, PhoMaiRow = 0,
      RongRow = 0, MucRow = 0, TomRow = 0, CuaRow = 0;
  // Bottom first; unloaded pieces stay here, hidden, until the column is reset.
  std::vector<nf::Handle<Fruit>> StackList;
  int destackIdx = -1;
  float destackTiming = kDestackStep;

  // Adds pieces until the kind's column covers its carried counter.
  void UpdateStack(FieldType seedType, bool needAnim);
  // One frame of unloading at `radius` from the centre of the drop zone of `nhaMayType`
  // (DefaultAll the barn, VatMi / Bo / PhoMai a factory's hopper).
  void CheckSendToBarn(float radius, FieldType nhaMayType);

  // A worker's walk down the column starts again from the top, `timing` into its step.
  void Rewind(float timing);
  // One frame of a worker's walk down the column, one piece every `step` seconds: a visible
  // piece of `accept` (any kind for DefaultAll) goes into `factory`'s hopper, or without one
  // into its barn stock, up to `capacity`. True once the walk has passed the bottom.
  bool StaffDestack(FieldType accept, const Factory* factory, int32_t capacity, float step);

  // The kind's piece count; nullptr for kinds nobody carries.
  int* RowOf(FieldType kind);

 private:
  void LoadStack(FieldType seedIdx, bool needAnim, float delay);
  void ResetStack();
  void DeStack(Fruit& stackObj);
  // Wheat to the noodle factory, milk to the butter or the cheese factory.
  void DeStackNhaMay(Fruit& stackObj, const Factory& factory);
  // Moves one piece's worth into `stock`, up to `capacity`; what does not fit stays carried.
  void Unload(Fruit& stackObj, SavedValue<int32_t>& stock, int32_t capacity);
  void DeStackAnim(FieldType fruitIdx, nf::Vec3 stackObjPos);
  void UpdateStackPosition();
  void HideMaxText();
};
