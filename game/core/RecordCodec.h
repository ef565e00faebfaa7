#pragma once
// The stored kinds as MS-NRBF streams: each Encode writes the stream as .NET's binary formatter
// lays it out; each Decode reads it back from a parsed stream, matching classes and members by
// name (whatever library a stream names) and checking the type of everything it takes.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Dictionary.h"
#include "game/core/FieldData.h"
#include "game/core/LandData.h"
#include "game/core/NrbfGraph.h"
#include "game/core/StoreData.h"

class RecordCodec {
 public:
  static std::vector<uint8_t> Encode(const FieldData& record);
  static std::vector<uint8_t> Encode(const LandData& record);
  static std::vector<uint8_t> Encode(const StoreData& record);
  static std::vector<uint8_t> Encode(const Dictionary<std::string, int32_t>& dict);
  static std::vector<uint8_t> Encode(const std::vector<int32_t>& list);
  static std::vector<uint8_t> Encode(const std::vector<std::string>& list);

  // The records written as a fixed frame around their values: true when the stream is that
  // frame, read without parsing; false leaves it to Decode (another writer's layout, or not a
  // record at all).
  static bool DecodeFrame(std::span<const uint8_t> stream, FieldData& out);
  static bool DecodeFrame(std::span<const uint8_t> stream, StoreData& out);

  // The same records as their stored text, the frame's padded buffer in Base64, made from the
  // frame's own text: only the groups of characters over the values differ from record to
  // record. DecodeText is true when the text is the frame's outside those groups; anything
  // else is for Base64 and DecodeFrame or Decode to read.
  static std::string EncodeText(const FieldData& record);
  static std::string EncodeText(const StoreData& record);
  static bool DecodeText(std::string_view text, FieldData& out);
  static bool DecodeText(std::string_view text, StoreData& out);

  // The buffer a stream is stored in, as the platform's memory stream grows it: 256 bytes,
  // doubled until the stream fits; the bytes after the stream are zero.
  static size_t PaddedSize(size_t streamSize);

  // False, with the reason in `error`, when the stream holds something else.
  static bool Decode(const NrbfGraph& graph, FieldData& out, std::string& error);
  static bool Decode(const NrbfGraph& graph, LandData& out, std::string& error);
  static bool Decode(const NrbfGraph& graph, StoreData& out, std::string& error);
  static bool Decode(const NrbfGraph& graph, Dictionary<std::string, int32_t>& out,
                     std::string& error);
  static bool Decode(const NrbfGraph& graph, std::vector<int32_t>& out, std::string& error);
  static bool Decode(const NrbfGraph& graph, std::vector<std::string>& out, std::string& error);

  // A type name without the assembly names of its generic arguments:
  // "Dictionary`2[[System.String, mscorlib, ...],[System.Int32, mscorlib, ...]]" becomes
  // "Dictionary`2[[System.String],[System.Int32]]".
  static std::string BareTypeName(std::string_view name);
};
