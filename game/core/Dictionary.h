#pragma once
// A dictionary kept as .NET's generic Dictionary keeps one that no entry was removed from, so
// that its saved form is the platform's: entries enumerate (and serialise) in the order they
// were added, and it carries the two numbers that form holds, the version (one step per add or
// overwrite) and the bucket count, which grows through the platform's table of primes.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The bucket count .NET's hash tables take for at least `min` entries (HashHelpers.GetPrime).
int32_t DictionaryHashPrime(int64_t min);

template <typename K, typename V>
class Dictionary {
 public:
  using Entry = std::pair<K, V>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // Adds the entry, or replaces the value of the one there (the indexer's set).
  void Set(const K& key, V value) {
    Bump();
    if (const auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    const auto count = static_cast<int64_t>(entries_.size());
    if (hashSize_ == 0)
      hashSize_ = DictionaryHashPrime(0);
    else if (count >= hashSize_)
      hashSize_ = DictionaryHashPrime(2 * count);
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }
  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // A dictionary read back from its saved form: the stream's bucket count, its entries added
  // in order, then the stream's version. Nothing when a key comes twice.
  static std::optional<Dictionary> Restore(int32_t version, int32_t hashSize,
                                           std::vector<Entry> entries) {
    Dictionary d;
    d.hashSize_ = hashSize;
    for (auto& [key, value] : entries) {
      if (d.Find(key)) return std::nullopt;
      d.Set(key, std::move(value));
    }
    d.version_ = version;
    return d;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  int32_t Version() const { return version_; }
  int32_t HashSize() const { return hashSize_; }

  // The same entries in the same order (the bookkeeping numbers aside).
  bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

 private:
  // The platform's counter wraps rather than overflowing.
  void Bump() { version_ = static_cast<int32_t>(static_cast<uint32_t>(version_) + 1u); }

  std::vector<Entry> entries_;
  std::map<K, size_t> index_;
  int32_t version_ = 0;
  int32_t hashSize_ = 0;
};
