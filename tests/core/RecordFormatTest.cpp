// The exact bytes of every stored kind, record by record, and the Base64 padding rule.
#include <gtest/gtest.h>

#include <limits>

#include "game/core/Base64.h"
#include "game/core/NrbfFormat.h"
#include "game/core/NrbfReader.h"
#include "game/core/PrefsUtility.h"
#include "game/core/RecordCodec.h"
#include "tests/core/StreamBytes.h"

namespace {

// Pins the stored form of each kind down to the byte. The first tests build the expected stream by
// hand with StreamBytes and compare it with RecordCodec::Encode, so they do not depend on our
// reader. Later tests follow the stream through padding and Base64, and compare the direct paths
// for framed records with the full reader. The names below are shared by the expected streams and
// must match character for character, because they are written into them.
const std::string Lib = NrbfNames::GameLibrary;
const std::string Core = NrbfNames::CoreLibrary;
const std::string Str = "System.String, " + Core;
const std::string Int = "System.Int32, " + Core;
// Each generic argument carries its full assembly name inside its own brackets, and the number
// after the backtick is the argument count.
const std::string DictName = "System.Collections.Generic.Dictionary`2[[" + Str + "],[" + Int + "]]";
const std::string ComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1[[" + Str + "]]";
const std::string PairName =
    "System.Collections.Generic.KeyValuePair`2[[" + Str + "],[" + Int + "]]";

TEST(RecordFormat, FieldDataBytes) {
  StreamBytes expected;
  expected.Header().Library(2, Lib);
  // ClassWithMembersAndTypes: id, name, member count, names, binary types, primitive types,
  // library id; then the member values.
  expected.U8(0x05)
      .I32(1)
      .Str("FieldData")
      .I32(3)
      .Str("fieldStatus")
      .Str("landAmount")
      .Str("currentPrice")
      .U8(0)
      .U8(0)
      .U8(0)
      .U8(8)
      .U8(8)
      .U8(8)
      .I32(2);
  // The values follow in the order of the member names, with nothing between them.
  expected.I32(1).I32(9).I32(-999).End();
  EXPECT_EQ(RecordCodec::Encode(FieldData{1, 9, -999}), expected.bytes);
}

TEST(RecordFormat, LandDataWritesEnumerationsAsValueStructs) {
  StreamBytes expected;
  expected.Header().Library(2, Lib);
  expected.U8(0x05)
      .I32(1)
      .Str("LandData")
      .I32(3)
      .Str("landId")
      .Str("landStatus")
      .Str("seedType")
      .U8(0)
      .U8(4)
      .U8(4)  // Primitive, Class, Class
      .U8(8)  // landId: Int32
      .Str("LandStatus")
      .I32(2)  // ClassTypeInfo of landStatus
      .Str("FieldType")
      .I32(2)       // ClassTypeInfo of seedType
      .I32(2);      // library
  expected.I32(7);  // landId
  // An enumeration is a nested class record with one Int32 member, value__. Its id is negative
  // because it is a value type, and the numbering goes on from root 1 and library 2 to -3 and -4.
  // The last two numbers are the library id and then the value, 2 for HaveSeed.
  expected.U8(0x05).I32(-3).Str("LandStatus").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
  // The second enumeration has a different type, so it spells out its own layout again. Its value,
  // 12, is Tom.
  expected.U8(0x05).I32(-4).Str("FieldType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(12);
  expected.End();
  EXPECT_EQ(RecordCodec::Encode(LandData{7, LandStatus::HaveSeed, FieldType::Tom}), expected.bytes);
}

TEST(RecordFormat, StoreDataBytes) {
  StreamBytes expected;
  expected.Header().Library(2, Lib);
  expected.U8(0x05)
      .I32(1)
      .Str("StoreData")
      .I32(6)
      .Str("storeStatus")
      .Str("storeLevel")
      .Str("currentPrice")
      .Str("coinGet")
      .Str("coinCount")
      .Str("speedLevel");
  // All the binary types come before all the primitive types, so these loops cannot be merged into
  // one that writes both for each member.
  for (int i = 0; i < 6; ++i) expected.U8(0);
  for (int i = 0; i < 6; ++i) expected.U8(8);
  // The first 2 is the library id, and the six member values come after it.
  expected.I32(2).I32(1).I32(3).I32(-999).I32(40).I32(5).I32(2).End();
  EXPECT_EQ(RecordCodec::Encode(StoreData{1, 3, -999, 40, 5, 2}), expected.bytes);
}

TEST(RecordFormat, EmptyDictionaryHasNoPairArray) {
  StreamBytes expected;
  expected.Header();
  // An empty dictionary has three members. The pair array is left out altogether, not written as
  // null, so a reader must not expect a fourth.
  expected.U8(0x04)
      .I32(1)
      .Str(DictName)
      .I32(3)
      .Str("Version")
      .Str("Comparer")
      .Str("HashSize")
      .U8(0)
      .U8(3)
      .U8(0)
      .U8(8)
      .Str(ComparerName)
      .U8(8);
  expected.I32(0).U8(0x09).I32(2).I32(0);  // Version, MemberReference to the comparer, HashSize
  // The comparer is only referenced from the root, so its own record comes after the root's
  // values. It has no members.
  expected.U8(0x04).I32(2).Str(ComparerName).I32(0);
  expected.End();
  EXPECT_EQ(RecordCodec::Encode(Dictionary<std::string, int32_t>{}), expected.bytes);
}

TEST(RecordFormat, OneEntryDictionary) {
  StreamBytes expected;
  expected.Header();
  expected.PairDictionary(DictName, ComparerName, PairName + "[]");
  // Version 1 for the single add, a reference to comparer 2, bucket count 3, and a reference to
  // pair array 3.
  expected.I32(1).U8(0x09).I32(2).I32(3).U8(0x09).I32(3);
  expected.U8(0x04).I32(2).Str(ComparerName).I32(0);
  // BinaryArray: id, Single, rank 1, length 1, element type SystemClass with its name.
  expected.U8(0x07).I32(3).U8(0).I32(1).I32(1).U8(3).Str(PairName);
  // Pairs are value types, so the id is negative. This first one carries the layout: a String
  // member and an Int32 member.
  expected.U8(0x04).I32(-4).Str(PairName).I32(2).Str("key").Str("value").U8(1).U8(0).U8(8);
  // The key is a string object with an id of its own, 5, while the number is written in place.
  expected.U8(0x06).I32(5).Str("1").I32(250);
  expected.End();
  EXPECT_EQ(RecordCodec::Encode(Dictionary<std::string, int32_t>{{"1", 250}}), expected.bytes);
}

TEST(RecordFormat, LaterPairsReuseTheFirstPairsMetadata) {
  const auto bytes = RecordCodec::Encode(Dictionary<std::string, int32_t>{{"a", 1}, {"b", 2}});
  StreamBytes second;
  // Ids keep counting across pairs: -4 and 5 for the first pair and its key, -6 and 7 for the
  // second. The -4 here points back to the first pair's layout, so no names are repeated.
  second.U8(0x01).I32(-6).I32(-4).U8(0x06).I32(7).Str("b").I32(2).End();
  // The next line steps back from the end by this many bytes, which is valid only if the stream is
  // at least that long.
  ASSERT_GE(bytes.size(), second.bytes.size());
  EXPECT_TRUE(std::equal(second.bytes.begin(), second.bytes.end(),
                         bytes.end() - static_cast<std::ptrdiff_t>(second.bytes.size())));
}

TEST(RecordFormat, Base64CoversTheWholePaddedBuffer) {
  struct Case {
    size_t stream, buffer;
  };
  // The buffer starts at 256 bytes and doubles until the stream fits. 256 still fits exactly, 257
  // needs 512, and 1025 goes through 512 and 1024 to 2048.
  for (const Case c : {Case{1, 256}, Case{256, 256}, Case{257, 512}, Case{1025, 2048}})
    EXPECT_EQ(RecordCodec::PaddedSize(c.stream), c.buffer) << c.stream;

  const std::string text = PrefsUtility::Serialize(FieldData{0, 9, -999});
  // 256 bytes make 86 groups of three, the last one incomplete, and each group gives four
  // characters.
  EXPECT_EQ(text.size(), 344u);  // 256 bytes
  const auto raw = Base64::Decode(text);
  ASSERT_TRUE(raw);
  const auto stream = RecordCodec::Encode(FieldData{0, 9, -999});
  EXPECT_TRUE(std::equal(stream.begin(), stream.end(), raw->begin()));
  // Everything after the stream must be zero, since the whole buffer goes into the text.
  EXPECT_TRUE(std::all_of(raw->begin() + static_cast<std::ptrdiff_t>(stream.size()), raw->end(),
                          [](uint8_t b) { return b == 0; }));

  // A dictionary too big for 256 bytes doubles the buffer.
  Dictionary<std::string, int32_t> big;
  for (int i = 0; i < 40; ++i) big.Set("entry" + std::to_string(i), i);
  const size_t buffer = RecordCodec::PaddedSize(RecordCodec::Encode(big).size());
  // Without this check the test could pass with a dictionary that never outgrew the first buffer.
  ASSERT_GT(buffer, 256u);
  // Rounded up to whole groups of three: a 512-byte buffer, for instance, gives 171 groups and 684
  // characters.
  EXPECT_EQ(PrefsUtility::Serialize(big).size(), 4 * ((buffer + 2) / 3));
}

// Field and stall records are written and read as text straight from their frame's own text:
// every record must come out as the padded stream in Base64, and every text read back exactly
// as Base64 and the stream readers read it, with any character changed.
template <typename T>
std::optional<T> ReadThroughTheStream(const std::string& text) {
  T out{};
  const auto bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  // The fixed layout is tried first. Bytes that do not fit it go to the full reader, so a changed
  // text may still yield a record. This is the reference that the text path is held to.
  if (RecordCodec::DecodeFrame(*bytes, out)) return out;
  std::string error;
  const auto graph = NrbfReader::Read(*bytes, error);
  return graph && RecordCodec::Decode(*graph, out, error) ? std::optional<T>(out) : std::nullopt;
}

// Compares the text path with the byte path in both directions. The written text must equal the
// padded stream in Base64, and any text with one character changed must give the same record or
// the same refusal on both paths.
template <typename T>
void ExpectTheTextPathMatchesTheStream(const T& record) {
  std::vector<uint8_t> padded = RecordCodec::Encode(record);
  padded.resize(RecordCodec::PaddedSize(padded.size()), 0);
  const std::string text = PrefsUtility::Serialize(record);
  ASSERT_EQ(text, Base64::Encode(padded));
  // Each position is tried with seven characters: four from the Base64 alphabet, the padding sign,
  // and two that are outside it. For a 344-character FieldData text that makes 2408 comparisons.
  for (size_t i = 0; i < text.size(); ++i)
    for (const char c : {'A', 'B', '/', 'z', '=', ' ', '*'}) {
      std::string changed = text;
      changed[i] = c;
      EXPECT_EQ(PrefsUtility::Deserialize<T>(changed), ReadThroughTheStream<T>(changed))
          << "character " << i << " made '" << c << "'";
    }
}

TEST(RecordFormat, FramedRecordsAsTextMatchTheStreamReaders) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  constexpr int32_t hi = std::numeric_limits<int32_t>::max();
  // The default, an ordinary record and the extremes put different bit patterns into the
  // characters that hold the numbers.
  for (const FieldData& field : {FieldData{}, FieldData{1, 9, -999}, FieldData{lo, hi, -1}})
    ExpectTheTextPathMatchesTheStream(field);
  for (const StoreData& stall :
       {StoreData{}, StoreData{1, 7, 12000, 340, 17, 6}, StoreData{hi, lo, -1, 0, hi, lo}})
    ExpectTheTextPathMatchesTheStream(stall);
}

TEST(RecordFormat, EveryKindRoundTrips) {
  const FieldData field{1, 4, 12345};
  const LandData land{3, LandStatus::GrowUp, FieldType::Hiem_ThitviMiso};
  const StoreData stall{1, 10, 7000, 130, 26, 9};
  // The non-ASCII key has more bytes than characters, so its length prefix must count bytes, and
  // the empty key has length zero.
  const Dictionary<std::string, int32_t> dict{{"1", 99}, {"日本", -5}, {"", 0}};
  const std::vector<int32_t> ints{1, -2, 2147483647};
  const std::vector<std::string> texts{"a", "", "ラーメン"};
  EXPECT_EQ(PrefsUtility::Deserialize<FieldData>(PrefsUtility::Serialize(field)), field);
  EXPECT_EQ(PrefsUtility::Deserialize<LandData>(PrefsUtility::Serialize(land)), land);
  EXPECT_EQ(PrefsUtility::Deserialize<StoreData>(PrefsUtility::Serialize(stall)), stall);
  using Dict = Dictionary<std::string, int32_t>;
  EXPECT_EQ(PrefsUtility::Deserialize<Dict>(PrefsUtility::Serialize(dict)), dict);
  EXPECT_EQ(PrefsUtility::Deserialize<Dict>(PrefsUtility::Serialize(Dict{})), Dict{});
  EXPECT_EQ(PrefsUtility::Deserialize<std::vector<int32_t>>(PrefsUtility::Serialize(ints)), ints);
  EXPECT_EQ(PrefsUtility::Deserialize<std::vector<std::string>>(PrefsUtility::Serialize(texts)),
            texts);
}

TEST(RecordFormat, TrailingZeroBase64DecodesToTheSameRecord) {
  const StoreData stall{1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> bytes = RecordCodec::Encode(stall);
  // The bare stream, without its padding, and the stream with any run of zeros after it.
  for (size_t zeros : {0, 1, 2, 3, 700}) {
    std::vector<uint8_t> padded = bytes;
    padded.resize(bytes.size() + zeros, 0);
    EXPECT_EQ(PrefsUtility::Deserialize<StoreData>(Base64::Encode(padded)), stall) << zeros;
  }
}

// Ours and the platform's streams are read straight from their fixed layout; any other writer's
// (another library name, members in another order) goes through the full reader to the same
// record.
TEST(RecordFormat, AnotherWritersStoreDataReadsTheSame) {
  const StoreData stall{1, 3, -999, 40, 5, 2};
  const auto stream = [](const std::string& library, bool reversed) {
    std::vector<std::pair<std::string, int32_t>> members = {
        {"storeStatus", 1}, {"storeLevel", 3}, {"currentPrice", -999},
        {"coinGet", 40},    {"coinCount", 5},  {"speedLevel", 2}};
    // Reversing the pairs moves names and values together, so the stream still describes the same
    // record and has to be matched by name.
    if (reversed) std::reverse(members.begin(), members.end());
    StreamBytes s;
    s.Header().Library(2, library);
    s.U8(0x05).I32(1).Str("StoreData").I32(6);
    for (const auto& m : members) s.Str(m.first);
    for (int i = 0; i < 6; ++i) s.U8(0);
    for (int i = 0; i < 6; ++i) s.U8(8);
    s.I32(2);
    for (const auto& m : members) s.I32(m.second);
    s.End();
    return s.bytes;
  };
  for (const auto& [library, reversed] :
       {std::pair{Lib, false},
        {"Game, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null", false},
        {Lib, true}}) {
    const std::vector<uint8_t> bytes = stream(library, reversed);
    StoreData direct{};
    // The direct decoder may accept only our library name with the members in their declared
    // order. The other two streams must be turned down here, so that the check below really goes
    // through the full reader.
    EXPECT_EQ(RecordCodec::DecodeFrame(bytes, direct), library == Lib && !reversed) << library;
    EXPECT_EQ(PrefsUtility::Deserialize<StoreData>(Base64::Encode(bytes)), stall) << library;
  }
}

TEST(RecordFormat, DeserialiseChecksTheType) {
  std::string error;
  EXPECT_FALSE(PrefsUtility::Deserialize<StoreData>(PrefsUtility::Serialize(FieldData{}), &error));
  // The message has to name the type that was asked for.
  EXPECT_NE(error.find("StoreData"), std::string::npos) << error;
  EXPECT_FALSE(PrefsUtility::Deserialize<FieldData>(
      PrefsUtility::Serialize(Dictionary<std::string, int32_t>{})));
  using Dict = Dictionary<std::string, int32_t>;
  // A list and a dictionary are both containers, but the stored type must still match the one
  // requested.
  EXPECT_FALSE(PrefsUtility::Deserialize<Dict>(PrefsUtility::Serialize(std::vector<int32_t>{1})));
  // Text that is not Base64 is refused before any stream is read.
  EXPECT_FALSE(PrefsUtility::Deserialize<FieldData>("not base64!"));
}

}  // namespace
