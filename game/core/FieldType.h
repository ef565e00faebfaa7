#pragma once
// The kind of every good; also the index of every per-kind table and part of saved keys.
#include <array>
#include <cstdint>
#include <string_view>

enum class FieldType : int32_t {
  LuaMi = 0,
  Gia = 1,
  BapCai = 2,
  Bap = 3,
  Nam = 4,
  Ot = 5,
  TrungGa = 6,
  ThitGa = 7,
  ThitHeo = 8,
  SuaBo = 9,
  Rong = 10,
  Muc = 11,
  Tom = 12,
  Cua = 13,
  VatMi = 14,
  PhoMai = 15,
  Bo = 16,
  Hiem_Naruto = 17,
  Hiem_Mang = 18,
  Hiem_Rauxanh = 19,
  Hiem_ThitviMiso = 20,
  DefaultAll = 21,
};

// The enumeration's own name, as the field keys ("LuaMi_0") spell it; empty when out of range.
constexpr std::string_view FieldTypeName(FieldType type) {
  constexpr std::array<std::string_view, 22> names = {
      "LuaMi",     "Gia",          "BapCai",          "Bap",       "Nam",  "Ot",
      "TrungGa",   "ThitGa",       "ThitHeo",         "SuaBo",     "Rong", "Muc",
      "Tom",       "Cua",          "VatMi",           "PhoMai",    "Bo",   "Hiem_Naruto",
      "Hiem_Mang", "Hiem_Rauxanh", "Hiem_ThitviMiso", "DefaultAll"};
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(i)]
                                                          : std::string_view{};
}
