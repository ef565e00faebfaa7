/*
 * Turns lines of text into actions on a running game and prints what they yield. Run feeds a
 * stream line by line to Execute, which strips comments and blanks, handles the echo setting and
 * tells the host of successful state changes, while Command does the work by testing the first
 * word. Failure comes back as an optional message: nullopt means success, and the first message
 * ends Run with code 2. Scene, store and frames are reached through host_, but the device clock is
 * set directly. The echo setting, the last touch position and the quit flag carry over from one
 * line to the next.
 */
#include "engine/app/Console.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/app/HintFollower.h"
#include "engine/core/CharConv.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/device/Clock.h"
#include "engine/input/Input.h"
#include "engine/storage/KeyValueStore.h"

namespace nf {
namespace {

std::string Trim(const std::string& s) {
  // The carriage return is in the set because getline leaves it on lines that end in CR LF. Text
  // made of blanks alone must return early, since substr at npos would throw.
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Splits off the first word; `rest` keeps the remainder (names and strings may hold spaces).
std::string FirstWord(const std::string& s, std::string& rest) {
  // Expects trimmed text: a leading blank would give an empty first word. `rest` must not be the
  // same string as `s`, which is read again after `rest` is written.
  const auto sp = s.find_first_of(" \t");
  if (sp == std::string::npos) {
    rest.clear();
    return s;
  }
  rest = Trim(s.substr(sp + 1));
  return s.substr(0, sp);
}

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = FromChars(text.data(), end, value);
  // The whole text must be used up, so "12x" is refused rather than read as 12.
  return ec == std::errc() && p == end;
}

nlohmann::json ToJson(const KeyValueStore::Value& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) {
    // The shortest text that reads back as the same float, not the float widened to double.
    char buf[32];
    // For example 0.1f becomes the text "0.1" and then the double 0.1, where a plain widening
    // would print 0.10000000149011612. The buffer has no terminating zero, so `end` marks where
    // the text stops.
    auto [end, ec] = ToChars(buf, buf + sizeof buf, *f);
    double d = 0;
    FromChars(buf, end, d);
    return d;
  }
  // A stored string may hold any bytes; what the console prints is always valid UTF-8.
  return EscapeInvalidUtf8(std::get<std::string>(v));
}

// The most frames one command runs: what a 32-bit count holds (over a year of game time).
constexpr double kMaxFrames = std::numeric_limits<int32_t>::max();

}  // namespace

std::string Console::Dump(const KeyValueStore& store, const std::string& prefixes) {
  // `prefixes` is a list parted by blanks, and a key is shown when it starts with any one of them.
  // An empty list shows the whole store.
  std::vector<std::string> wanted;
  std::istringstream words(prefixes);
  for (std::string w; words >> w;) wanted.push_back(w);
  const auto shown = [&](const std::string& key) {
    return wanted.empty() || std::any_of(wanted.begin(), wanted.end(),
                                         [&](const std::string& w) { return key.starts_with(w); });
  };
  // The ordered kind keeps keys as they are inserted, so the output follows the order of
  // Entries(). When nothing matches it prints {}.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [k, v] : store.Entries())
    if (shown(k)) j[k] = ToJson(v);
  return j.dump();
}

GameObject* Console::Object(const std::string& name, std::string& error) {
  if (name.empty()) {
    error = "missing object name";
    return nullptr;
  }
  // "Owner/child": several objects share a name, so a path picks one under a named owner.
  GameObject* obj = nullptr;
  // For "Shop/Panel/Buy" the first pass looks up "Shop" in the scene, the second starts at 5 and
  // finds "Panel" under it, and the third finds "Buy" under that and stops for want of a slash. An
  // empty part, as in "Shop/" or "/Buy", counts as not found.
  size_t from = 0;
  while (true) {
    const size_t slash = name.find('/', from);
    const std::string part = name.substr(from, slash == std::string::npos ? slash : slash - from);
    if (obj) {
      Transform* child = part.empty() ? nullptr : obj->transform().Find(part);
      obj = child ? &child->gameObject() : nullptr;
    } else {
      obj = part.empty() ? nullptr : host_.GetScene().Find(part);
    }
    if (!obj || slash == std::string::npos) break;
    from = slash + 1;
  }
  if (!obj) error = "no object named \"" + name + "\"";
  return obj;
}

std::optional<std::string> Console::Execute(const std::string& rawLine, std::ostream& out) {
  std::string line = rawLine;
  // The cut falls at the first # wherever it stands, even within a value: "set k string a#b"
  // stores "a".
  if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
  line = Trim(line);
  if (line.empty()) return std::nullopt;
  if (line.starts_with("set ") || line.starts_with("press ")) {
    auto error = Command(line, out);
    // Told only after success, so a refused command never enters a recording. The replay runs this
    // same line through Execute again. Touches, pause and resume need no such call, as Application
    // records them by other ways.
    if (!error) host_.StateCommand(line);
    return error;
  }
  if (line == "echo on" || line == "echo off") {
    echo_ = line == "echo on";
    return std::nullopt;
  }
  if (!echo_) return Command(line, out);
  // The command goes above what it printed, so a transcript reads on its own.
  std::ostringstream printed;
  auto error = Command(line, printed);
  // A command that printed nothing is not echoed either. Output is held back until the command has
  // finished.
  if (!printed.str().empty()) out << "> " << line << "\n" << printed.str();
  return error;
}

std::optional<std::string> Console::Command(const std::string& line, std::ostream& out) {
  std::string rest;
  const std::string cmd = FirstWord(line, rest);
  std::string error;

  if (cmd == "frames" || cmd == "seconds") {
    const bool inFrames = cmd == "frames";
    const double perUnit = inFrames ? 1.0 : 60.0;
    double amount = 0;
    // The bounds are checked before the conversion to int, which could not hold a larger or
    // non-finite amount. Seconds may be fractional and are rounded to whole frames, so 1.5 runs
    // 90; a fractional count of frames is refused.
    if (!ParseNumber(rest, amount) || !std::isfinite(amount) || amount < 0 ||
        amount * perUnit > kMaxFrames || (inFrames && amount != std::floor(amount)))
      return inFrames
                 ? "frames needs a whole number from 0 to " + std::to_string(int32_t(kMaxFrames))
                 : "seconds needs a number from 0 to " + std::to_string(int32_t(kMaxFrames / 60.0));
    host_.RunFrames(static_cast<int>(std::lround(amount * perUnit)));
    return std::nullopt;
  }
  if (cmd == "clock") {
    std::string arg;
    const std::string action = FirstWord(rest, arg);
    if (action.empty()) {
      out << Clock::NowText() << "\n";
      return std::nullopt;
    }
    if (action == "set") {
      const auto setting = Clock::Parse(arg);
      if (!setting) return "clock set needs a time such as 2026-06-01T10:00:00+09:00";
      Clock::Set(*setting);
      return std::nullopt;
    }
    double seconds = 0;
    if (action != "advance" || !ParseNumber(arg, seconds) || seconds < 0 || !std::isfinite(seconds))
      return "clock needs set TIME or advance SECONDS (not negative)";
    // Moves the device clock alone; no frame is run here.
    Clock::Advance(seconds);
    return std::nullopt;
  }
  if (cmd == "touch") {
    std::string coords;
    const std::string kind = FirstWord(rest, coords);
    auto& input = host_.GetScene().Service<Input>();
    if (kind == "up") {
      if (!coords.empty()) return "touch up takes no position";
      // The finger lifts where the last down or move left it.
      input.Queue({TouchEvent::Type::Up, lastTouch_});
      return std::nullopt;
    }
    if (kind != "down" && kind != "move") return "touch needs down, move or up";
    std::string ys;
    const std::string xs = FirstWord(coords, ys);
    float x = 0, y = 0;
    // Both numbers are read before lastTouch_ changes, so a malformed command leaves the earlier
    // position for a later "touch up".
    if (!ParseNumber(xs, x) || !ParseNumber(ys, y)) return "touch " + kind + " needs X Y";
    lastTouch_ = Vec2(x, y);
    input.Queue({kind == "down" ? TouchEvent::Type::Down : TouchEvent::Type::Move, lastTouch_});
    return std::nullopt;
  }
  if (cmd == "press") {
    GameObject* obj = Object(rest, error);
    if (!obj) return error;
    if (!host_.Press(*obj)) return "\"" + rest + "\" has no button that can be pressed";
    return std::nullopt;
  }
  if (cmd == "get") {
    if (rest.empty()) return "get needs a key";
    const auto& entries = host_.Store().Entries();
    auto it = entries.find(rest);
    // A key never written reads as the game would read it: its catalogue default.
    std::optional<KeyValueStore::Value> value;
    if (it != entries.end())
      value = it->second;
    else
      value = host_.DefaultOf(rest);
    // Prints null when the key is neither stored nor in the catalogue, which is not an error.
    out << (value ? ToJson(*value) : nlohmann::json(nullptr)).dump() << "\n";
    return std::nullopt;
  }
  if (cmd == "objects") {
    // Each name once, sorted: the names press, text, active and where take.
    std::set<std::string> names;
    for (const auto& obj : host_.GetScene().objects())
      if (obj && obj->name.starts_with(rest)) names.insert(obj->name);
    for (const std::string& name : names) out << EscapeInvalidUtf8(name) << "\n";
    return std::nullopt;
  }
  if (cmd == "set") {
    std::string afterKey, value;
    const std::string key = FirstWord(rest, afterKey);
    const std::string type = FirstWord(afterKey, value);
    // The value is not checked here, so "set k string" stores an empty string. Keys cannot hold
    // blanks; string values can, though blanks at either end are trimmed away.
    if (key.empty() || type.empty()) return "set needs KEY int|float|string VALUE";
    auto& store = host_.Store();
    if (type == "int") {
      int32_t v = 0;
      if (!ParseNumber(value, v)) return "not a 32-bit integer: \"" + value + "\"";
      store.SetInt(key, v);
    } else if (type == "float") {
      float v = 0;
      if (!ParseNumber(value, v)) return "not a number: \"" + value + "\"";
      store.SetFloat(key, v);
    } else if (type == "string") {
      store.SetString(key, value);
    } else {
      return "set type must be int, float or string, not \"" + type + "\"";
    }
    return std::nullopt;
  }
  if (cmd == "dump") {
    out << Dump(host_.Store(), rest) << "\n";
    return std::nullopt;
  }
  if (cmd == "text") {
    GameObject* obj = Object(rest, error);
    if (!obj) return error;
    auto text = host_.Text(*obj);
    if (!text) return "\"" + rest + "\" has no label";
    out << EscapeInvalidUtf8(*text) << "\n";
    return std::nullopt;
  }
  if (cmd == "active") {
    GameObject* obj = Object(rest, error);
    if (!obj) return error;
    out << (obj->activeInHierarchy() ? "true" : "false") << "\n";
    return std::nullopt;
  }
  if (cmd == "where") {
    GameObject* obj = Object(rest, error);
    if (!obj) return error;
    const Vec3 p = obj->transform().position();
    out << p.x << " " << p.y << " " << p.z << "\n";
    return std::nullopt;
  }
  if (cmd == "screen") {
    GameObject* obj = Object(rest, error);
    if (!obj) return error;
    // An object without a screen point is an answer, not a failure, so a script goes on after
    // "hidden".
    if (auto at = ScreenPoint(host_.GetScene(), *obj))
      out << std::lround(at->x) << " " << std::lround(at->y) << "\n";
    else
      out << "hidden\n";
    return std::nullopt;
  }
  if (cmd == "hints") {
    if (!rest.empty()) return "hints takes no argument";
    const auto hints = VisibleHints(host_.GetScene());
    if (hints.empty()) out << "none\n";
    for (const Hint& h : hints) out << HintLine(h) << "\n";
    return std::nullopt;
  }
  if (cmd == "follow-hint") {
    double seconds = 0;
    // Written as a negated <= so that NaN, which fails any comparison, is refused too.
    if (!ParseNumber(rest, seconds) || seconds <= 0 || !(seconds * 60.0 <= kMaxFrames))
      return "follow-hint needs a number of seconds";
    // The follower runs its frames through the host, as the frames command does, with a limit of
    // 60 for each second given.
    HintFollower follower(host_.GetScene(), [this](int frames) { host_.RunFrames(frames); });
    follower.Follow(static_cast<int>(std::lround(seconds * 60.0)));
    return std::nullopt;
  }
  if (cmd == "stats") {
    if (!rest.empty()) return "stats takes no argument";
    out << host_.Stats().Line() << "\n";
    return std::nullopt;
  }
  if (cmd == "screenshot") {
    // The length is tested first, or size() - 4 would wrap round on a short name. Five characters
    // leave at least one before the ending, which must be in lower case.
    if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png")
      return "screenshot needs a FILE.png";
    if (!host_.Screenshot(rest)) return "could not write the screenshot " + rest;
    return std::nullopt;
  }
  if (cmd == "pause" || cmd == "resume" || cmd == "quit") {
    if (!rest.empty()) return cmd + " takes no argument";
    if (cmd == "pause") host_.Pause();
    if (cmd == "resume") host_.Resume();
    if (cmd == "quit") {
      // Ends Run's loop after this line, with code 0. The runner calls Quit once more afterwards,
      // which Application ignores.
      quit_ = true;
      host_.Quit();
    }
    return std::nullopt;
  }
  return "unknown command \"" + cmd + "\"";
}

int Console::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number;
    if (auto e = Execute(line, out)) {
      err << "script line " << number << ": " << EscapeInvalidUtf8(*e) << "\n";
      // What earlier lines did stays done. A headless run given this code skips its --frames and
      // quits.
      return 2;
    }
    // Flushed line by line, so a program driving the console through a pipe can read each answer
    // before it sends the next command.
    out.flush();
  }
  return 0;
}

}  // namespace nf
