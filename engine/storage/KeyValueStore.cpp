/*
 * Keeps entries in memory and records what a flush must write. Set and DeleteKey mark single keys
 * in dirty_, DeleteAll raises clearedAll_, and MarkFlushed resets both once a backend has stored
 * the changes.
 */
#include "engine/storage/KeyValueStore.h"

namespace nf {

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void KeyValueStore::Set(const std::string& key, Value v) {
  entries_.insert_or_assign(key, std::move(v));
  dirty_.insert_or_assign(key, true);
}

void KeyValueStore::DeleteKey(const std::string& key) {
  // Marked even when absent from memory: the flush's DELETE is then a no-op, never wrong.
  entries_.erase(key);
  dirty_.insert_or_assign(key, false);
}

void KeyValueStore::DeleteAll() {
  entries_.clear();
  // The full clear covers earlier marks. Keys set afterwards are marked again, so a backend must
  // clear first and then write dirty_.
  dirty_.clear();
  clearedAll_ = true;
}

void KeyValueStore::MarkFlushed() {
  dirty_.clear();
  clearedAll_ = false;
}

bool MemoryKeyValueStore::Flush() {
  ++flushCount;
  // A store that is not durable reports success only when there was nothing to save, and its
  // changes stay pending.
  if (!durable_) return !HasChanges();
  MarkFlushed();
  return true;
}

}  // namespace nf
