/*
 * Writes a run to a text log, reads such a log back, and boils the state down to one number on
 * which two runs can be compared. ReplayRecorder wants Begin first, then BeforeStep and AfterStep
 * around each step, input entries between steps, and End last. Equal steps gather in a pending
 * count, and entries stamped with a frame flush that count first, so the file keeps the order of
 * events. ReplayLog::Read adds up the step counts as it goes and accepts a stamp only when it
 * equals that sum, so both sides must count frames alike.
 */
#include "engine/app/Replay.h"

#include <cstring>
#include <sstream>

#include "engine/core/CharConv.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"
#include "engine/ui/RectTransform.h"

namespace nf {
namespace {

constexpr const char* kMagic = "noodlefarm-replay 1";

// The string is cut at the end pointer ToChars returns, so buf needs no terminator.
std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = ToChars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

// The whole word has to be used up: "1.5x" stops at the x and is refused.
bool ReadFloat(const std::string& word, float& v) {
  auto [p, ec] = FromChars(word.data(), word.data() + word.size(), v);
  return ec == std::errc() && p == word.data() + word.size();
}

template <typename T>
bool ReadWhole(const std::string& word, T& v) {
  auto [p, ec] = FromChars(word.data(), word.data() + word.size(), v);
  return ec == std::errc() && p == word.data() + word.size();
}

// Stored strings may hold any bytes: they travel as hex.
std::string Hex(const std::string& bytes) {
  // The bytes are taken as unsigned, since a negative char would index outside the digits. The
  // high half goes first: 'A' (0x41) becomes "41".
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool FromHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    uint8_t b = 0;
    auto [p, ec] = FromChars(hex.data() + i, hex.data() + i + 2, b, 16);
    // Both digits must be consumed: "4g" parses as 4 but stops one character early, so it fails.
    if (ec != std::errc() || p != hex.data() + i + 2) return false;
    bytes += static_cast<char>(b);
  }
  return true;
}

bool ReadHash(const std::string& word, uint64_t& hash) {
  // HashText pads to 16 digits, so a shorter word is a damaged hash and not a small one.
  if (word.size() != 16) return false;
  auto [p, ec] = FromChars(word.data(), word.data() + word.size(), hash, 16);
  return ec == std::errc() && p == word.data() + word.size();
}

const char* TouchName(TouchEvent::Type t) {
  return t == TouchEvent::Type::Down ? "down" : t == TouchEvent::Type::Up ? "up" : "move";
}

// Each byte is XORed in before the multiplication, so the order of the bytes counts as well as
// their values.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  // The terminating zero is hashed too, which keeps neighbours apart: "ab" then "c" differs from
  // "a" then "bc".
  void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
  template <typename T>
  void Value(const T& v) {
    // Hashes the value's bytes in memory. T must have no padding and hold no pointers, or equal
    // states could give different hashes.
    Bytes(&v, sizeof v);
  }
};

}  // namespace

// The result depends on the order of the entries and of the scene's objects, so a run that creates
// the same objects in another order hashes differently.
uint64_t StateHash(const KeyValueStore& store, const Scene& scene) {
  Fnv f;
  for (const auto& [key, value] : store.Entries()) {
    f.Text(key);
    // The type goes in ahead of the value: an int 0 and a float 0 are the same four zero bytes,
    // and only the index tells them apart.
    f.Value(value.index());
    std::visit(
        [&](const auto& v) {
          // A string is hashed by its characters, as the bytes of the std::string object itself
          // would include an address.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            f.Text(v);
          else
            f.Value(v);
        },
        value);
  }
  // Interface widgets are left out: their layout is looks, and a change of looks must not
  // turn every recording into another run.
  for (const auto& obj : scene.objects()) {
    if (obj->GetComponent<RectTransform>()) continue;
    f.Text(obj->name);
    f.Value(obj->activeSelf());
    // Only the position relative to the parent counts; rotation and scale can differ without
    // changing the hash.
    const Vec3 p = obj->transform().localPosition();
    f.Value(p.x);
    f.Value(p.y);
    f.Value(p.z);
  }
  return f.h;
}

std::string HashText(uint64_t hash) {
  // Sixteen digits and the terminator. A hash of 255 prints as 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
  return buf;
}

// --- Reading -------------------------------------------------------------------------------

std::optional<ReplayLog> ReplayLog::Read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the recording " + path;
    return std::nullopt;
  }
  ReplayLog log;
  std::string line;
  int number = 0;
  const auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  // The first line must match exactly; even a trailing space makes it another format.
  if (!std::getline(in, line) || line != kMagic) {
    number = 1;
    return fail("not a noodlefarm recording");
  }
  number = 1;
  bool ended = false;
  // Frames covered by the step entries read so far. After "step 120 ..." it is 120, so "touch 120
  // ..." is accepted, while a stamp of 119 or 121 is refused.
  int64_t frames = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    if (ended) return fail("entries after the end");
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    ReplayEntry e;
    // Entries after the header carry the frame they come before, in order.
    const auto atFrame = [&](size_t i) {
      return i < w.size() && ReadWhole(w[i], e.frame) && e.frame == frames;
    };
    if (kind == "seed") {
      if (w.size() != 1 || !ReadWhole(w[0], log.seed)) return fail("seed needs a number");
    } else if (kind == "lang") {
      if (w.size() != 1) return fail("lang needs one word");
      // An empty language is written as "-", because an empty word would vanish when the line is
      // split at spaces.
      log.lang = w[0] == "-" ? "" : w[0];
    } else if (kind == "store") {
      if (w.size() != 3) return fail("store needs KEY TYPE VALUE");
      KeyValueStore::Value v;
      int32_t i = 0;
      float f = 0;
      std::string s;
      // A known type with a bad value matches none of the later branches either, so it ends in the
      // same failure as an unknown type.
      if (w[1] == "int" && ReadWhole(w[2], i))
        v = i;
      else if (w[1] == "float" && ReadFloat(w[2], f))
        v = f;
      else if (w[1] == "string" && FromHex(w[2], s))
        v = s;
      else
        return fail("store needs int, float or string (hex) with its value");
      log.store.emplace_back(w[0], v);
    } else if (kind == "clock" && w.size() == 2) {
      // Two words are the starting clock, without a frame. Any other count falls to the next
      // branch, which takes a clock jump with its frame and refuses the rest. The screen entries
      // are split the same way, by six words or three.
      if (!ReadWhole(w[0], log.utcTicks) || !ReadWhole(w[1], log.zoneTicks))
        return fail("clock needs UTC ticks and zone ticks");
    } else if (kind == "clock") {
      e.kind = ReplayEntry::Kind::Clock;
      if (w.size() != 3 || !atFrame(0) || !ReadWhole(w[1], e.utcTicks) ||
          !ReadWhole(w[2], e.zoneTicks))
        return fail("clock needs FRAME UTC ZONE at frame " + std::to_string(frames));
      log.entries.push_back(e);
    } else if (kind == "screen" && w.size() == 6) {
      ReplayScreen& sc = log.screen;
      if (!ReadWhole(w[0], sc.width) || !ReadWhole(w[1], sc.height) || sc.width <= 0 ||
          sc.height <= 0 || !ReadWhole(w[2], sc.insets.top) || !ReadWhole(w[3], sc.insets.right) ||
          !ReadWhole(w[4], sc.insets.bottom) || !ReadWhole(w[5], sc.insets.left))
        return fail("screen needs WIDTH HEIGHT and four insets in pixels");
    } else if (kind == "screen") {
      e.kind = ReplayEntry::Kind::Resize;
      if (w.size() != 3 || !atFrame(0) || !ReadWhole(w[1], e.width) || !ReadWhole(w[2], e.height) ||
          e.width <= 0 || e.height <= 0)
        return fail("screen needs FRAME WIDTH HEIGHT at frame " + std::to_string(frames));
      log.entries.push_back(e);
    } else if (kind == "step") {
      e.kind = ReplayEntry::Kind::Step;
      // Here the frame field holds the number of steps. The range test is written as a negated
      // "inside", so that a NaN time step, which fails every comparison, is refused too.
      if (w.size() != 2 || !ReadWhole(w[0], e.frame) || e.frame <= 0 || !ReadFloat(w[1], e.dt) ||
          !(e.dt >= 0.f && e.dt <= 1.f))
        return fail("step needs a count and a time step from 0 to 1 s");
      frames += e.frame;
      log.entries.push_back(e);
    } else if (kind == "touch") {
      e.kind = ReplayEntry::Kind::Touch;
      if (w.size() != 4 || !atFrame(0) || !ReadFloat(w[2], e.touch.position.x) ||
          !ReadFloat(w[3], e.touch.position.y))
        return fail("touch needs FRAME down|move|up X Y at frame " + std::to_string(frames));
      if (w[1] == "down")
        e.touch.type = TouchEvent::Type::Down;
      else if (w[1] == "move")
        e.touch.type = TouchEvent::Type::Move;
      else if (w[1] == "up")
        e.touch.type = TouchEvent::Type::Up;
      else
        return fail("touch takes down, move or up");
      log.entries.push_back(e);
    } else if (kind == "console") {
      e.kind = ReplayEntry::Kind::Console;
      if (!atFrame(0) || w.size() < 2)
        return fail("console needs FRAME COMMAND at frame " + std::to_string(frames));
      // The command is cut from the raw line, not joined from the words, so its inner spacing
      // survives. In "console 300 set KEY_X int 5" the frame is found at 8, and 8 + 3 + 1 = 12 is
      // where "set" begins.
      e.command = line.substr(line.find(w[0]) + w[0].size() + 1);
      log.entries.push_back(e);
    } else if (kind == "pause" || kind == "resume") {
      e.kind = kind == "pause" ? ReplayEntry::Kind::Pause : ReplayEntry::Kind::Resume;
      if (w.size() != 1 || !atFrame(0))
        return fail(kind + " needs FRAME, at frame " + std::to_string(frames));
      log.entries.push_back(e);
    } else if (kind == "hash" || kind == "end") {
      e.kind = ReplayEntry::Kind::Hash;
      if (w.size() != 2 || !atFrame(0) || !ReadHash(w[1], e.hash))
        return fail(kind + " needs FRAME HASH at frame " + std::to_string(frames));
      if (kind == "hash") {
        log.entries.push_back(e);
      } else {
        // The end's hash is kept apart from the entries, and from here on only blank lines may
        // follow.
        log.finalHash = e.hash;
        ended = true;
      }
    } else {
      return fail("unknown entry " + kind);
    }
  }
  if (!ended) return fail("the recording has no end (the run stopped before it quit?)");
  log.frames = frames;
  return log;
}

// --- Writing -------------------------------------------------------------------------------

ReplayRecorder::ReplayRecorder(const std::string& path, int checkEvery)
    : out_(path, std::ios::trunc), checkEvery_(checkEvery) {}

// No flush here: the text may sit in the stream's buffer until End, so a run that is cut short can
// lose its last lines.
void ReplayRecorder::Line(const std::string& text) { out_ << text << "\n"; }

void ReplayRecorder::FlushSteps() {
  // Nothing pending writes nothing, as Read refuses a step count of 0.
  if (pendingSteps_ == 0) return;
  Line("step " + std::to_string(pendingSteps_) + " " + FloatText(pendingDt_));
  pendingSteps_ = 0;
}

void ReplayRecorder::Begin(uint64_t seed, const std::string& lang, const KeyValueStore& store) {
  Line(kMagic);
  Line("seed " + std::to_string(seed));
  Line("lang " + (lang.empty() ? std::string("-") : lang));
  // The same reading goes into the header and becomes the expected time, so a clock moved between
  // here and the first step is still noticed and gets an entry at frame 0.
  expectedTicks_ = Clock::UtcNowTicks();
  Line("clock " + std::to_string(expectedTicks_) + " " +
       std::to_string(Clock::UtcOffsetAtUtc(expectedTicks_)));
  const SafeInsets in = Screen::Insets();
  Line("screen " + std::to_string(Screen::Width()) + " " + std::to_string(Screen::Height()) + " " +
       std::to_string(in.top) + " " + std::to_string(in.right) + " " + std::to_string(in.bottom) +
       " " + std::to_string(in.left));
  for (const auto& [key, value] : store.Entries()) {
    if (auto* i = std::get_if<int32_t>(&value))
      Line("store " + key + " int " + std::to_string(*i));
    else if (auto* f = std::get_if<float>(&value))
      Line("store " + key + " float " + FloatText(*f));
    else
      Line("store " + key + " string " + Hex(std::get<std::string>(value)));
  }
}

void ReplayRecorder::Touch(const TouchEvent& e) {
  // With 120 steps pending, the touch is stamped 120. Written before those steps, it would meet a
  // sum of 0 in Read and be refused.
  FlushSteps();
  Line("touch " + std::to_string(frames_) + " " + TouchName(e.type) + " " +
       FloatText(e.position.x) + " " + FloatText(e.position.y));
}

void ReplayRecorder::Resize(int width, int height) {
  FlushSteps();
  Line("screen " + std::to_string(frames_) + " " + std::to_string(width) + " " +
       std::to_string(height));
}

// The command has to be one non-empty line: a line break would split the entry in two, and Read
// wants at least one word after the frame.
void ReplayRecorder::Console(const std::string& command) {
  FlushSteps();
  Line("console " + std::to_string(frames_) + " " + command);
}

void ReplayRecorder::Pause() {
  FlushSteps();
  Line("pause " + std::to_string(frames_));
}

void ReplayRecorder::Resume() {
  FlushSteps();
  Line("resume " + std::to_string(frames_));
}

// This relies on a clock that stands still between steps; one that ran on by itself would add a
// clock entry before each step. AfterStep takes the next expected time, so ticks that pass during
// the step are not a jump.
void ReplayRecorder::BeforeStep(float dt) {
  const int64_t now = Clock::UtcNowTicks();
  if (now != expectedTicks_) {
    FlushSteps();
    Line("clock " + std::to_string(frames_) + " " + std::to_string(now) + " " +
         std::to_string(Clock::UtcOffsetAtUtc(now)));
  }
  // Must come before the new dt is stored, since FlushSteps writes the old one. Steps of 0.5, 0.5
  // and 0.25 give "step 2 0.5" and start a new count.
  if (pendingSteps_ > 0 && dt != pendingDt_) FlushSteps();
  pendingDt_ = dt;
}

void ReplayRecorder::AfterStep(float, const KeyValueStore& store, const Scene& scene) {
  ++pendingSteps_;
  ++frames_;
  expectedTicks_ = Clock::UtcNowTicks();
  // The frame is already counted, so with a check every 600 the first hash is stamped 600. The
  // test for 0 also keeps the remainder from dividing by zero.
  if (checkEvery_ > 0 && frames_ % checkEvery_ == 0) {
    FlushSteps();
    Line("hash " + std::to_string(frames_) + " " + HashText(StateHash(store, scene)));
  }
}

void ReplayRecorder::End(const KeyValueStore& store, const Scene& scene) {
  // A second call must write nothing, because Read refuses entries after the end.
  if (ended_) return;
  ended_ = true;
  FlushSteps();
  Line("end " + std::to_string(frames_) + " " + HashText(StateHash(store, scene)));
  // Pushes the text out now instead of in the destructor, so ok() can still report a failed write.
  out_.flush();
}

}  // namespace nf
