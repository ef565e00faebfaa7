/*
 * Runs the command line parser on made-up argument lists and checks the exit code, the text it
 * writes and the options it fills in. ParseArgs puts the program name in front, catches both
 * streams and returns them as an Outcome, while the options stay with the caller, who can set
 * fields before the call and read them after. An empty exit code means the arguments were
 * accepted, 0 that help was printed and 2 that an argument was bad. Two further checks tie the
 * help text to the option names and to the README.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/Options.h"

namespace nf {
namespace {

struct Outcome {
  std::optional<int> exit;
  std::string out, err;
};

// Takes the list by value because it inserts the program name at the front, the place argv[0] has
// on a real command line; cases list only what follows it.
Outcome ParseArgs(std::vector<std::string> args, Options& o) {
  args.insert(args.begin(), "noodlefarm");
  std::ostringstream out, err;
  const auto exit = Options::Parse(args, o, out, err);
  return {exit, out.str(), err.str()};
}

TEST(Options, ParsesEveryOption) {
  Options o;
  // None of the arguments below sets this field, so it shows that parsing leaves alone what the
  // command line does not name.
  o.audioRoot = "kept";
  const Outcome r =
      ParseArgs({"--headless", "--script", "s.txt", "--seed", "42", "--data-dir", "/tmp/x",
                 "--lang", "ja", "--frames", "600", "--clock", "2026-06-01T10:00:00+09:00",
                 "--demo", "--size", "768x1024", "--safe-area", "59,0,34,12"},
                o);
  ASSERT_FALSE(r.exit) << r.err;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.demo);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.lang, "ja");
  EXPECT_EQ(o.frames, 600);
  ASSERT_TRUE(o.clock);
  // 10:00 at +09:00 is 01:00 UTC on the same day, hence the 1 in the hour's place.
  EXPECT_EQ(o.clock->utcTicks, Clock::TicksFromCivil({2026, 6, 1, 1, 0, 0, 0}));
  EXPECT_EQ(o.width, 768);
  EXPECT_EQ(o.height, 1024);
  // The four numbers run top, right, bottom, left, so 59,0,34,12 ends with 12 on the left.
  EXPECT_EQ(o.safeArea.top, 59);
  EXPECT_EQ(o.safeArea.bottom, 34);
  EXPECT_EQ(o.safeArea.left, 12);
  EXPECT_EQ(o.audioRoot, "kept");
  EXPECT_TRUE(o.command.empty());
}

TEST(Options, WithoutArgumentsPlaysWithTheDefaults) {
  Options o;
  ASSERT_FALSE(ParseArgs({}, o).exit);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.seed);
  // -1 means no --frames was given, which is why a typed -1 has to be refused as a value.
  EXPECT_EQ(o.frames, -1);
  EXPECT_FALSE(o.clock);
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
  EXPECT_EQ(o.safeArea.top + o.safeArea.right + o.safeArea.bottom + o.safeArea.left, 0);
}

// Each bad argument is an error naming what was wrong, exit 2, and leaves the options as they
// were (a half-parsed command line never runs).
TEST(Options, RejectsBadArgumentsWithAMessage) {
  // Each row pairs the arguments with a text the error must contain. Several sit just past a
  // limit: 18446744073709551616 is one more than 64 bits hold, 2147483648 is one more than an int
  // holds, and 0..1000 is 1001 seeds because both ends count. 18446744073709551615 fits 64 bits
  // but would turn into -1, the unset value, if it were narrowed to an int unchecked.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--lang", "fr"}, "--lang"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-1"}, "not -1"},
      {{"--seed", "18446744073709551616"}, "18446744073709551616"},
      {{"--frames", "ten"}, "not ten"},
      {{"--frames", "1e10"}, "1e10"},
      {{"--frames", "-1"}, "not -1"},
      {{"--frames", "18446744073709551615"}, "at most 2147483647"},
      {{"--frames", "2147483648"}, "at most 2147483647"},
      {{"--fast"}, "--fast"},
      {{"--clock", "tomorrow"}, "2026-06-01T10:00:00+09:00"},
      {{"--script", "--headless"}, "--headless"},
      {{"--data-dir", "--demo"}, "--demo"},
      {{"save"}, "subcommand"},
      {{"save", "get"}, "KEY"},
      {{"save", "set", "KEY_COIN_AMOUNT"}, "VALUE"},
      {{"save", "dump", "extra"}, "extra"},
      {{"save", "export"}, "FILE"},
      {{"save", "wipe"}, "subcommand"},
      {{"save", "get", "K", "--json"}, "--json"},
      {{"--until-level", "15"}, "1 to 14, not 15"},
      {{"--until-level", "0"}, "1 to 14, not 0"},
      {{"--minutes", "0"}, "above 0"},
      {{"--minutes", "soon"}, "not soon"},
      {{"--size", "540"}, "not 540"},
      {{"--size", "540x"}, "not 540x"},
      {{"--size", "540x960x2"}, "not 540x960x2"},
      {{"--size", "100x960"}, "from 200 to 4096"},
      {{"--size", "540x5000"}, "not 540x5000"},
      {{"--size", "-540x960"}, "not -540x960"},
      {{"--safe-area", "44,0,34"}, "not 44,0,34"},
      {{"--safe-area", "44,0,34,0,"}, "not 44,0,34,0,"},
      {{"--safe-area", "44,-1,34,0"}, "not 44,-1,34,0"},
      {{"--safe-area", "44,0,1001,0"}, "0 to 1000"},
      {{"simulate"}, "--out"},
      {{"simulate", "--out", "r", "--seeds", "5..2"}, "not 5..2"},
      {{"simulate", "--out", "r", "--seeds", "0..1000"}, "at most 1000 seeds"},
      {{"simulate", "--out", "r", "--seeds", "3"}, "not 3"},
  };
  for (const auto& [args, needle] : bad) {
    // Fresh options for each row, so nothing left by an earlier row can affect the check that the
    // defaults survived.
    Options o;
    const Outcome r = ParseArgs(args, o);
    EXPECT_EQ(r.exit, 2) << args[0];
    EXPECT_NE(r.err.find(needle), std::string::npos) << args[0] << ": " << r.err;
    // Rows such as save get K --json fail only after a valid subcommand has been read, so command
    // would show a parser that writes as it goes.
    EXPECT_TRUE(o.command.empty() && !o.headless && o.frames == -1) << args[0];
  }
}

TEST(Options, TheAutopilotAndTheEconomyReport) {
  Options o;
  ASSERT_FALSE(
      ParseArgs(
          {"--headless", "--autoplay", "--until-level", "7", "--minutes", "90.5", "--verbose"}, o)
          .exit);
  EXPECT_TRUE(o.autoplay && o.verbose);
  EXPECT_EQ(o.untilLevel, 7);
  // 90.5 has an exact binary form, so comparing with == is sound here.
  EXPECT_EQ(o.minutes, 90.5);
  // The game's options may come after the subcommand.
  Options sim;
  ASSERT_FALSE(
      ParseArgs({"simulate", "--seeds", "3..7", "--out", "report", "--until-level", "9"}, sim)
          .exit);
  EXPECT_EQ(sim.command, "simulate");
  EXPECT_EQ(sim.simulate.out, "report");
  // Tells a --seeds range from a single --seed. The range 3..7 keeps both ends, which makes five
  // seeds.
  EXPECT_TRUE(sim.simulate.seedRange);
  EXPECT_EQ(sim.simulate.firstSeed, 3u);
  EXPECT_EQ(sim.simulate.lastSeed, 7u);
  EXPECT_EQ(sim.untilLevel, 9);
  Options one;
  ASSERT_FALSE(ParseArgs({"simulate", "--seed", "4", "--out", "r"}, one).exit);
  // With --seed alone the range flag stays false and the number lands in the general seed option.
  EXPECT_FALSE(one.simulate.seedRange);
  EXPECT_EQ(one.seed, 4u);
}

TEST(Options, TheLargestValuesThatFitAreTaken) {
  Options o;
  // Each value is exactly one below the smallest one rejected as too large above, so the two tests
  // together pin the limits.
  ASSERT_FALSE(ParseArgs({"--frames", "2147483647", "--seed", "18446744073709551615"}, o).exit);
  EXPECT_EQ(o.frames, 2147483647);
  EXPECT_EQ(o.seed, 18446744073709551615u);
}

TEST(Options, HelpPrintsTheGeneratedTextAndExitsZero) {
  // The last list shows that help also wins when another valid option comes before it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help"}}) {
    Options o;
    const Outcome r = ParseArgs(args, o);
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, Options::Help());
    EXPECT_TRUE(r.err.empty());
  }
  const std::string help = Options::Help();
  for (const char* name : {"--headless", "--script", "--seed", "--data-dir", "--lang", "--frames",
                           "--clock", "--demo", "--size", "--safe-area", "--help", "save",
                           "--autoplay", "--until-level", "--minutes", "--verbose", "simulate"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
  Options o;
  // KEY and VALUE are both absent, which is an error without --help; asking for help takes
  // precedence over that.
  const Outcome sub = ParseArgs({"save", "set", "--help"}, o);
  EXPECT_EQ(sub.exit, 0);
  EXPECT_NE(sub.out.find("--raw"), std::string::npos) << sub.out;
}

// The README shows the real --help; a new option must be shown there too.
TEST(Options, TheReadmeShowsTheGeneratedHelp) {
  std::ifstream f(NF_README);
  ASSERT_TRUE(f) << NF_README;
  const std::string readme(std::istreambuf_iterator<char>(f), {});
  // The help text in the README starts right after this command line, so its newline belongs to
  // the searched text.
  const std::string intro = "$ build/noodlefarm --help\n";
  const size_t start = readme.find(intro);
  ASSERT_NE(start, std::string::npos);
  const size_t from = start + intro.size();
  // Compares everything up to the closing code fence character by character, so a changed space or
  // line break in the help fails too.
  EXPECT_EQ(readme.substr(from, readme.find("```", from) - from), Options::Help());
}

TEST(Options, SaveSubcommands) {
  struct Case {
    std::vector<std::string> args;
    // Filled by position: action, key, value, file, json, raw. Reordering fields of the same type
    // in SaveCommand would still compile but change what the rows mean.
    SaveCommand expected;
    std::string dataDir;
  };
  // The rows also fix the order rules: --data-dir works before or after the subcommand, --raw
  // before or after the operands, and -5 after a key is a value rather than an option.
  const std::vector<Case> cases = {
      {{"save", "dump"}, {"dump", "", "", "", false, false}, ""},
      {{"save", "dump", "--json", "--data-dir", "d"}, {"dump", "", "", "", true, false}, "d"},
      {{"--data-dir", "d", "save", "get", "KEY_COIN_AMOUNT"},
       {"get", "KEY_COIN_AMOUNT", "", "", false, false},
       "d"},
      {{"save", "get", "--raw", "K"}, {"get", "K", "", "", false, true}, ""},
      {{"save", "set", "K", "-5"}, {"set", "K", "-5", "", false, false}, ""},
      {{"save", "set", "K", "{\"a\": 1}", "--raw"},
       {"set", "K", "{\"a\": 1}", "", false, true},
       ""},
      {{"save", "export", "out.json"}, {"export", "", "", "out.json", false, false}, ""},
      {{"save", "import", "in.json"}, {"import", "", "", "in.json", false, false}, ""},
  };
  for (const Case& c : cases) {
    Options o;
    const Outcome r = ParseArgs(c.args, o);
    ASSERT_FALSE(r.exit) << c.args[1] << ": " << r.err;
    EXPECT_EQ(o.command, "save");
    EXPECT_EQ(o.save.action, c.expected.action);
    EXPECT_EQ(o.save.key, c.expected.key);
    EXPECT_EQ(o.save.value, c.expected.value);
    EXPECT_EQ(o.save.file, c.expected.file);
    EXPECT_EQ(o.save.json, c.expected.json);
    EXPECT_EQ(o.save.raw, c.expected.raw);
    EXPECT_EQ(o.dataDir, c.dataDir);
  }
}

}  // namespace
}  // namespace nf
