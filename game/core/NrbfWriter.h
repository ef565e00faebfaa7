#pragma once
// Writes MS-NRBF records, one call per record, into a byte buffer. Member values of primitive
// members follow their class record as plain Int32 values (WriteInt32).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/NrbfFormat.h"

class NrbfWriter {
 public:
  // How a member is declared in a class record's member type information.
  struct Member {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string_view className = {};                         // SystemClass and Class
    int32_t libraryId = 0;                                   // Class
  };

  void Header(int32_t rootId);
  void Library(int32_t libraryId, std::string_view name);
  void ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                std::span<const Member> members, int32_t libraryId);
  void SystemClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                      std::span<const Member> members);
  void ClassWithId(int32_t objectId, int32_t metadataId);
  void ObjectString(int32_t objectId, std::string_view value);
  void Reference(int32_t idRef);
  // A one-dimensional array of SystemClass elements (arrays of structs such as key/value pairs).
  void SystemClassArray(int32_t objectId, int32_t length, std::string_view elementClass);
  void ArraySinglePrimitive(int32_t objectId, std::span<const int32_t> values);
  void ArraySingleString(int32_t objectId, int32_t length);
  void MessageEnd();

  void WriteInt32(int32_t v);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void Byte(uint8_t v) { bytes_.push_back(v); }
  void Record(NrbfRecordType type) { Byte(static_cast<uint8_t>(type)); }
  void LengthPrefixedString(std::string_view s);
  void ClassInfo(int32_t objectId, std::string_view name, std::span<const Member> members);

  std::vector<uint8_t> bytes_;
};
