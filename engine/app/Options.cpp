/*
 * Turns the command line into an Options value, answering help requests and bad input itself.
 * Build declares the options and both subcommands on a CLI11 app and binds them to fields of the
 * Options it is given, so that object has to stay in place until parsing ends. Validators screen
 * values as text first, and callbacks that store a parsed value rely on that, some unwrapping the
 * result without a look. Parse fills a fresh Options, checks combinations that no single option
 * can judge, and hands the result over only on success. Help builds the same declarations just to
 * print them.
 */
#include "engine/app/Options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <limits>
#include <sstream>

#include "engine/core/CharConv.h"

namespace nf {
namespace {

// "--script --headless" names no file: an option is never taken as another option's value.
const CLI::Validator kNotAnOption(
    [](const std::string& v) {
      // A validator answers with an error text, and an empty answer lets the value through. A lone
      // `-` passes, as --script needs for standard input; so does a value with a single dash in
      // front.
      return v.starts_with("--") ? "needs a value, not the option " + v : std::string();
    },
    "");

// A whole number that fits a uint64_t. CLI11's own conversion takes "-1" as 2^64-1 and
// saturates a longer number; a seed or a count given wrong must be an error instead.
CLI::Validator WholeNumber(uint64_t max) {
  // `max` is captured by value because the validator outlives this call.
  return CLI::Validator(
      [max](const std::string& v) {
        uint64_t n = 0;
        const char* end = v.data() + v.size();
        auto [p, ec] = std::from_chars(v.data(), end, n);
        // from_chars takes no sign for an unsigned type, so "-1" and "+5" fail at the first
        // character; "12x" leaves p short of the end, and 2^64 comes back as out of range.
        if (ec != std::errc() || p != end || v.empty())
          return "needs a whole number from 0 to " + std::to_string(max) + ", not " + v;
        // Reached only by numbers that fit 64 bits: with a limit of 2147483647, 2147483648 is
        // refused here. With the full 64-bit limit this test can't fire, and from_chars alone
        // catches the overflow.
        if (n > max) return "takes at most " + std::to_string(max) + ", not " + v;
        return std::string();
      },
      "");
}

const CLI::Validator kClockTime(
    [](const std::string& v) {
      return Clock::Parse(v) ? std::string()
                             : "needs a time such as 2026-06-01T10:00:00+09:00, not " + v;
    },
    "");

// N whole numbers from lo to hi, each but the last followed by `sep`.
template <size_t N>
std::optional<std::array<int, N>> ParseNumbers(const std::string& v, char sep, int lo, int hi) {
  std::array<int, N> n{};
  const char* p = v.data();
  const char* end = p + v.size();
  for (size_t i = 0; i < N; ++i) {
    // A minus sign is read here, since the type is signed, and it is the range test that then
    // turns a negative number away.
    auto [q, ec] = std::from_chars(p, end, n[i]);
    if (ec != std::errc() || n[i] < lo || n[i] > hi) return std::nullopt;
    p = q;
    // The end is tested before the separator is read, so "44,0" asked for four numbers stops here
    // without reading past the text. The last number expects no separator.
    if (i + 1 < N && (p == end || *p++ != sep)) return std::nullopt;
  }
  // Whatever follows the Nth number refuses the whole value: "540x1170x2" reads 540 and 1170, then
  // stops at the second x.
  if (p != end) return std::nullopt;
  return n;
}

// Four whole numbers of pixels, top, right, bottom and left, as a phone reports them.
constexpr int kMaxInset = 1000;
// The one parser serves both the validator and the --safe-area callback, so what passes the check
// can't fail when it is stored.
std::optional<SafeInsets> ParseInsets(const std::string& v) {
  const auto n = ParseNumbers<4>(v, ',', 0, kMaxInset);
  if (!n) return std::nullopt;
  return SafeInsets{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

const CLI::Validator kInsets(
    [](const std::string& v) {
      return ParseInsets(v) ? std::string()
                            : "needs four whole numbers of pixels from 0 to " +
                                  std::to_string(kMaxInset) + " such as 44,0,34,0, not " + v;
    },
    "");

// From a small phone's window to a large tablet's screen.
constexpr int kMinSide = 200;
constexpr int kMaxSide = 4096;
const CLI::Validator kWindowSize(
    [](const std::string& v) {
      // Both sides share one range, so portrait and landscape are equally good: 540x1170 passes,
      // 199x600 does not. The separator is a lower-case x with no spaces around it.
      return ParseNumbers<2>(v, 'x', kMinSide, kMaxSide)
                 ? std::string()
                 : "needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinSide) + " to " +
                       std::to_string(kMaxSide) + ", such as 540x1170, not " + v;
    },
    "");

// The callbacks run during parsing, after this function has returned, so they hold references to
// the caller's Options and not to anything local.
void DeclareSave(CLI::App& app, Options& o) {
  CLI::App* save = app.add_subcommand("save", "read or edit the saved game in the data folder")
                       ->require_subcommand(1);
  save->footer("--data-dir DIR may come before or after save; without it, the user's data folder.");
  save->parse_complete_callback([&o] { o.command = "save"; });
  SaveCommand& s = o.save;
  auto action = [&](const char* name, const char* description) {
    CLI::App* sub = save->add_subcommand(name, description);
    // `s` refers to o.save itself, which outlives this call; `name` is copied, as the parameter is
    // gone by then, and points at a string literal. The callback runs only for the action actually
    // given.
    sub->parse_complete_callback([&s, name] { s.action = name; });
    return sub;
  };
  action("dump", "print every entry, records and dates decoded")
      ->add_flag("--json", s.json, "the whole store as JSON (what export writes)");
  CLI::App* get = action("get", "print one entry, decoded (its default when never written)");
  get->add_option("KEY", s.key, "the saved key")->required();
  get->add_flag("--raw", s.raw, "the stored form, as it is");
  CLI::App* set = action("set", "write one entry (refused while a game runs on the store)");
  set->add_option("KEY", s.key, "the saved key")->required();
  set->add_option("VALUE", s.value, "in the form get prints (a record or date as its JSON)")
      ->required();
  set->add_flag("--raw", s.raw, "VALUE is the stored form (a string entry's exact text)");
  action("export", "write the whole store as JSON")
      ->add_option("FILE", s.file, "the JSON file to write")
      ->required();
  action("import", "replace every entry with a JSON file's (refused while a game runs)")
      ->add_option("FILE", s.file, "a file written by export")
      ->required();
}

// A range of seeds, A..B with A <= B, at most a thousand of them.
bool ParseSeeds(const std::string& v, uint64_t& first, uint64_t& last) {
  // For "3..7" the dots are at 1, so the numbers are the text before 1 and the text from 3 on.
  // "1...5" splits at the first pair and fails on ".5".
  const auto dots = v.find("..");
  if (dots == std::string::npos) return false;
  const auto number = [](std::string_view text, uint64_t& n) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
  };
  const std::string_view all(v);
  // first <= last must come before the subtraction, which would wrap for unsigned numbers. 5..1004
  // differs by 999 and is a full thousand seeds; 5..1005 is one too many. On failure `first` may
  // already be overwritten, so callers must not use either number then.
  return number(all.substr(0, dots), first) && number(all.substr(dots + 2), last) &&
         first <= last && last - first < 1000;
}

void DeclareSimulate(CLI::App& app, Options& o) {
  CLI::App* sim = app.add_subcommand(
      "simulate",
      "the economy report: the autopilot plays headless, its timeline and charts go to --out");
  sim->footer(
      "--seed N, --minutes M and --until-level N may come before or after simulate; the game is a "
      "fresh one in a folder of its own.");
  sim->parse_complete_callback([&o] { o.command = "simulate"; });
  // Required only once simulate is on the command line; a plain run of the game does not ask for
  // it.
  sim->add_option("--out", o.simulate.out, "the report's folder (created)")
      ->type_name("DIR")
      ->required()
      ->check(kNotAnOption);
  sim->add_option_function<std::string>(
         "--seeds",
         [&o](const std::string& v) {
           // The result can be ignored because the check below has already accepted the same text.
           // It parses into numbers of its own, so a refused range never reaches the options.
           ParseSeeds(v, o.simulate.firstSeed, o.simulate.lastSeed);
           o.simulate.seedRange = true;
         },
         "several seeds, at most 4 played at a time, and their spread drawn")
      ->type_name("A..B")
      ->check(CLI::Validator(
          [](const std::string& v) {
            uint64_t a = 0, b = 0;
            return ParseSeeds(v, a, b) ? std::string()
                                       : "needs A..B, whole numbers with A <= B and at most "
                                         "1000 seeds, not " +
                                             v;
          },
          ""));
}

// Every option and subcommand, in the order --help shows them.
void Declare(CLI::App& app, Options& o) {
  app.add_flag("--headless", o.headless,
               "no window and no sound; fixed 1/60 s frames as fast as the CPU allows");
  app.add_option("--script", o.script,
                 "run automation console commands from FILE (- for standard input)")
      ->type_name("FILE")
      ->check(kNotAnOption);
  app.add_option("--seed", o.seed, "fix every random draw")
      ->type_name("N")
      ->check(WholeNumber(std::numeric_limits<uint64_t>::max()));
  app.add_option("--data-dir", o.dataDir,
                 "keep the save store in DIR instead of the user's data folder")
      ->type_name("DIR")
      ->check(kNotAnOption);
  app.add_option("--lang", o.lang, "text set: Japanese, English or the default (Chinese)")
      ->type_name("ja|en|zh")
      ->check(CLI::IsMember({"ja", "en", "zh"}).description(""));
  // Frames are run in a 32-bit count; a larger one would wrap into "no limit".
  app.add_option("--frames", o.frames, "quit after N frames (at most 2147483647)")
      ->type_name("N")
      ->check(WholeNumber(std::numeric_limits<int32_t>::max()));
  // Parsed twice, once by the check and once here to store it; the check runs first, so the clock
  // is never set to an empty result by a bad time.
  app.add_option_function<std::string>(
         "--clock", [&o](const std::string& v) { o.clock = Clock::Parse(v); },
         "start the device clock at TIME, e.g. 2026-06-01T10:00:00+09:00")
      ->type_name("TIME")
      ->check(kClockTime);
  // Unwrapping is sound only because kInsets has run before this callback; without that check a
  // malformed value would dereference an empty optional.
  app.add_option_function<std::string>(
         "--safe-area", [&o](const std::string& v) { o.safeArea = *ParseInsets(v); },
         "keep the interface inside insets of T,R,B,L pixels, as a phone's notch would")
      ->type_name("T,R,B,L")
      ->check(kInsets);
  app.add_option_function<std::string>(
         "--size",
         [&o](const std::string& v) {
           // The separator and limits must match those in kWindowSize, since this unwraps what
           // that validator let through.
           const auto n = *ParseNumbers<2>(v, 'x', kMinSide, kMaxSide);
           o.width = n[0];
           o.height = n[1];
         },
         "the window's size in pixels (headless: the frame's), 540x960 if not given")
      ->type_name("WxH")
      ->check(kWindowSize);
  app.add_flag("--demo", o.demo, "the engine's demo scene instead of the game");
  app.add_option("--record", o.record,
                 "record the run's touches, steps and clock to FILE (with --replay: anew)")
      ->type_name("FILE")
      ->check(kNotAnOption);
  app.add_option("--replay", o.replay,
                 "play a recording back headless; print its final state hash and dump")
      ->type_name("FILE")
      ->check(kNotAnOption);
  // Zero is refused, which leaves it free to mean that the option was not given; Parse tests for
  // that with checkEvery > 0.
  app.add_option("--check-every", o.checkEvery,
                 "a state hash every N frames, recorded or compared (the first that differs)")
      ->type_name("N")
      ->check(WholeNumber(std::numeric_limits<int32_t>::max()))
      ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()).description(""));
  app.add_flag("--stats", o.stats,
               "print frame time, logic time, draw calls, triangles and memory every 60 frames, "
               "and how long after launch the first frame was drawn");
  app.add_flag("--autoplay", o.autoplay,
               "the autopilot plays a fresh game, in the window or headless");
  app.add_option("--until-level", o.untilLevel, "the level the autopilot plays to (default 14)")
      ->type_name("N")
      ->check(CLI::Validator(
          [](const std::string& v) {
            // The whole text must be the number: "7x" stops early and "" reads nothing, so both
            // are refused along with 0 and 15.
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            return ec == std::errc() && p == v.data() + v.size() && n >= 1 && n <= 14
                       ? std::string()
                       : "needs a level from 1 to 14, not " + v;
          },
          ""));
  app.add_option("--minutes", o.minutes,
                 "the game minutes the autopilot plays at most (default 1440)")
      ->type_name("M")
      ->check(CLI::Validator(
          [](const std::string& v) {
            double m = 0;
            auto [p, ec] = nf::FromChars(v.data(), v.data() + v.size(), m);
            // Both bounds are written so that odd values fail: NaN is not above 0, and infinity is
            // not within 1e6.
            return ec == std::errc() && p == v.data() + v.size() && m > 0 && m <= 1e6
                       ? std::string()
                       : "needs a number of game minutes above 0 (at most 1000000), not " + v;
          },
          ""));
  app.add_flag("--verbose", o.verbose, "the autopilot logs one line per decision");
  DeclareSave(app, o);
  DeclareSimulate(app, o);
  app.footer("Headless without --script or --frames reads console commands from standard input.");
}

// Shared by Parse and Help so the two can't drift apart. The help flag, fallthrough and formatter
// are set before Declare because CLI11 subcommands inherit them from the parent when they are
// added; set afterwards, they would miss save and simulate.
void Build(CLI::App& app, Options& o) {
  app.name("noodlefarm");
  app.description("noodlefarm: the game window, the headless runner, or a subcommand");
  app.set_help_flag("-h,--help", "this text (also after a subcommand)");
  // The game's options may follow a subcommand: noodlefarm save dump --data-dir DIR.
  app.fallthrough();
  app.get_formatter()->column_width(24);
  Declare(app, o);
}

}  // namespace

// Returns an exit code when the process should end now, 0 after help and 2 after any error, or
// nothing when the program should go on. On an exit code `options` is left as it was.
std::optional<int> Options::Parse(const std::vector<std::string>& args, Options& options,
                                  std::ostream& out, std::ostream& err) {
  CLI::App app;
  Options parsed;
  Build(app, parsed);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  try {
    // The first argument, the program's name, is left out of the reversed list; an empty list
    // stays empty.
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    // Help is itself a kind of ParseError in CLI11, so it has to be caught first or asking for it
    // would end with code 2.
    app.exit(help, out, err);
    return 0;
  } catch (const CLI::ParseError& e) {
    // Prints the message; CLI11's own exit code is dropped in favour of a single one for every bad
    // command line.
    app.exit(e, out, err);
    return 2;
  }
  // A replay plays on a data folder of its own: it would replace the saved game in another.
  const char* conflict = parsed.checkEvery > 0 && parsed.record.empty() && parsed.replay.empty()
                             ? "--check-every needs --record or --replay"
                         : !parsed.replay.empty() && !parsed.dataDir.empty()
                             ? "--replay plays on a data folder of its own: no --data-dir"
                             : nullptr;
  // One message at most: the first rule broken wins. These checks wait until parsing is done
  // because options may come in any order.
  if (conflict) {
    err << conflict << "\nRun with --help for more information.\n";
    return 2;
  }
  // No option sets audioRoot, so the caller's value is carried across before the assignment
  // replaces everything. Any other field filled in before the call is lost.
  parsed.audioRoot = options.audioRoot;
  options = std::move(parsed);
  return std::nullopt;
}

std::string Options::Help() {
  CLI::App app;
  Options unused;
  Build(app, unused);
  return app.help();
}

}  // namespace nf
