/*
 * Carries out one save command on the store in a data folder: showing it, reading or setting one
 * entry, or moving all of it to or from a JSON file. RunSaveCommand checks the folder and picks
 * the action; the helpers report failure by throwing Refused, which becomes a message and exit
 * code 1. Actions that only read go through ReadStore and take no lock. Those that write take the
 * lock, then open the writable store, and hold the lock until that store is destroyed.
 */
#include "tools/savejson/SaveCommand.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/CharConv.h"
#include "engine/core/Utf8.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "game/core/SavedCatalogue.h"
#include "tools/savejson/SaveJson.h"

namespace {

using nlohmann::json;
using Value = nf::KeyValueStore::Value;

// Thrown for a refusal; the message is printed and nothing has been written.
struct Refused {
  std::string message;
};

// The store as it is on the device, read without changing a byte; a folder without one holds a
// new game (every key at its default).
std::unique_ptr<nf::KeyValueStore> ReadStore(const std::string& dir) {
  struct stat st {};
  const std::string path = dir + "/" + nf::SqliteKeyValueStore::FileName;
  // Only ENOENT means a new game; other failures, such as denied access, go on to Read, which
  // supplies the error. lstat does not follow links, so a dangling link counts as a store and is
  // not mistaken for a new game.
  if (lstat(path.c_str(), &st) != 0 && errno == ENOENT)
    return std::make_unique<nf::MemoryKeyValueStore>();
  std::string error;
  auto store = nf::SqliteKeyValueStore::Read(dir, error);
  if (!store) throw Refused{error};
  return store;
}

// The entry, or the default the game would read for a key never written.
std::optional<Value> Current(const nf::KeyValueStore& store, const std::string& key) {
  const auto it = store.Entries().find(key);
  if (it != store.Entries().end()) return it->second;
  return SavedCatalogue::DefaultOf(key);
}

std::string RawText(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    char text[32];
    // The returned ptr marks the end of the number, so the buffer needs no terminator.
    return std::string(text, nf::ToChars(text, text + sizeof text, *f).ptr);
  }
  return std::get<std::string>(value);
}

// The type follows the value the key has now; with none known, the text is kept as a string, even
// "42". A number must use up the whole text and fit its type: for an int entry "12" passes, while
// "12abc", "3000000000" and empty text give nullopt.
std::optional<Value> RawValue(const std::string& text, const Value* current) {
  if (current && std::holds_alternative<int32_t>(*current)) {
    int32_t i = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return i;
  }
  if (current && std::holds_alternative<float>(*current)) {
    float f = 0;
    const auto [p, ec] = nf::FromChars(text.data(), text.data() + text.size(), f);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return f;
  }
  return text;
}

// Held while the store is written: a running game, which holds it too, refuses the write.
std::unique_ptr<nf::StoreLock> LockForWriting(const std::string& dir) {
  std::string error;
  auto lock = nf::StoreLock::TryExclusive(dir, error);
  if (!lock) throw Refused{error + "; quit it first"};
  return lock;
}

std::unique_ptr<nf::SqliteKeyValueStore> WritableStore(const std::string& dir) {
  auto store = nf::SqliteKeyValueStore::Open(dir);
  if (!store || !store->Writable())
    throw Refused{"the save store in " + dir + " cannot be written"};
  return store;
}

void Flush(nf::KeyValueStore& store) {
  if (!store.Flush()) throw Refused{"the save store could not be written"};
}

int Dump(const std::string& dir, bool asJson, std::ostream& out) {
  auto store = ReadStore(dir);
  if (asJson) {
    out << SaveJson::Export(*store).dump(2) << "\n";
    return 0;
  }
  // Lists only entries that were written; defaults, which Get falls back on, do not appear, so a
  // new game prints nothing.
  for (const auto& [key, value] : store->Entries())
    out << nf::EscapeInvalidUtf8(key) << " = " << SaveJson::Shown(key, value).dump() << "\n";
  return 0;
}

int Get(const std::string& dir, const nf::SaveCommand& c, std::ostream& out) {
  auto store = ReadStore(dir);
  const auto value = Current(*store, c.key);
  if (!value) throw Refused{"no entry \"" + c.key + "\" (and no default for it)"};
  if (c.raw)
    out << RawText(*value) << "\n";
  else
    out << SaveJson::Shown(c.key, *value).dump() << "\n";
  return 0;
}

int Set(const std::string& dir, const nf::SaveCommand& c) {
  // Locked before the current value is read, so a game holding the lock cannot change the entry
  // between the read and the write. Being declared before the store, the lock is also released
  // after the store is destroyed.
  const auto lock = LockForWriting(dir);
  // Current returns a copy, so the value outlives the temporary store it was read from.
  const auto current = Current(*ReadStore(dir), c.key);
  std::string error;
  std::optional<Value> value;
  if (c.raw) {
    value = RawValue(c.value, current ? &*current : nullptr);
    // Reached only when the entry is an int or a float, since RawValue accepts any text for the
    // rest.
    if (!value) error = "\"" + c.key + "\" holds a number, not " + c.value;
  } else {
    // Text that is no JSON stands for itself: save set SOME_TEXT_KEY hello.
    json shown = json::parse(c.value, nullptr, false);
    // So 42 is read as a number, "42" in quotes as a string, and a bare hello, which does not
    // parse, becomes the string hello.
    if (shown.is_discarded()) shown = c.value;
    value = SaveJson::FromShown(c.key, shown, current ? &*current : nullptr, error);
  }
  // A bad value is refused here, before the store is opened for writing.
  if (!value) throw Refused{error};
  auto store = WritableStore(dir);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The setter is picked by the type held in the variant; whatever is neither int nor float
        // goes to SetString.
        if constexpr (std::is_same_v<T, int32_t>)
          store->SetInt(c.key, v);
        else if constexpr (std::is_same_v<T, float>)
          store->SetFloat(c.key, v);
        else
          store->SetString(c.key, v);
      },
      *value);
  Flush(*store);
  return 0;
}

int Export(const std::string& dir, const std::string& file) {
  const std::string text = SaveJson::Export(*ReadStore(dir)).dump(2) + "\n";
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  // The stream buffers, so a full disk may show only at the flush; without checking it a cut-off
  // file could pass as success.
  if (!(f << text) || !f.flush()) throw Refused{"cannot write " + file};
  return 0;
}

int Import(const std::string& dir, const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) throw Refused{"cannot read " + file};
  const json document = json::parse(f, nullptr, false);
  if (document.is_discarded()) throw Refused{file + " is not JSON"};
  // Taken only once the file has parsed, so an unreadable or malformed file is refused without
  // touching the lock or the store.
  const auto lock = LockForWriting(dir);
  auto store = WritableStore(dir);
  std::string error;
  if (!SaveJson::Import(document, *store, error)) throw Refused{file + ": " + error};
  return 0;
}

}  // namespace

int RunSaveCommand(const nf::SaveCommand& c, const std::string& dataDir, std::ostream& out,
                   std::ostream& err) {
  try {
    struct stat st {};
    if (dataDir.empty()) throw Refused{"no data folder (no home folder; give --data-dir)"};
    // Without this check a mistyped folder would give ENOENT in ReadStore and be shown as a new
    // game. stat follows links, so a link to a folder is accepted.
    if (stat(dataDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      throw Refused{"the data folder " + dataDir + " does not exist"};
    if (c.action == "dump") return Dump(dataDir, c.json, out);
    if (c.action == "get") return Get(dataDir, c, out);
    if (c.action == "set") return Set(dataDir, c);
    if (c.action == "export") return Export(dataDir, c.file);
    if (c.action == "import") return Import(dataDir, c.file);
    throw Refused{"unknown save action " + c.action};
  } catch (const Refused& r) {
    // The message may repeat a key, value or path from the command line, so invalid UTF-8 in it is
    // escaped before printing.
    err << "noodlefarm save: " << nf::EscapeInvalidUtf8(r.message) << "\n";
    return 1;
  }
}
