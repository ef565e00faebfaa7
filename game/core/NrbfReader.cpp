/*
 * Turns the bytes of a .NET binary serialisation stream into a graph of objects, in one pass from
 * front to back. ReadStream checks the header and takes top-level records up to the end mark;
 * ReadValue chooses the reader for a record by its type byte, and ReadClass and ReadArray call
 * back into it for nested values. All steps share the position, the budget, the first error and
 * the tables of libraries and class descriptions, which later records refer to by id. When a
 * reading step returns false, Fail has already noted why, and callers pass the false straight up.
 */
#include "game/core/NrbfReader.h"

#include <cstring>

namespace {

// Classes and arrays recurse through ReadValue, so this bounds the call stack. A top-level record
// has depth 0, and depth 64 is still read.
constexpr int MaxDepth = 64;
constexpr int32_t MaxRank = 32;

// 4 is not in NrbfPrimitiveType; 17 (Null) and 18 (String) are, but ReadPrimitive has no bare form
// to read for them.
bool IsValidPrimitive(uint8_t v) { return (v >= 1 && v <= 16 && v != 4); }

}  // namespace

// The graph is handed out only after the whole stream was read, so a caller gets no half-filled
// one. On success the error text is left as it was.
std::optional<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> bytes, std::string& error) {
  NrbfReader reader(bytes);
  if (!reader.ReadStream()) {
    error = reader.error_.empty() ? "malformed stream" : reader.error_;
    return std::nullopt;
  }
  return std::move(reader.graph_);
}

bool NrbfReader::ReadStream() {
  uint8_t type = 0;
  int32_t headerId = 0, major = 0, minor = 0;
  // On empty input ReadByte has already noted its own error, and Fail keeps the first: the caller
  // sees "truncated stream at byte 0".
  if (!ReadByte(type) || type != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
    return Fail("no stream header");
  if (!ReadInt32(graph_.rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor))
    return false;
  if (major != 1 || minor != 0) return Fail("unknown format version");
  while (true) {
    if (Remaining() == 0) return Fail("no end-of-message record");
    // The type byte is only peeked at, since ReadValue must read it itself. Libraries are taken
    // here too, because one may stand right before the end mark: ReadValue would look past it for
    // a value and refuse the end mark.
    const auto next = static_cast<NrbfRecordType>(bytes_[pos_]);
    if (next == NrbfRecordType::MessageEnd) {
      ++pos_;
      break;
    }
    if (next == NrbfRecordType::BinaryLibrary) {
      ++pos_;
      if (!ReadLibrary()) return false;
      continue;
    }
    NrbfValue value;
    if (!ReadSingleValue(value, 0)) return false;
    if (value.kind != NrbfValue::Kind::Object) return Fail("a value record outside any object");
  }
  // The root may be written after other objects, so its id can be checked only once everything is
  // read.
  if (!graph_.Root()) return Fail("root object missing");
  return true;
}

bool NrbfReader::ReadLibrary() {
  int32_t id = 0;
  std::string name;
  if (!ReadInt32(id) || !ReadString(name)) return false;
  libraries_[id] = std::move(name);
  return true;
}

// Reads on until a record stands for a value: a library on the way is stored and passed over, so
// it may stand directly before the class that names it. The depth is checked before any byte is
// taken.
bool NrbfReader::ReadValue(NrbfValue& out, int32_t& slots, int depth) {
  if (depth > MaxDepth) return Fail("objects nested too deeply");
  slots = 1;
  while (true) {
    uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    const auto type = static_cast<NrbfRecordType>(byte);
    switch (type) {
      case NrbfRecordType::BinaryLibrary:
        if (!ReadLibrary()) return false;
        continue;
      case NrbfRecordType::ClassWithId:
      case NrbfRecordType::SystemClassWithMembers:
      case NrbfRecordType::ClassWithMembers:
      case NrbfRecordType::SystemClassWithMembersAndTypes:
      case NrbfRecordType::ClassWithMembersAndTypes:
        return ReadClass(type, out, depth);
      case NrbfRecordType::BinaryObjectString: {
        int32_t id = 0;
        NrbfObject s;
        s.kind = NrbfObject::Kind::String;
        if (!ReadInt32(id) || !ReadString(s.text)) return false;
        out = AddObject(std::move(s), id);
        return true;
      }
      case NrbfRecordType::BinaryArray:
      case NrbfRecordType::ArraySinglePrimitive:
      case NrbfRecordType::ArraySingleObject:
      case NrbfRecordType::ArraySingleString:
        return ReadArray(type, out, depth);
      case NrbfRecordType::MemberPrimitiveTyped: {
        NrbfPrimitiveType primitive{};
        return ReadPrimitiveType(primitive) && ReadPrimitive(primitive, out);
      }
      // Kept as an id, since the object may come later in the stream; NrbfGraph::Resolve looks it
      // up afterwards.
      case NrbfRecordType::MemberReference:
        out = {};
        out.kind = NrbfValue::Kind::Reference;
        return ReadInt32(out.idRef);
      case NrbfRecordType::ObjectNull:
        out = {};
        return true;
      // One record stands for a run of nulls. A count of 0 is passed on as 0 slots, which both
      // ReadSingleValue and ReadElements refuse.
      case NrbfRecordType::ObjectNullMultiple256: {
        uint8_t count = 0;
        if (!ReadByte(count)) return false;
        out = {};
        slots = count;
        return true;
      }
      case NrbfRecordType::ObjectNullMultiple:
        out = {};
        return ReadCount(slots);
      default:
        return Fail("unexpected record type " + std::to_string(byte));
    }
  }
}

// For places that hold exactly one value, such as a class member: a null run of 1 passes, runs of
// 0 or 3 fail.
bool NrbfReader::ReadSingleValue(NrbfValue& out, int depth) {
  int32_t slots = 0;
  if (!ReadValue(out, slots, depth)) return false;
  return slots == 1 || Fail("several nulls in the place of one value");
}

// A class record either brings its own description (name, members, types) or, as ClassWithId,
// borrows that of an earlier record by that record's object id. Both ways then read the member
// values in the order of the description.
bool NrbfReader::ReadClass(NrbfRecordType type, NrbfValue& out, int depth) {
  int32_t objectId = 0;
  std::shared_ptr<const ClassMeta> meta;
  if (type == NrbfRecordType::ClassWithId) {
    int32_t metadataId = 0;
    if (!ReadInt32(objectId) || !ReadInt32(metadataId)) return false;
    const auto it = metas_.find(metadataId);
    if (it == metas_.end()) return Fail("class record refers to unknown metadata");
    meta = it->second;
  } else {
    auto fresh = std::make_shared<ClassMeta>();
    int32_t count = 0;
    // Each member name takes at least its length byte, so a count above the bytes left cannot be
    // met and is refused before the vectors are sized by it.
    if (!ReadInt32(objectId) || !ReadString(fresh->name) || !ReadCount(count) || !Spend(count))
      return false;
    fresh->names.resize(static_cast<size_t>(count));
    for (std::string& name : fresh->names)
      if (!ReadString(name)) return false;
    fresh->types.resize(fresh->names.size());  // untyped records: every member is a record
    const bool typed = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                       type == NrbfRecordType::ClassWithMembersAndTypes;
    if (typed && !ReadMemberTypes(*fresh)) return false;
    if (type == NrbfRecordType::ClassWithMembers ||
        type == NrbfRecordType::ClassWithMembersAndTypes) {
      int32_t libraryId = 0;
      if (!ReadInt32(libraryId)) return false;
      const auto lib = libraries_.find(libraryId);
      if (lib == libraries_.end()) return Fail("class record names an unknown library");
      fresh->library = lib->second;
    }
    meta = fresh;
    // Stored before the member values are read, because a member may be of this same class and
    // refer back here with ClassWithId. The local shared pointer keeps the description alive even
    // if a nested record with the same id replaces the entry.
    metas_[objectId] = meta;
  }
  NrbfObject object;
  object.name = meta->name;
  object.library = meta->library;
  object.memberNames = meta->names;
  object.values.resize(meta->types.size());
  // A primitive member is bare bytes without a record type, so only the description tells how to
  // read it; every other member starts with a record of its own.
  for (size_t i = 0; i < meta->types.size(); ++i) {
    const bool ok = meta->types[i].type == NrbfBinaryType::Primitive
                        ? ReadPrimitive(meta->types[i].primitive, object.values[i])
                        : ReadSingleValue(object.values[i], depth + 1);
    if (!ok) return false;
  }
  // Added after its members, so inline objects get lower indexes than the object that holds them.
  out = AddObject(std::move(object), objectId);
  return true;
}

// The stream lists all type bytes first and only then the details of each, hence two loops. For an
// Int32, a String and a Class member: 0, 1, 4, then 8 for the Int32, nothing for the String, and a
// name and library id for the Class.
bool NrbfReader::ReadMemberTypes(ClassMeta& meta) {
  for (MemberType& member : meta.types) {
    uint8_t b = 0;
    if (!ReadByte(b)) return false;
    if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
      return Fail("unknown member type");
    member.type = static_cast<NrbfBinaryType>(b);
  }
  for (MemberType& member : meta.types)
    if (!ReadAdditionalInfo(member)) return false;
  return true;
}

// Class names and library ids are read only to move past them: the records of the values carry
// their own. The primitive type is kept, as ReadPrimitive needs it.
bool NrbfReader::ReadAdditionalInfo(MemberType& member) {
  std::string className;
  int32_t libraryId = 0;
  switch (member.type) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      return ReadPrimitiveType(member.primitive);
    case NrbfBinaryType::SystemClass:
      return ReadString(className);
    case NrbfBinaryType::Class:
      return ReadString(className) && ReadInt32(libraryId);
    case NrbfBinaryType::String:
    case NrbfBinaryType::Object:
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
      break;
  }
  return true;
}

bool NrbfReader::ReadArray(NrbfRecordType type, NrbfValue& out, int depth) {
  int32_t objectId = 0;
  int32_t length = 0;
  MemberType element;
  if (!ReadInt32(objectId)) return false;
  switch (type) {
    case NrbfRecordType::ArraySinglePrimitive:
      element.type = NrbfBinaryType::Primitive;
      if (!ReadInt32(length) || !ReadPrimitiveType(element.primitive)) return false;
      break;
    // The element type stays at its default, Object, so ReadElements expects a record for each
    // element.
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
      if (!ReadInt32(length)) return false;
      break;
    default: {  // BinaryArray
      uint8_t arrayType = 0;
      int32_t rank = 0;
      if (!ReadByte(arrayType) || !ReadInt32(rank)) return false;
      if (arrayType > static_cast<uint8_t>(NrbfArrayType::RectangularOffset))
        return Fail("unknown array type");
      if (rank < 1 || rank > MaxRank) return Fail("bad array rank");
      // Dimensions are flattened into one list: 3 by 4 gives 12 elements, and the shape is not
      // kept. Checking against the budget after each factor keeps the product small enough that
      // the next one cannot overflow 64 bits, and that the cast to int32_t below loses nothing.
      int64_t total = 1;
      for (int32_t i = 0; i < rank; ++i) {
        int32_t dim = 0;
        if (!ReadInt32(dim)) return false;
        if (dim < 0) return Fail("negative array length");
        total *= dim;
        if (total > budget_) return Fail("array too large");
      }
      // The three offset kinds carry one lower bound per dimension; these are read to reach the
      // element type and then dropped.
      if (arrayType >= static_cast<uint8_t>(NrbfArrayType::SingleOffset))
        for (int32_t i = 0; i < rank; ++i) {
          int32_t lowerBound = 0;
          if (!ReadInt32(lowerBound)) return false;
        }
      uint8_t b = 0;
      if (!ReadByte(b)) return false;
      if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
        return Fail("unknown element type");
      element.type = static_cast<NrbfBinaryType>(b);
      if (!ReadAdditionalInfo(element)) return false;
      length = static_cast<int32_t>(total);
    }
  }
  if (length < 0) return Fail("negative array length");
  NrbfObject array;
  array.kind = NrbfObject::Kind::Array;
  if (!ReadElements(array, length, element, depth)) return false;
  out = AddObject(std::move(array), objectId);
  return true;
}

bool NrbfReader::ReadElements(NrbfObject& array, int32_t length, const MemberType& element,
                              int depth) {
  // Paid before any element is stored, so an excessive length ends the read before memory is taken
  // for it.
  if (!Spend(length)) return false;
  if (element.type == NrbfBinaryType::Primitive) {
    // Every primitive takes at least one byte, so the length is bounded by the input.
    if (static_cast<size_t>(length) > Remaining()) return Fail("array longer than the input");
    array.values.resize(static_cast<size_t>(length));
    for (NrbfValue& v : array.values)
      if (!ReadPrimitive(element.primitive, v)) return false;
    return true;
  }
  while (array.values.size() < static_cast<size_t>(length)) {
    NrbfValue v;
    int32_t slots = 0;
    if (!ReadValue(v, slots, depth + 1)) return false;
    // Refusing 0 slots also keeps the resize below from shrinking the list. With length 5 and 2
    // elements read, a run of 3 fits: the resize adds 2 nulls and the push the third.
    if (slots < 1 || static_cast<size_t>(slots) > length - array.values.size())
      return Fail("null run does not fit the array");
    array.values.resize(array.values.size() + static_cast<size_t>(slots) - 1);
    array.values.push_back(std::move(v));
  }
  return true;
}

bool NrbfReader::ReadPrimitive(NrbfPrimitiveType type, NrbfValue& out) {
  out = {};
  out.kind = NrbfValue::Kind::Primitive;
  out.primitive = type;
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
      return ReadFixed(1, out.integer, false);
    case NrbfPrimitiveType::SByte:
      return ReadFixed(1, out.integer, true);
    case NrbfPrimitiveType::Int16:
      return ReadFixed(2, out.integer, true);
    case NrbfPrimitiveType::UInt16:
      return ReadFixed(2, out.integer, false);
    case NrbfPrimitiveType::Int32:
      return ReadFixed(4, out.integer, true);
    case NrbfPrimitiveType::UInt32:
      return ReadFixed(4, out.integer, false);
    // At 8 bytes there is nothing to sign-extend, so UInt64 keeps its bit pattern; TimeSpan and
    // DateTime stay raw 64-bit values.
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
      return ReadFixed(8, out.integer, true);
    case NrbfPrimitiveType::Single: {
      int64_t bits = 0;
      if (!ReadFixed(4, bits, false)) return false;
      const auto u = static_cast<uint32_t>(bits);
      float f = 0;
      std::memcpy(&f, &u, sizeof f);
      out.real = f;
      return true;
    }
    case NrbfPrimitiveType::Double: {
      int64_t bits = 0;
      if (!ReadFixed(8, bits, false)) return false;
      std::memcpy(&out.real, &bits, sizeof out.real);
      return true;
    }
    case NrbfPrimitiveType::Char: {
      // One UTF-8 encoded character: the lead byte gives its length.
      uint8_t lead = 0;
      if (!ReadByte(lead)) return false;
      // 0xC3 >> 5 is 6, so one byte follows; 0xE2 >> 4 is 14, so two do. A byte such as 0x80,
      // which cannot begin a character, falls through to 4 and is refused.
      const size_t extra = lead < 0x80         ? 0
                           : (lead >> 5) == 6  ? 1
                           : (lead >> 4) == 14 ? 2
                           : (lead >> 3) == 30 ? 3
                                               : 4;
      if (extra > 3) return Fail("bad character");
      if (extra > Remaining()) return Fail("truncated stream");
      out.text.assign(1, static_cast<char>(lead));
      out.text.append(reinterpret_cast<const char*>(bytes_.data() + pos_), extra);
      pos_ += extra;
      return true;
    }
    case NrbfPrimitiveType::Decimal:
      return ReadString(out.text);
    case NrbfPrimitiveType::Null:
    case NrbfPrimitiveType::String:
      break;
  }
  return Fail("bad primitive type");
}

bool NrbfReader::ReadPrimitiveType(NrbfPrimitiveType& type) {
  uint8_t b = 0;
  if (!ReadByte(b)) return false;
  if (!IsValidPrimitive(b)) return Fail("bad primitive type");
  type = static_cast<NrbfPrimitiveType>(b);
  return true;
}

// With a repeated id the later object takes over the id; the earlier one stays in the list,
// reachable by the index in its value.
NrbfValue NrbfReader::AddObject(NrbfObject object, int32_t id) {
  NrbfValue v;
  v.kind = NrbfValue::Kind::Object;
  v.object = graph_.objects.size();
  graph_.objects.push_back(std::move(object));
  graph_.byId[id] = v.object;
  return v;
}

bool NrbfReader::ReadByte(uint8_t& v) {
  if (Remaining() < 1) return Fail("truncated stream");
  v = bytes_[pos_++];
  return true;
}

bool NrbfReader::ReadInt32(int32_t& v) {
  int64_t wide = 0;
  if (!ReadFixed(4, wide, true)) return false;
  v = static_cast<int32_t>(wide);
  return true;
}

bool NrbfReader::ReadCount(int32_t& v) {
  if (!ReadInt32(v)) return false;
  if (v < 0 || static_cast<size_t>(v) > Remaining()) return Fail("bad count");
  return true;
}

bool NrbfReader::ReadFixed(size_t size, int64_t& v, bool isSigned) {
  if (Remaining() < size) return Fail("truncated stream");
  uint64_t u = 0;
  for (size_t i = 0; i < size; ++i) u |= uint64_t{bytes_[pos_ + i]} << (8 * i);
  pos_ += size;
  // Fills the upper bits from the sign bit: the Int16 bytes FE FF give 0xFFFE, bit 15 is set, and
  // the result is -2. The size check avoids a shift by 64, which is undefined.
  if (isSigned && size < 8 && (u >> (8 * size - 1)) != 0) u |= ~uint64_t{0} << (8 * size);
  v = static_cast<int64_t>(u);
  return true;
}

bool NrbfReader::ReadString(std::string& s) {
  // Seven bits of the length per byte, low first; at most five bytes for 2^31 - 1.
  uint32_t length = 0;
  for (int i = 0;; ++i) {
    uint8_t b = 0;
    if (!ReadByte(b)) return false;
    // Four bytes hold 28 bits, so the fifth may add only 3. The limit also rules out its
    // continuation bit, so the loop ends here at the latest.
    if (i == 4 && b > 0x07) return Fail("bad string length");
    // The bytes 96 01 give 0x16 + (1 << 7) = 22 + 128 = 150.
    length |= uint32_t{b & 0x7Fu} << (7 * i);
    if (!(b & 0x80)) break;
  }
  if (length > Remaining()) return Fail("string longer than the input");
  s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  pos_ += length;
  return true;
}

// The budget is shared by the whole stream, so many small arrays use it up just as one large array
// does.
bool NrbfReader::Spend(int64_t slots) {
  budget_ -= slots;
  return budget_ >= 0 || Fail("too many members and elements");
}

// Always returns false, so a caller can fail and return in one statement. Only the first message
// is kept, with the position reached by then, which may lie after the offending bytes.
bool NrbfReader::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message) + " at byte " + std::to_string(pos_);
  return false;
}
