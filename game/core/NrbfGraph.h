#pragma once
// The objects of one MS-NRBF stream as read: classes with their member values, strings and
// arrays. Objects written inline (structs, enumeration values) are held by their position;
// references go by object id.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/NrbfFormat.h"

struct NrbfValue {
  enum class Kind : uint8_t { Null, Primitive, Object, Reference };
  Kind kind = Kind::Null;
  NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;
  int64_t integer = 0;  // integral primitives (bit pattern for UInt64), and Boolean
  double real = 0;      // Single and Double
  std::string text;     // Char and Decimal
  size_t object = 0;    // Object: index into NrbfGraph::objects
  int32_t idRef = 0;    // Reference
};

struct NrbfObject {
  enum class Kind : uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::string name;     // Class: the type name as written
  std::string library;  // Class: empty for system classes
  std::vector<std::string> memberNames;
  std::vector<NrbfValue> values;  // Class: one per member; Array: the elements
  std::string text;               // String

  // The value of the named member, or nullptr.
  const NrbfValue* Member(std::string_view memberName) const;
};

struct NrbfGraph {
  int32_t rootId = 0;
  std::vector<NrbfObject> objects;
  std::map<int32_t, size_t> byId;  // object id -> index of the last object written with it

  const NrbfObject* Root() const { return Find(rootId); }
  const NrbfObject* Find(int32_t id) const;
  // The object a value stands for (inline or referenced), or nullptr (null, primitive, dangling).
  const NrbfObject* Resolve(const NrbfValue& value) const;
};
