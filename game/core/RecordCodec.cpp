/*
 * Converts game records, string-to-Int32 dictionaries and lists to MS-NRBF streams and back.
 * FieldData and StoreData take a short path: IntRecord prepares the stream once, patches values
 * into a copy when saving and lifts them out when loading. On load, Deserialize tries DecodeText,
 * then DecodeFrame, then parses a graph for the Decode overloads, which find members by name and
 * so accept other layouts. When encoding, the writer's calls must follow the order in which
 * members were declared. A failed graph Decode explains itself in `error` and may leave `out`
 * partly filled.
 */
#include "game/core/RecordCodec.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/core/Base64.h"
#include "game/core/NrbfWriter.h"

namespace {

using Member = NrbfWriter::Member;
constexpr int32_t RootId = 1;
// Dictionary and list streams declare no library, which leaves 2 free there for an object id.
constexpr int32_t GameLibraryId = 2;

// Everything except "String" gives the Int32 name, so another element type needs a branch of its
// own.
const std::string& CoreType(std::string_view type) {
  static const std::string str = std::string("System.String, ") + NrbfNames::CoreLibrary;
  static const std::string i32 = std::string("System.Int32, ") + NrbfNames::CoreLibrary;
  return type == "String" ? str : i32;
}

struct SystemNames {
  std::string dictionary = "System.Collections.Generic.Dictionary`2[[" + CoreType("String") +
                           "],[" + CoreType("Int32") + "]]";
  std::string comparer =
      "System.Collections.Generic.GenericEqualityComparer`1[[" + CoreType("String") + "]]";
  std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + CoreType("String") + "],[" +
                     CoreType("Int32") + "]]";
  // Must stay declared after `pair`, because members are initialised in declaration order.
  std::string pairArray = pair + "[]";
  std::string intList = "System.Collections.Generic.List`1[[" + CoreType("Int32") + "]]";
  std::string stringList = "System.Collections.Generic.List`1[[" + CoreType("String") + "]]";
};
const SystemNames& Names() {
  static const SystemNames names;
  return names;
}

// A class of the game's own whose members are all Int32. Its stream is a fixed frame around the
// values, written once by the writer: a record is that frame with its values put in, and a
// stream that is the frame byte for byte (ours, and the platform's) is read straight from it.
template <size_t N>
class IntRecord {
 public:
  // Writes the stream once with zeros as values, then works out where the values sit in the bytes
  // and in the Base64 text. Encoding and decoding later only touch those places.
  IntRecord(std::string_view className, const std::array<std::string_view, N>& names) {
    NrbfWriter w;
    w.Header(RootId);
    w.Library(GameLibraryId, NrbfNames::GameLibrary);
    std::array<Member, N> members;
    for (size_t i = 0; i < N; ++i) members[i] = Member{names[i]};
    w.ClassWithMembersAndTypes(RootId, className, members, GameLibraryId);
    for (size_t i = 0; i < N; ++i) w.WriteInt32(0);
    w.MessageEnd();
    frame_ = w.Bytes();
    // The end record is a single byte and the values lie right before it. With N = 3 and a frame
    // of 200 bytes they start at 200 - 1 - 12 = 187.
    valuesAt_ = frame_.size() - 1 - 4 * N;
    std::vector<uint8_t> padded = frame_;
    padded.resize(RecordCodec::PaddedSize(frame_.size()), 0);
    text_ = Base64::Encode(padded);
    // Rounded down to a multiple of 3, since each 3 bytes become 4 Base64 characters. A start of
    // 187 gives 186, so the values begin one byte into the window.
    windowAt_ = valuesAt_ / 3 * 3;
    std::copy_n(padded.begin() + static_cast<ptrdiff_t>(windowAt_), window_.size(),
                window_.begin());
  }

  std::vector<uint8_t> Encode(const std::array<int32_t, N>& values) const {
    std::vector<uint8_t> out = frame_;
    Put(values, out.data() + valuesAt_);
    return out;
  }

  // Gives the same text as Base64 over the padded stream, but re-encodes only the window; the
  // characters outside it don't depend on the values.
  std::string EncodeText(const std::array<int32_t, N>& values) const {
    std::string out = text_;
    Window window = window_;
    Put(values, window.data() + (valuesAt_ - windowAt_));
    // Whole groups replace whole groups, so neighbouring characters stay intact. A window at byte
    // 186 starts at character 186 / 3 * 4 = 248, and its 15 bytes fill 20 characters.
    Base64::EncodeGroups(window, out.data() + windowAt_ / 3 * 4);
    return out;
  }

  // False means only that the text is not in this exact form. `values` is then unchanged and
  // Deserialize goes on to the slower ways of reading.
  bool DecodeText(std::string_view text, std::array<int32_t, N>& values) const {
    const size_t from = windowAt_ / 3 * 4, to = from + window_.size() / 3 * 4;
    const std::string_view own = text_;
    // The length is compared first, because `substr` throws when its start lies past the end.
    if (text.size() != own.size() || text.substr(0, from) != own.substr(0, from) ||
        text.substr(to) != own.substr(to))
      return false;
    Window window{};
    if (Base64::DecodeGroups(text.substr(from, to - from), window.data()) != to - from)
      return false;
    // The window's bytes around the values are the frame's, and nothing else.
    const size_t at = valuesAt_ - windowAt_;
    if (!std::equal(window.begin(), window.begin() + static_cast<ptrdiff_t>(at), window_.begin()) ||
        !std::equal(window.begin() + static_cast<ptrdiff_t>(at + 4 * N), window.end(),
                    window_.begin() + static_cast<ptrdiff_t>(at + 4 * N)))
      return false;
    Take(window.data() + at, values);
    return true;
  }

  // False unless the stream is this frame (what follows its end record is not read).
  bool Decode(std::span<const uint8_t> stream, std::array<int32_t, N>& values) const {
    // The size test must come first, as the comparisons read up to the frame's last byte. The
    // bytes between the two compared parts are the values, where anything is accepted.
    if (stream.size() < frame_.size() ||
        !std::equal(frame_.begin(), frame_.begin() + static_cast<ptrdiff_t>(valuesAt_),
                    stream.begin()) ||
        stream[frame_.size() - 1] != frame_.back())
      return false;
    Take(stream.data() + valuesAt_, values);
    return true;
  }

 private:
  // The whole Base64 groups over the values and the end record right after them, wherever in
  // a group the values start (the frames are far shorter than their buffer, so it always fits).
  using Window = std::array<uint8_t, (2 + 4 * N + 1 + 2) / 3 * 3>;

  // Writes the lowest byte first whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
  // Going through uint32_t gives negative values their two's complement bytes, so -1 becomes four
  // times 255.
  static void Put(const std::array<int32_t, N>& values, uint8_t* at) {
    for (size_t i = 0; i < N; ++i) {
      const auto u = static_cast<uint32_t>(values[i]);
      for (size_t b = 0; b < 4; ++b) at[4 * i + b] = static_cast<uint8_t>(u >> (8 * b));
    }
  }

  static void Take(const uint8_t* at, std::array<int32_t, N>& values) {
    for (size_t i = 0; i < N; ++i) {
      uint32_t u = 0;
      // Widened before the shift, because a byte would otherwise be promoted to a signed int and a
      // high byte moved up by 24 bits could reach its sign bit.
      for (size_t b = 0; b < 4; ++b) u |= uint32_t{at[4 * i + b]} << (8 * b);
      values[i] = static_cast<int32_t>(u);
    }
  }

  // The complete stream with zero values, up to and including the end record but without padding.
  std::vector<uint8_t> frame_;
  // Offset of the first value, the same in `frame_` and in the padded buffer.
  size_t valuesAt_ = 0;
  std::string text_;     // the frame's stored text
  size_t windowAt_ = 0;  // where the window starts in the padded buffer
  Window window_{};      // the frame's bytes there
};

// Built on first use and shared afterwards. The order of the names is the order in the stream, and
// Encode, EncodeText, DecodeFrame and DecodeText rely on it by position, so a change here must
// reach all four.
const IntRecord<3>& FieldRecord() {
  static const IntRecord<3> record("FieldData", {"fieldStatus", "landAmount", "currentPrice"});
  return record;
}

// The same positional rule holds for these six. They are all Int32, so the compiler would not
// notice two of them swapped.
const IntRecord<6>& StoreRecord() {
  static const IntRecord<6> record("StoreData", {"storeStatus", "storeLevel", "currentPrice",
                                                 "coinGet", "coinCount", "speedLevel"});
  return record;
}

// Returns false so that a check can set the reason and leave in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Accepts null, so callers can pass the result of Root or Resolve without testing it first.
bool IsClass(const NrbfObject* o) { return o && o->kind == NrbfObject::Kind::Class; }

// Game classes match by their simple name, whatever namespace or library a writer gave them.
bool IsGameClass(const NrbfObject* o, std::string_view expected) {
  if (!IsClass(o)) return false;
  const std::string bare = RecordCodec::BareTypeName(o->name);
  if (bare == expected) return true;
  // Requires at least one character before the expected name, which keeps the index below from
  // wrapping around.
  if (bare.size() <= expected.size()) return false;
  // The character before the name must be a namespace or nesting separator. "Game.FieldData" has
  // '.' at 14 - 9 - 1 = 4 and matches; "MyFieldData" has 'y' there and does not.
  const char sep = bare[bare.size() - expected.size() - 1];
  return (sep == '.' || sep == '+') && bare.ends_with(expected);
}

// Both names lose the assembly parts of their generic arguments, so a stream naming another core
// library still matches.
bool IsSystemClass(const NrbfObject* o, const std::string& expected) {
  return IsClass(o) && RecordCodec::BareTypeName(o->name) == RecordCodec::BareTypeName(expected);
}

// Null counts as a mismatch, so an absent member and one of the wrong type fail alike.
bool IsInt32(const NrbfValue* v) {
  return v && v->kind == NrbfValue::Kind::Primitive && v->primitive == NrbfPrimitiveType::Int32;
}

// Leaves `out` alone on failure; the reason reads like "FieldData.landAmount is not an Int32".
bool Int32Member(const NrbfObject& o, std::string_view name, int32_t& out, std::string& error) {
  const NrbfValue* v = o.Member(name);
  if (!IsInt32(v)) return Fail(error, o.name + "." + std::string(name) + " is not an Int32");
  out = static_cast<int32_t>(v->integer);
  return true;
}

// An enumeration value: a class of the enumeration's name with its one Int32 member.
bool EnumMember(const NrbfGraph& g, const NrbfObject& o, std::string_view name,
                std::string_view enumName, int32_t& out, std::string& error) {
  const NrbfValue* v = o.Member(name);
  // A missing member becomes null here and is turned down by IsGameClass with the same message as
  // a wrong class.
  const NrbfObject* e = v ? g.Resolve(*v) : nullptr;
  if (!IsGameClass(e, enumName))
    return Fail(error, o.name + "." + std::string(name) + " is not a " + std::string(enumName));
  return Int32Member(*e, NrbfNames::EnumValueMember, out, error);
}

const NrbfObject* RootClass(const NrbfGraph& g, std::string_view expected, std::string& error) {
  const NrbfObject* root = g.Root();
  if (!IsGameClass(root, expected)) {
    // The root may be null or not a class at all, so its name is read only after IsClass has
    // agreed.
    Fail(error, "the stream holds " + (IsClass(root) ? root->name : std::string("no class")) +
                    ", not " + std::string(expected));
    return nullptr;
  }
  return root;
}

// The items of a List`1 that are in use (its array is usually longer than the list).
const NrbfObject* ListItems(const NrbfGraph& g, const std::string& listName, int32_t& size,
                            std::string& error) {
  const NrbfObject* root = g.Root();
  if (!IsSystemClass(root, listName)) {
    Fail(error, "the stream holds no " + RecordCodec::BareTypeName(listName));
    return nullptr;
  }
  if (!Int32Member(*root, "_size", size, error)) return nullptr;
  const NrbfValue* items = root->Member("_items");
  const NrbfObject* array = items ? g.Resolve(*items) : nullptr;
  // A size of 3 with 4 slots is fine, while 3 with 2 slots fails. Callers index the array up to
  // `size` without checking again, so they depend on this test.
  if (!array || array->kind != NrbfObject::Kind::Array || size < 0 ||
      static_cast<size_t>(size) > array->values.size()) {
    Fail(error, "the list's items do not match its size");
    return nullptr;
  }
  return array;
}

}  // namespace

std::vector<uint8_t> RecordCodec::Encode(const FieldData& r) {
  return FieldRecord().Encode({r.fieldStatus, r.landAmount, r.currentPrice});
}

// The two enumeration members are nested class records rather than plain Int32 values, so this
// record cannot use IntRecord and is written out in full each time.
std::vector<uint8_t> RecordCodec::Encode(const LandData& r) {
  NrbfWriter w;
  w.Header(RootId);
  w.Library(GameLibraryId, NrbfNames::GameLibrary);
  const Member members[] = {{"landId"},
                            {"landStatus", NrbfBinaryType::Class, {}, "LandStatus", GameLibraryId},
                            {"seedType", NrbfBinaryType::Class, {}, "FieldType", GameLibraryId}};
  w.ClassWithMembersAndTypes(RootId, "LandData", members, GameLibraryId);
  // The values follow in the order of `members`: the plain landId first, then one whole record for
  // each enumeration.
  w.WriteInt32(r.landId);
  // Enumeration values are structs written inline, with ids of their own below zero.
  const Member value[] = {{NrbfNames::EnumValueMember}};
  w.ClassWithMembersAndTypes(-3, "LandStatus", value, GameLibraryId);
  w.WriteInt32(static_cast<int32_t>(r.landStatus));
  w.ClassWithMembersAndTypes(-4, "FieldType", value, GameLibraryId);
  w.WriteInt32(static_cast<int32_t>(r.seedType));
  w.MessageEnd();
  return w.Bytes();
}

std::vector<uint8_t> RecordCodec::Encode(const StoreData& r) {
  return StoreRecord().Encode(
      {r.storeStatus, r.storeLevel, r.currentPrice, r.coinGet, r.coinCount, r.speedLevel});
}

bool RecordCodec::DecodeFrame(std::span<const uint8_t> stream, FieldData& out) {
  std::array<int32_t, 3> v{};
  if (!FieldRecord().Decode(stream, v)) return false;
  // Brace initialisation goes by the declaration order of FieldData's fields, which must match the
  // names in FieldRecord. `out` is assigned only after the whole frame has matched.
  out = FieldData{v[0], v[1], v[2]};
  return true;
}

bool RecordCodec::DecodeFrame(std::span<const uint8_t> stream, StoreData& out) {
  std::array<int32_t, 6> v{};
  if (!StoreRecord().Decode(stream, v)) return false;
  out = StoreData{v[0], v[1], v[2], v[3], v[4], v[5]};
  return true;
}

// Serialize picks this overload whenever a type has one and otherwise encodes the bytes from
// Encode. Both ways must give the same text.
std::string RecordCodec::EncodeText(const FieldData& r) {
  return FieldRecord().EncodeText({r.fieldStatus, r.landAmount, r.currentPrice});
}

std::string RecordCodec::EncodeText(const StoreData& r) {
  return StoreRecord().EncodeText(
      {r.storeStatus, r.storeLevel, r.currentPrice, r.coinGet, r.coinCount, r.speedLevel});
}

bool RecordCodec::DecodeText(std::string_view text, FieldData& out) {
  std::array<int32_t, 3> v{};
  if (!FieldRecord().DecodeText(text, v)) return false;
  out = FieldData{v[0], v[1], v[2]};
  return true;
}

bool RecordCodec::DecodeText(std::string_view text, StoreData& out) {
  std::array<int32_t, 6> v{};
  if (!StoreRecord().DecodeText(text, v)) return false;
  out = StoreData{v[0], v[1], v[2], v[3], v[4], v[5]};
  return true;
}

// The smallest of 256, 512, 1024 and so on that holds the stream: 0 and 256 give 256, while 257
// gives 512.
size_t RecordCodec::PaddedSize(size_t streamSize) {
  size_t capacity = 256;
  while (capacity < streamSize) capacity *= 2;
  return capacity;
}

std::vector<uint8_t> RecordCodec::Encode(const Dictionary<std::string, int32_t>& dict) {
  const SystemNames& n = Names();
  // With the root as 1, these take 2 and 3, so ids for pairs and keys start at 4.
  constexpr int32_t comparerId = 2, pairsId = 3;
  NrbfWriter w;
  w.Header(RootId);
  // A dictionary that never held an entry has no pair array, as the platform writes it.
  std::vector<Member> members = {
      {"Version"}, {"Comparer", NrbfBinaryType::SystemClass, {}, n.comparer}, {"HashSize"}};
  // The member, its reference and the array itself all hang on the same `empty()` test. If they
  // disagreed, the values would no longer line up with the declared members.
  if (!dict.empty())
    members.push_back({"KeyValuePairs", NrbfBinaryType::SystemClass, {}, n.pairArray});
  w.SystemClassWithMembersAndTypes(RootId, n.dictionary, members);
  w.WriteInt32(dict.Version());
  // Points forward: the comparer's record comes only after the root's own values are complete.
  w.Reference(comparerId);
  w.WriteInt32(dict.HashSize());
  if (!dict.empty()) w.Reference(pairsId);
  // Declared without members, so no values follow it.
  w.SystemClassWithMembersAndTypes(comparerId, n.comparer, {});
  if (!dict.empty()) {
    w.SystemClassArray(pairsId, static_cast<int32_t>(dict.size()), n.pair);
    const Member pair[] = {{"key", NrbfBinaryType::String}, {"value"}};
    // Each pair is a struct with an id below zero; its key string takes the next id above.
    int32_t nextId = 4;
    const int32_t firstPairId = -nextId;
    for (const auto& [key, value] : dict) {
      // The first pair gets -4 and its key 5, the second pair -6 and its key 7. One counter serves
      // both, so no number is used twice.
      const int32_t pairId = -nextId++;
      // Only the first pair spells out the class and its members; later pairs name that record by
      // its id, so it has to come first.
      if (pairId == firstPairId)
        w.SystemClassWithMembersAndTypes(pairId, n.pair, pair);
      else
        w.ClassWithId(pairId, firstPairId);
      w.ObjectString(nextId++, key);
      w.WriteInt32(value);
    }
  }
  w.MessageEnd();
  return w.Bytes();
}

std::vector<uint8_t> RecordCodec::Encode(const std::vector<int32_t>& list) {
  constexpr int32_t itemsId = 2;
  NrbfWriter w;
  w.Header(RootId);
  const Member members[] = {{"_items", NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32},
                            {"_size"},
                            {"_version"}};
  w.SystemClassWithMembersAndTypes(RootId, Names().intList, members);
  // The array follows under this id once `_size` and `_version` are written, since nothing may
  // come between the root's member values.
  w.Reference(itemsId);
  w.WriteInt32(static_cast<int32_t>(list.size()));
  w.WriteInt32(0);  // version
  w.ArraySinglePrimitive(itemsId, list);
  w.MessageEnd();
  return w.Bytes();
}

std::vector<uint8_t> RecordCodec::Encode(const std::vector<std::string>& list) {
  constexpr int32_t itemsId = 2;
  NrbfWriter w;
  w.Header(RootId);
  const Member members[] = {{"_items", NrbfBinaryType::StringArray}, {"_size"}, {"_version"}};
  w.SystemClassWithMembersAndTypes(RootId, Names().stringList, members);
  w.Reference(itemsId);
  w.WriteInt32(static_cast<int32_t>(list.size()));
  w.WriteInt32(0);  // version
  // Announces only the length. Exactly that many string records must follow, which the loop below
  // supplies; two strings get the ids 3 and 4.
  w.ArraySingleString(itemsId, static_cast<int32_t>(list.size()));
  int32_t nextId = itemsId + 1;
  for (const std::string& s : list) w.ObjectString(nextId++, s);
  w.MessageEnd();
  return w.Bytes();
}

// Members are looked up by name, so their order in the stream is free. The chain stops at the
// first failure, which keeps that reason in `error`; fields read before it are already stored in
// `out`.
bool RecordCodec::Decode(const NrbfGraph& g, FieldData& out, std::string& error) {
  const NrbfObject* o = RootClass(g, "FieldData", error);
  return o && Int32Member(*o, "fieldStatus", out.fieldStatus, error) &&
         Int32Member(*o, "landAmount", out.landAmount, error) &&
         Int32Member(*o, "currentPrice", out.currentPrice, error);
}

bool RecordCodec::Decode(const NrbfGraph& g, LandData& out, std::string& error) {
  const NrbfObject* o = RootClass(g, "LandData", error);
  // The enumerations are read into plain integers because EnumMember fills an int32_t; they reach
  // `out` only when both have succeeded.
  int32_t status = 0, seed = 0;
  if (!o || !Int32Member(*o, "landId", out.landId, error) ||
      !EnumMember(g, *o, "landStatus", "LandStatus", status, error) ||
      !EnumMember(g, *o, "seedType", "FieldType", seed, error))
    return false;
  out.landStatus = static_cast<LandStatus>(status);
  out.seedType = static_cast<FieldType>(seed);
  return true;
}

bool RecordCodec::Decode(const NrbfGraph& g, StoreData& out, std::string& error) {
  const NrbfObject* o = RootClass(g, "StoreData", error);
  return o && Int32Member(*o, "storeStatus", out.storeStatus, error) &&
         Int32Member(*o, "storeLevel", out.storeLevel, error) &&
         Int32Member(*o, "currentPrice", out.currentPrice, error) &&
         Int32Member(*o, "coinGet", out.coinGet, error) &&
         Int32Member(*o, "coinCount", out.coinCount, error) &&
         Int32Member(*o, "speedLevel", out.speedLevel, error);
}

bool RecordCodec::Decode(const NrbfGraph& g, Dictionary<std::string, int32_t>& out,
                         std::string& error) {
  const SystemNames& n = Names();
  const NrbfObject* root = g.Root();
  if (!IsSystemClass(root, n.dictionary))
    return Fail(error, "the stream holds no " + BareTypeName(n.dictionary));
  int32_t version = 0, hashSize = 0;
  if (!Int32Member(*root, "Version", version, error) ||
      !Int32Member(*root, "HashSize", hashSize, error))
    return false;
  if (hashSize < 0) return Fail(error, "the dictionary's HashSize is negative");
  std::vector<std::pair<std::string, int32_t>> entries;
  const NrbfValue* pairs = root->Member("KeyValuePairs");
  // A missing member, as Encode leaves it for an empty dictionary, and a null one both mean no
  // entries.
  if (pairs && pairs->kind != NrbfValue::Kind::Null) {
    const NrbfObject* array = g.Resolve(*pairs);
    if (!array || array->kind != NrbfObject::Kind::Array)
      return Fail(error, "the dictionary's pairs are not an array");
    for (const NrbfValue& element : array->values) {
      const NrbfObject* pair = g.Resolve(element);
      if (!IsSystemClass(pair, n.pair)) return Fail(error, "a dictionary entry is not a pair");
      const NrbfValue* key = pair->Member("key");
      const NrbfObject* text = key ? g.Resolve(*key) : nullptr;
      if (!text || text->kind != NrbfObject::Kind::String)
        return Fail(error, "a dictionary key is not a string");
      int32_t value = 0;
      if (!Int32Member(*pair, "value", value, error)) return false;
      // Entries are gathered in stream order and handed over together, so Restore can check the
      // keys as a whole.
      entries.emplace_back(text->text, value);
    }
  }
  auto dict = Dictionary<std::string, int32_t>::Restore(version, hashSize, std::move(entries));
  if (!dict) return Fail(error, "the dictionary holds a key twice");
  // `out` is replaced only here, after every check has passed, so a failed read leaves the
  // caller's dictionary as it was.
  out = std::move(*dict);
  return true;
}

bool RecordCodec::Decode(const NrbfGraph& g, std::vector<int32_t>& out, std::string& error) {
  int32_t size = 0;
  const NrbfObject* items = ListItems(g, Names().intList, size, error);
  if (!items) return false;
  // Cleared only once the list itself is known to be sound. An item that fails later leaves the
  // ones before it in `out`, and Deserialize then drops that object.
  out.clear();
  for (int32_t i = 0; i < size; ++i) {
    const NrbfValue& v = items->values[static_cast<size_t>(i)];
    if (!IsInt32(&v)) return Fail(error, "a list item is not an Int32");
    out.push_back(static_cast<int32_t>(v.integer));
  }
  return true;
}

bool RecordCodec::Decode(const NrbfGraph& g, std::vector<std::string>& out, std::string& error) {
  int32_t size = 0;
  const NrbfObject* items = ListItems(g, Names().stringList, size, error);
  if (!items) return false;
  out.clear();
  // Stops at `size` rather than at the array's length, so whatever the spare slots hold does not
  // matter.
  for (int32_t i = 0; i < size; ++i) {
    const NrbfObject* s = g.Resolve(items->values[static_cast<size_t>(i)]);
    if (!s || s->kind != NrbfObject::Kind::String)
      return Fail(error, "a list item is not a string");
    out.push_back(s->text);
  }
  return true;
}

// Removes assembly names from generic arguments so that type names can be compared: "A`1[[B,
// Lib]]" becomes "A`1[[B]]". A name without brackets comes back unchanged.
std::string RecordCodec::BareTypeName(std::string_view name) {
  std::string out;
  int depth = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // Inside an argument the depth is 2 or more. The comma between two arguments, as in
    // "[[B],[C]]", is met at depth 1 and kept.
    if (c == ',' && depth >= 2) {
      // An assembly name inside a generic argument: skip to the bracket that closes it.
      int d = depth;
      // `d` follows brackets within the skipped part, so only the bracket closing this argument
      // ends the skip. The loop stops one character before it, and the outer loop then copies it
      // and lowers `depth`.
      while (i + 1 < name.size() && !(name[i + 1] == ']' && d == depth)) {
        if (name[i + 1] == '[') ++d;
        if (name[i + 1] == ']') --d;
        ++i;
      }
      continue;
    }
    if (c == '[') ++depth;
    if (c == ']') --depth;
    out += c;
  }
  return out;
}
