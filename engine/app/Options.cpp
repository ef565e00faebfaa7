#include "engine/app/Options.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace nf {

std::string Options::Usage(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "  --headless        no window and no sound; fixed 1/60 s frames as fast as the CPU "
         "allows\n"
         "  --script FILE     run automation console commands from FILE (- for standard input)\n"
         "  --seed N          fix every random draw\n"
         "  --data-dir DIR    keep the save store in DIR instead of the user's data folder\n"
         "  --lang ja|zh      text set: Japanese or the default (Chinese)\n"
         "  --frames N        quit after N frames\n"
         "  --clock TIME      start the device clock at TIME, e.g. 2026-06-01T10:00:00+09:00\n"
         "  --demo            the engine's demo scene instead of the game\n"
         "  --help            this text\n"
         "Headless without --script or --frames reads console commands from standard input.\n";
}

std::optional<std::string> Options::Parse(const std::vector<std::string>& args, Options& o) {
  auto value = [&](size_t& i) -> const std::string* {
    return i + 1 < args.size() ? &args[++i] : nullptr;
  };
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--script" || a == "--data-dir" || a == "--lang" || a == "--seed" ||
               a == "--frames" || a == "--clock") {
      const std::string* v = value(i);
      // "--script --headless" names no file: an option is never taken as a value.
      if (!v || v->empty() || v->starts_with("--")) return a + " needs a value";
      if (a == "--script") o.script = *v;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--clock") {
        o.clock = Clock::Parse(*v);
        if (!o.clock) return "--clock needs a time such as 2026-06-01T10:00:00+09:00, not " + *v;
      }
      if (a == "--lang") {
        if (*v != "ja" && *v != "zh") return "--lang takes ja or zh, not " + *v;
        o.lang = *v;
      }
      if (a == "--seed" || a == "--frames") {
        uint64_t n = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
        if (ec != std::errc() || p != v->data() + v->size())
          return a + " needs a non-negative whole number, not " + *v;
        // Frames are run in a 32-bit count; a larger one would wrap into "no limit".
        if (a == "--frames" && n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
          return "--frames takes at most 2147483647, not " + *v;
        if (a == "--seed")
          o.seed = n;
        else
          o.frames = static_cast<long>(n);
      }
    } else {
      return "unknown option " + a;
    }
  }
  return std::nullopt;
}

}  // namespace nf
