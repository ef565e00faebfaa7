/*
 * Answers lookups in a graph that has been read, by member name or object id, with nullptr when
 * nothing matches; the pointers lead into its vectors and last only until those change.
 */
#include "game/core/NrbfGraph.h"

const NrbfValue* NrbfObject::Member(std::string_view memberName) const {
  // The first of two equal names wins; a name without a value is not found.
  for (size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
    if (memberNames[i] == memberName) return &values[i];
  return nullptr;
}

const NrbfObject* NrbfGraph::Find(int32_t id) const {
  const auto it = byId.find(id);
  return it == byId.end() ? nullptr : &objects[it->second];
}

const NrbfObject* NrbfGraph::Resolve(const NrbfValue& value) const {
  switch (value.kind) {
    case NrbfValue::Kind::Object:
      return value.object < objects.size() ? &objects[value.object] : nullptr;
    case NrbfValue::Kind::Reference:
      return Find(value.idRef);
    case NrbfValue::Kind::Null:
    case NrbfValue::Kind::Primitive:
      break;
  }
  return nullptr;
}
