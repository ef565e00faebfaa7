#pragma once
// Reads an MS-NRBF stream into an NrbfGraph, up to its MessageEnd record; bytes after it are
// ignored. Every length and count is checked against the input and against an overall budget,
// so a hostile stream gives an error, never a read past its end or an unbounded allocation.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/NrbfGraph.h"

class NrbfReader {
 public:
  static std::optional<NrbfGraph> Read(std::span<const uint8_t> bytes, std::string& error);

 private:
  struct MemberType {
    NrbfBinaryType type = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;
  };
  struct ClassMeta {
    std::string name;
    std::string library;
    std::vector<std::string> names;
    std::vector<MemberType> types;
  };

  explicit NrbfReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool ReadStream();
  bool ReadLibrary();
  // One record in the place of a value. `slots` is how many array elements it stands for
  // (more than one only for the null-multiple records).
  bool ReadValue(NrbfValue& out, int32_t& slots, int depth);
  bool ReadSingleValue(NrbfValue& out, int depth);
  bool ReadClass(NrbfRecordType type, NrbfValue& out, int depth);
  bool ReadMemberTypes(ClassMeta& meta);
  bool ReadAdditionalInfo(MemberType& member);
  bool ReadArray(NrbfRecordType type, NrbfValue& out, int depth);
  bool ReadElements(NrbfObject& array, int32_t length, const MemberType& element, int depth);
  bool ReadPrimitive(NrbfPrimitiveType type, NrbfValue& out);
  bool ReadPrimitiveType(NrbfPrimitiveType& type);
  NrbfValue AddObject(NrbfObject object, int32_t id);

  bool ReadByte(uint8_t& v);
  bool ReadInt32(int32_t& v);
  bool ReadCount(int32_t& v);  // a non-negative count that fits in what is left
  bool ReadFixed(size_t size, int64_t& v, bool isSigned);
  bool ReadString(std::string& s);
  size_t Remaining() const { return bytes_.size() - pos_; }
  bool Spend(int64_t slots);
  bool Fail(std::string message);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  int64_t budget_ = 1 << 20;  // members and elements over the whole stream
  std::string error_;
  NrbfGraph graph_;
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, std::shared_ptr<const ClassMeta>> metas_;
};
