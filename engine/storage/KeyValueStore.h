#pragma once
// The device's persistent key-value store: 32-bit integers, floats and strings under string keys.
// Reads and writes act on memory; Flush() makes every change since the last flush durable at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace nf {

class KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  virtual ~KeyValueStore() = default;

  // A read returns the default when the key is absent or holds another type (as a phone's
  // preference store does: an integer read of a string entry gives the default).
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;
  // Empty when absent (or when the entry is not a string).
  std::string GetString(const std::string& key, const std::string& def = "") const;
  bool HasKey(const std::string& key) const { return entries_.count(key) != 0; }

  void SetInt(const std::string& key, int32_t v) { Set(key, v); }
  void SetFloat(const std::string& key, float v) { Set(key, v); }
  void SetString(const std::string& key, const std::string& v) { Set(key, v); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the changes since the last flush to the device; true when they are durable.
  // A failed flush keeps the changes, so the next flush writes them again.
  virtual bool Flush() = 0;
  // False while changes cannot reach the device at all (this session's progress would be lost).
  virtual bool Writable() const { return true; }

  // True when something was written or deleted since the last successful flush.
  bool HasChanges() const { return clearedAll_ || !dirty_.empty(); }

  const std::map<std::string, Value>& Entries() const { return entries_; }

 protected:
  void Set(const std::string& key, Value v);
  // A backend calls this once the changes are durable.
  void MarkFlushed();

  std::map<std::string, Value> entries_;
  // Keys changed (or deleted) since the last flush; a backend writes exactly these.
  std::map<std::string, bool> dirty_;  // key -> still present
  bool clearedAll_ = false;            // DeleteAll() since the last flush
};

// Memory only: tests and the simulator. Flush() records that it happened. A store that stands
// in for a device store that could not be had is not durable: its flushes say they failed, so
// nothing claims a save that did not happen.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  explicit MemoryKeyValueStore(bool durable = true) : durable_(durable) {}
  bool Flush() override;
  bool Writable() const override { return durable_; }
  int flushCount = 0;

 private:
  bool durable_;
};

}  // namespace nf
