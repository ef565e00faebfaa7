// Streams as other writers lay them out, and streams no reader may trust.
#include <gtest/gtest.h>

#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"
#include "game/core/PrefsUtility.h"
#include "game/core/RecordCodec.h"
#include "tests/core/StreamBytes.h"

namespace {

// Feeds the reader streams assembled byte by byte: valid ones laid out differently from our own,
// and broken ones that must be refused. DecodeBytes wraps the bytes in Base64 so that they take
// the same path as a saved value, while the truncation and refusal tests call NrbfReader::Read
// directly. A refusal must both return nothing and leave an error text. StreamBytes calls append
// in order, so each chain reads as the stream's layout.
template <typename T>
std::optional<T> DecodeBytes(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
  return PrefsUtility::Deserialize<T>(Base64::Encode(bytes), error);
}

using Dict = Dictionary<std::string, int32_t>;

TEST(NrbfReader, AcceptsAnyLibraryNameAndNamespace) {
  StreamBytes s;
  s.Header().Library(7, "Game.Runtime, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
  // A class record with three Int32 members. The namespace before FieldData must not matter, and
  // the closing 7 has to match the id of the library record above.
  s.U8(0x05)
      .I32(1)
      .Str("Farm.FieldData")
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
      .I32(7);
  s.I32(1).I32(2).I32(3).End();
  EXPECT_EQ(DecodeBytes<FieldData>(s.bytes), (FieldData{1, 2, 3}));
}

TEST(NrbfReader, ReadsADictionaryWrittenByTheNewerRuntime) {
  // Another core library and comparer, a library record before the array, other ids, and the
  // second pair through ClassWithId.
  const std::string core =
      "System.Private.CoreLib, Version=8.0.0.0, Culture=neutral, "
      "PublicKeyToken=7cec85d7bea7798e";
  const std::string str = "System.String, " + core, i32 = "System.Int32, " + core;
  const std::string dict = "System.Collections.Generic.Dictionary`2[[" + str + "],[" + i32 + "]]";
  const std::string cmp = "System.Collections.Generic.NonRandomizedStringEqualityComparer";
  const std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + str + "],[" + i32 + "]]";
  StreamBytes s;
  s.Header();
  s.PairDictionary(dict, cmp, pair + "[]");
  // The root's values are version 2, a reference to the comparer with id 2, bucket count 3, and a
  // reference to the pair array with id 3. The objects they point to come later in the stream.
  s.I32(2).U8(0x09).I32(2).I32(3).U8(0x09).I32(3);
  s.U8(0x04).I32(2).Str(cmp).I32(0);
  s.Library(9, core);
  // A one-dimensional array of two elements, whose type is a system class given by name.
  s.U8(0x07).I32(3).U8(0).I32(1).I32(2).U8(3).Str(pair);
  // The first pair spells out its member names and types under id -5.
  s.U8(0x04).I32(-5).Str(pair).I32(2).Str("key").Str("value").U8(1).U8(0).U8(8);
  s.U8(0x06).I32(6).Str("1").I32(10);
  // The second pair has its own id, -7, and takes its layout from -5, so it carries only its
  // values.
  s.U8(0x01).I32(-7).I32(-5).U8(0x06).I32(8).Str("best").I32(20);
  s.End();
  EXPECT_EQ(DecodeBytes<Dict>(s.bytes), (Dict{{"1", 10}, {"best", 20}}));
}

TEST(NrbfReader, GenericArgumentsLoseTheirAssemblyNames) {
  // The cut has to respect nesting: lib and V=1 go from the first argument, x from inside C, and
  // y, which follows C's closing brackets, from the second argument.
  EXPECT_EQ(RecordCodec::BareTypeName("A`2[[B, lib, V=1],[C`1[[D, x]], y]]"),
            "A`2[[B],[C`1[[D]]]]");
  EXPECT_EQ(RecordCodec::BareTypeName("FieldData"), "FieldData");
}

TEST(NrbfReader, EveryTruncationIsAnError) {
  const std::vector<std::vector<uint8_t>> streams = {
      RecordCodec::Encode(FieldData{1, 2, 3}), RecordCodec::Encode(LandData{}),
      RecordCodec::Encode(StoreData{}), RecordCodec::Encode(Dict{{"k", 1}, {"l", 2}}),
      RecordCodec::Encode(std::vector<std::string>{"x", "y"})};
  // Lengths run from 0 to one byte short of the full stream, so even a stream that lacks only its
  // last byte must fail.
  for (const auto& full : streams)
    for (size_t n = 0; n < full.size(); ++n) {
      std::string error;
      const std::vector<uint8_t> prefix(full.begin(),
                                        full.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(NrbfReader::Read(prefix, error)) << "prefix " << n;
      EXPECT_FALSE(error.empty());
    }
}

// A valid header followed by the given body.
std::vector<uint8_t> WithHeader(StreamBytes body) {
  StreamBytes s;
  s.Header();
  s.bytes.insert(s.bytes.end(), body.bytes.begin(), body.bytes.end());
  return s.bytes;
}

TEST(NrbfReader, HostileStreamsAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each class has one Object member whose value is the next class, so 200 records nest 200 deep.
  // The null record added in the table closes the innermost one, which leaves depth as the reason
  // to refuse.
  StreamBytes deep;
  for (int i = 0; i < 200; ++i)  // classes nested through Object members
    deep.U8(0x04).I32(i + 1).Str("N").I32(1).Str("m").U8(2);
  // Most cases are small but claim a lot. The string length FF FF FF FF 07 decodes to 2147483647,
  // and the rectangular array asks for 100000 cubed, or 10^15, elements. The reader has to check
  // such counts against the input before it relies on them. The others break the structure, such
  // as a null run of 3 in an array of 2 or a class that refers to metadata never defined.
  const std::vector<Case> cases = {
      {"no header", StreamBytes{}.U8(0x05).bytes},
      {"wrong version", StreamBytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes},
      {"no end record", WithHeader(StreamBytes{}.U8(0x06).I32(1).Str("x"))},
      {"root missing", WithHeader(StreamBytes{}.U8(0x06).I32(5).Str("x").End())},
      {"string longer than input",
       WithHeader(StreamBytes{}.U8(0x06).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07))},
      {"six-byte length",
       WithHeader(
           StreamBytes{}.U8(0x06).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01))},
      {"member count beyond input",
       WithHeader(StreamBytes{}.U8(0x04).I32(1).Str("C").I32(0x7FFFFFFF))},
      {"negative array length", WithHeader(StreamBytes{}.U8(0x10).I32(1).I32(-1))},
      {"huge null run",
       WithHeader(StreamBytes{}.U8(0x10).I32(1).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).End())},
      {"null run past the array",
       WithHeader(StreamBytes{}.U8(0x10).I32(1).I32(2).U8(0x0D).U8(3).End())},
      {"huge rectangular array", WithHeader(StreamBytes{}
                                                .U8(0x07)
                                                .I32(1)
                                                .U8(2)
                                                .I32(3)
                                                .I32(100000)
                                                .I32(100000)
                                                .I32(100000)
                                                .U8(2)
                                                .End())},
      {"primitive array past input", WithHeader(StreamBytes{}.U8(0x0F).I32(1).I32(1000).U8(8))},
      {"bad primitive type", WithHeader(StreamBytes{}.U8(0x0F).I32(1).I32(1).U8(4).U8(0))},
      {"unknown record", WithHeader(StreamBytes{}.U8(0x15).End())},
      {"class with unknown metadata", WithHeader(StreamBytes{}.U8(0x01).I32(1).I32(9).End())},
      {"class with unknown library",
       WithHeader(StreamBytes{}.U8(0x05).I32(1).Str("C").I32(0).I32(4).End())},
      {"reference at top level", WithHeader(StreamBytes{}.U8(0x09).I32(1).End())},
      {"nesting too deep", WithHeader(deep.U8(0x0A).End())},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(c.bytes, error)) << c.what;
    // An empty error would leave the caller without a reason, so the text is required as well as
    // the refusal.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(NrbfReader, DictionaryContentIsChecked) {
  const std::string text = PrefsUtility::Serialize(Dict{{"a", 1}, {"b", 2}});
  auto bytes = *Base64::Decode(text);
  // Rename the second key to the first one's text.
  const auto pos = std::search(bytes.begin(), bytes.end(),
                               std::begin("\x01"
                                          "b"),
                               std::begin("\x01"
                                          "b") +
                                   2);
  // The search takes the key together with its length byte 1. Replacing one letter by another
  // keeps that length right, so the stream stays well formed and the repeated key is all that is
  // wrong.
  ASSERT_NE(pos, bytes.end());
  *(pos + 1) = 'a';
  std::string error;
  EXPECT_FALSE(DecodeBytes<Dict>(bytes, &error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

}  // namespace
