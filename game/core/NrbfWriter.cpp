/*
 * Writes the records of a .NET binary serialisation stream one after another into a byte buffer.
 * The caller keeps the order: the header first, a library before the classes that name it, each
 * class or array head followed at once by its values, and the end mark last. The calls do not
 * check this; NrbfReader refuses a stream whose libraries or class descriptions come too late.
 */
#include "game/core/NrbfWriter.h"

void NrbfWriter::Header(int32_t rootId) {
  Record(NrbfRecordType::SerializedStreamHeader);
  WriteInt32(rootId);
  WriteInt32(-1);  // header id
  WriteInt32(1);   // major version
  WriteInt32(0);   // minor version
}

void NrbfWriter::Library(int32_t libraryId, std::string_view name) {
  Record(NrbfRecordType::BinaryLibrary);
  WriteInt32(libraryId);
  LengthPrefixedString(name);
}

// Writes the description only. The member values must follow in the order of the members,
// primitives as bare bytes and the others as records.
void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                          std::span<const Member> members, int32_t libraryId) {
  Record(NrbfRecordType::ClassWithMembersAndTypes);
  ClassInfo(objectId, name, members);
  WriteInt32(libraryId);
}

// Has no library id; on reading, the object's library stays empty.
void NrbfWriter::SystemClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                                std::span<const Member> members) {
  Record(NrbfRecordType::SystemClassWithMembersAndTypes);
  ClassInfo(objectId, name, members);
}

// The metadata id is the object id of an earlier class record whose names and types are reused, so
// only the values follow.
void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
  Record(NrbfRecordType::ClassWithId);
  WriteInt32(objectId);
  WriteInt32(metadataId);
}

void NrbfWriter::ObjectString(int32_t objectId, std::string_view value) {
  Record(NrbfRecordType::BinaryObjectString);
  WriteInt32(objectId);
  LengthPrefixedString(value);
}

void NrbfWriter::Reference(int32_t idRef) {
  Record(NrbfRecordType::MemberReference);
  WriteInt32(idRef);
}

// A Single array has no lower bounds, so the element type comes right after the length; the caller
// then writes the elements.
void NrbfWriter::SystemClassArray(int32_t objectId, int32_t length, std::string_view elementClass) {
  Record(NrbfRecordType::BinaryArray);
  WriteInt32(objectId);
  Byte(static_cast<uint8_t>(NrbfArrayType::Single));
  WriteInt32(1);  // rank
  WriteInt32(length);
  Byte(static_cast<uint8_t>(NrbfBinaryType::SystemClass));
  LengthPrefixedString(elementClass);
}

// Complete in one call: the elements are bare Int32 values without record types.
void NrbfWriter::ArraySinglePrimitive(int32_t objectId, std::span<const int32_t> values) {
  Record(NrbfRecordType::ArraySinglePrimitive);
  WriteInt32(objectId);
  WriteInt32(static_cast<int32_t>(values.size()));
  Byte(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
  for (int32_t v : values) WriteInt32(v);
}

// Only the head: records filling the given number of elements must follow, such as ObjectString or
// Reference.
void NrbfWriter::ArraySingleString(int32_t objectId, int32_t length) {
  Record(NrbfRecordType::ArraySingleString);
  WriteInt32(objectId);
  WriteInt32(length);
}

void NrbfWriter::MessageEnd() { Record(NrbfRecordType::MessageEnd); }

void NrbfWriter::WriteInt32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  // Low byte first, as ReadFixed expects: -2 becomes FE FF FF FF.
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
}

void NrbfWriter::LengthPrefixedString(std::string_view s) {
  // The length in UTF-8 bytes, seven bits per byte, low bits first.
  auto length = static_cast<uint32_t>(s.size());
  // The body runs at least once, so an empty string still gets its length byte 0. A length of 150
  // gives 0x16 with the continuation bit, 0x96, and then 0x01.
  do {
    uint8_t b = length & 0x7F;
    length >>= 7;
    if (length) b |= 0x80;
    Byte(b);
  } while (length);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

// Names, type bytes and type details go out in three separate passes, because the format groups
// them so; merging the loops would break ReadMemberTypes.
void NrbfWriter::ClassInfo(int32_t objectId, std::string_view name,
                           std::span<const Member> members) {
  WriteInt32(objectId);
  LengthPrefixedString(name);
  WriteInt32(static_cast<int32_t>(members.size()));
  for (const Member& m : members) LengthPrefixedString(m.name);
  for (const Member& m : members) Byte(static_cast<uint8_t>(m.type));
  for (const Member& m : members) {
    switch (m.type) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        Byte(static_cast<uint8_t>(m.primitive));
        break;
      case NrbfBinaryType::SystemClass:
        LengthPrefixedString(m.className);
        break;
      case NrbfBinaryType::Class:
        LengthPrefixedString(m.className);
        WriteInt32(m.libraryId);
        break;
      case NrbfBinaryType::String:
      case NrbfBinaryType::Object:
      case NrbfBinaryType::ObjectArray:
      case NrbfBinaryType::StringArray:
        break;
    }
  }
}
