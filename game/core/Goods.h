#pragma once
// The goods table: one row per kind, indexed by FieldType. A row tells where the good comes from,
// the saved counters it passes through on its way to the bowl (carried by the farmer, carried by
// the area's staff, in the barn, at a factory, in the store street), its part in a stall's bill,
// the templates and looks made of it, and its name. Code that treats goods alike reads the row
// instead of switching on the kind:
//   if (SavedValue<int32_t>* barn = Goods::Of(kind).barn) *barn += moved;
// A counter a good does not have is nullptr: wheat and milk have no barn or store count (they go
// to the factories), the toppings only ever live in the bar.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/core/FieldType.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"
#include "game/core/Texts.h"

// What a kind is, as the kinds' number ranges say it.
enum class GoodGroup : int32_t { Crop, Ranch, Sea, Product, Topping, Marker };

// The portions of a stall's bill, in the order a bill takes them; each group has its own portion
// size, rolled when the bill reaches it.
enum class BillGroup : int32_t { None, Noodles, Vegetables, Ranch, Dairy, Sea };

// The factory that makes a product: the input its hopper takes and the pile it fills.
struct Factory {
  FieldType input;
  SavedValue<int32_t>* hopper;
  SavedValue<int32_t>* hopperLevel;
  SavedValue<int32_t>* pile;
  SavedValue<int32_t>* pileLevel;
};

// The models a producing kind shows on its plot and in the hand (scene asset names), tinted
// (0xFFFFFF: untinted). Crops have a young look and grow; the others appear ripe.
struct GoodLook {
  std::string_view young{};
  std::string_view ripe{};
  std::string_view produce{};
  uint32_t tint = 0xFFFFFF;
};

struct Good {
  FieldType kind;
  GoodGroup group;
  // The area whose barn and farmer handle it; none for the marker.
  std::optional<SceneType> area{};
  // Units one harvested land adds to the carried counter; 0 for kinds not grown on lands.
  int32_t yield = 0;
  // The pen's depth: an animal's plot and ground are stretched to (3, 1, depth).
  float penDepth = 0.f;

  SavedValue<int32_t>* carried = nullptr;
  SavedValue<int32_t>* carriedStaff = nullptr;
  SavedValue<int32_t>* barn = nullptr;
  SavedValue<int32_t>* store = nullptr;
  // Products only: the factory that makes them.
  std::optional<Factory> factory{};

  BillGroup bill = BillGroup::None;
  // Added to G + S when the bill takes its portion; none for the noodles, which the bowl's own
  // price pays for.
  std::optional<int32_t> billPrice{};

  // Templates by resource path; empty where the kind has none.
  std::string_view seedTemplate{};
  std::string_view produceTemplate{};
  std::string_view pieceTemplate{};
  std::string_view animalTemplate{};
  GoodLook look{};
  // The colour of its icon on the store's stock panel.
  uint32_t iconColor = 0xFFFFFF;

  const LocalText& name;

  // Kinds 6 to 13 ripen by themselves shortly after seeding; crops wait for water.
  bool RipensBySelf() const { return group == GoodGroup::Ranch || group == GoodGroup::Sea; }
};

struct Goods {
  static constexpr size_t kKinds = 22;
  // The row of a kind; an unknown kind reads as the marker row, which holds nothing.
  static const Good& Of(FieldType kind);
  // Every row, in FieldType order.
  static std::span<const Good, kKinds> All();
  // Units of a kind carried by the farmer or, for `isStaff`, by the staff; nullptr when nobody
  // carries it.
  static SavedValue<int32_t>* Carried(FieldType kind, bool isStaff = false);
};
