/*
 * Plays fresh games with the autopilot and turns them into tables, charts and a web page. A single
 * seed is played in this process: the driver runs the bot, samples the timeline after each of its
 * frames, and writes the CSV files before the charts that read them. A range of seeds starts this
 * same executable once per seed, a few at a time, each with its own folder. When all have ended,
 * the parent reads their level times back from those folders and draws the comparison.
 */
#include "app/autopilot/Report.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Timeline.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

constexpr int kAtOnce = 4;

// A private folder for the fresh game's store; in memory where the system has such a folder,
// since the game syncs its store to the disk every few seconds of play.
std::string FreshDataFolder() {
  // The first writable base wins. mkdtemp replaces the X's in place, so the path returned is the
  // real, unique name and games running side by side do not share a store. Empty when neither base
  // works.
  for (const char* base : {"/dev/shm", "/tmp"}) {
    std::string path = std::string(base) + "/noodlefarm-simulate-XXXXXX";
    if (access(base, W_OK) == 0 && mkdtemp(path.data())) return path;
  }
  return "";
}

// Runs a gnuplot script; false (with the reason in `err`) when gnuplot is missing or fails.
bool Plot(const std::string& script, std::ostream& err) {
  FILE* gnuplot = popen("gnuplot", "w");
  if (!gnuplot) {
    err << "simulate: gnuplot cannot be started (apt-get install gnuplot-nox)\n";
    return false;
  }
  std::fwrite(script.data(), 1, script.size(), gnuplot);
  // popen starts a shell, so it can succeed with no gnuplot installed; that case shows up only
  // here, as a nonzero status.
  const int status = pclose(gnuplot);
  if (status != 0) err << "simulate: gnuplot failed (apt-get install gnuplot-nox)\n";
  return status == 0;
}

const char* const kTerminal =
    // Plain text: the column names' underscores are not subscripts.
    "set terminal pngcairo noenhanced size 960,540 font 'sans,11'\n"
    "set datafile separator ','\n"
    "set grid\n";

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// The charts of one game.
bool PlotGame(const std::string& dir, const Timeline& timeline, std::ostream& err) {
  std::ostringstream p;
  p << kTerminal;
  p << "set output " << Quote(dir + "/coins.png") << "\n"
    << "set title 'Coins over game time (dashed: a level reached)'\n"
    << "set xlabel 'game hours'\nset ylabel 'coins'\nset key left top\n";
  const auto& times = timeline.levelTimes();
  // Entry 0 is level 1, where the game starts, so the marks begin with level 2. A times[1] of 5400
  // draws a line at 1.5 hours labelled L2. The label heights cycle through three steps so that
  // levels reached close together do not overprint.
  for (size_t i = 1; i < times.size(); ++i)
    p << "set arrow from " << times[i] / 3600.0 << ", graph 0 to " << times[i] / 3600.0
      << ", graph 1 nohead dt 2 lc rgb '#999999'\n"
      << "set label 'L" << i + 1 << "' at " << times[i] / 3600.0 << ", graph "
      << 0.96 - 0.04 * static_cast<double>(i % 3) << " offset 0.3,0\n";
  // Columns are picked by header name, so their order in the file does not matter. The marks are
  // unset afterwards, or they would appear on the next charts too.
  p << "plot " << Quote(dir + "/timeline.csv")
    << " using (column('minute')/60.):(column('coins')) with lines lw 2 title 'coins'\n"
    << "unset arrow\nunset label\n";
  // Time spent at level n: from reaching n to reaching n + 1.
  p << "set output " << Quote(dir + "/levels.png") << "\n"
    << "set title 'Game minutes spent at each level'\nset xlabel 'level'\n"
    << "set ylabel 'game minutes'\nset style fill solid 0.7\nset boxwidth 0.7\nunset key\n"
    << "plot " << Quote(dir + "/levels_spent.csv") << " using 1:2:xtic(1) with boxes notitle\n";
  // Stock by kind: what the barns and the store street hold.
  std::string barns, stores;
  // The column's ending tells barn stock from store stock. The names are joined with spaces
  // because gnuplot's "for [c in ...]" splits its string into words there.
  for (const std::string& c : timeline.columns()) {
    if (c.ends_with("Kho")) barns += c + " ";
    if (c.ends_with("CuaHang")) stores += c + " ";
  }
  p << "set output " << Quote(dir + "/stocks.png") << "\n"
    << "set multiplot layout 2,1\nset key outside right top\nset xlabel 'game hours'\n"
    << "set ylabel 'units'\nset title 'In the barns'\n"
    << "plot for [c in " << Quote(barns) << "] " << Quote(dir + "/timeline.csv")
    << " using (column('minute')/60.):(column(c)) with lines title c\n"
    << "set title 'In the store street'\n"
    << "plot for [c in " << Quote(stores) << "] " << Quote(dir + "/timeline.csv")
    << " using (column('minute')/60.):(column(c)) with lines title c\n"
    << "unset multiplot\n";
  return Plot(p.str(), err);
}

// One row for each level that was left; the last one reached has no end and gets none. Times of 0,
// 600 and 1500 seconds give the rows 1,10 and 2,15.
bool WriteLevelsSpent(const std::string& dir, const std::vector<double>& times) {
  std::ofstream f(dir + "/levels_spent.csv");
  for (size_t i = 0; i + 1 < times.size(); ++i)
    f << i + 1 << "," << (times[i + 1] - times[i]) / 60.0 << "\n";
  return static_cast<bool>(f);
}

// Charts and links are named relative to the page's own folder, so the whole folder can be moved.
void WriteIndex(const std::string& dir, const std::string& title, const std::string& summary,
                const std::vector<std::string>& charts, const std::vector<std::string>& links) {
  std::ofstream f(dir + "/index.html");
  f << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>" << title << "</title>\n"
    << "<style>body{font-family:sans-serif;margin:2em}img{max-width:100%;display:block;"
       "margin:1em 0}pre{background:#f4f4f4;padding:1em}</style>\n"
    << "<h1>" << title << "</h1>\n<pre>" << summary << "</pre>\n";
  for (const std::string& c : charts) f << "<img src=\"" << c << "\" alt=\"" << c << "\">\n";
  for (const std::string& l : links) f << "<p><a href=\"" << l << "\">" << l << "</a></p>\n";
}

std::string Hours(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f h", seconds / 3600.0);
  return text;
}

// One game, in this process.
int SimulateOne(const Options& options, uint64_t seed, const Application::SceneBuilder& build,
                std::ostream& out, std::ostream& err) {
  const std::string dir = options.simulate.out;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string data = FreshDataFolder();
  if (ec || data.empty()) {
    err << "simulate: cannot make the folder " << (ec ? dir : "for the game's store") << "\n";
    return 1;
  }
  // Starts from default options and takes over only the audio folder from the caller's, so the
  // other settings given for the command do not reach the game through here.
  Options game;
  game.headless = true;
  // An autoplayed game: the scene's builder checks its invariants throughout.
  game.autoplay = true;
  game.seed = seed;
  game.dataDir = data;
  game.audioRoot = options.audioRoot;
  Application app(std::move(game));
  bool reached = false;
  double wall = 0, played = 0;
  std::vector<double> times;
  std::ostringstream decisions;
  // The bot and the timeline live only as long as the driver's call, so what the summary needs
  // later is copied into the variables outside it.
  app.SetDriver([&] {
    Autopilot bot(app, {options.untilLevel, options.minutes, true}, decisions);
    bot.halted = [&app] { return app.failed(); };
    Timeline timeline(app.scene());
    bot.afterFrame = [&] { timeline.Observe(bot.frames(), bot.adViews()); };
    const auto start = std::chrono::steady_clock::now();
    reached = bot.Run();
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    played = bot.GameSeconds();
    times = timeline.levelTimes();
    // Both tables must be on disk before the charts are drawn from them. A failed write or chart
    // makes the driver return 1.
    if (!timeline.Write(dir) || !WriteLevelsSpent(dir, times)) return 1;
    return PlotGame(dir, timeline, err) ? 0 : 1;
  });
  const int code = app.Run(build);
  // The store is only needed during play. A failure to delete it is ignored and does not change
  // the result.
  fs::remove_all(data, ec);
  // Decisions are collected in memory during play and written once, also when the run was stopped
  // early.
  std::ofstream(dir + "/decisions.log") << decisions.str();

  std::ostringstream summary;
  // The number of times is also the highest level reached, as there is one entry per level from
  // level 1. The speed is game time over wall time: 7200 s played in 60 s prints 120x.
  summary << "seed " << seed << ": level " << times.size()
          << (reached        ? " reached"
              : app.failed() ? " (stopped by a broken invariant)"
                             : " (out of time)")
          << " after " << Hours(played) << " of game time, played in " << wall << " s ("
          << static_cast<long>(wall > 0 ? played / wall : 0) << "x real time)\n";
  for (size_t i = 1; i < times.size(); ++i)
    summary << "  level " << i + 1 << " at " << Hours(times[i]) << "\n";
  std::ofstream(dir + "/summary.txt") << summary.str();
  WriteIndex(dir, "noodlefarm economy, seed " + std::to_string(seed), summary.str(),
             {"coins.png", "levels.png", "stocks.png"},
             {"timeline.csv", "levels.csv", "decisions.log"});
  out << summary.str();
  // The application's own code goes first; a run that went well but fell short of the level still
  // returns 1, which the parent of a seed range counts as a failure.
  if (code != 0) return code;
  return reached ? 0 : 1;
}

// levels.csv of one seed's folder: the game seconds of each level.
std::vector<double> ReadLevels(const std::string& dir) {
  std::vector<double> times;
  std::ifstream f(dir + "/levels.csv");
  std::string line;
  // The first line is the header and is dropped.
  std::getline(f, line);
  while (std::getline(f, line)) {
    const auto a = line.find(',');
    // Reads the number after the first comma, so "3,5400" gives 5400. The level itself is not
    // read: it follows from the position in the list, so the rows must be in order from level 1. A
    // file that cannot be opened gives an empty list.
    if (a != std::string::npos) times.push_back(std::strtod(line.c_str() + a + 1, nullptr));
  }
  return times;
}

// Several seeds, each by the executable itself, at most kAtOnce at a time.
int SimulateSeeds(const Options& options, const std::string& program, std::ostream& out,
                  std::ostream& err) {
  const std::string dir = options.simulate.out;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    err << "simulate: cannot make the folder " << dir << "\n";
    return 1;
  }
  std::vector<uint64_t> seeds;
  for (uint64_t s = options.simulate.firstSeed; s <= options.simulate.lastSeed; ++s)
    seeds.push_back(s);
  const auto seedDir = [&](uint64_t s) { return dir + "/seed-" + std::to_string(s); };
  // Which seed each live child plays, needed to name the seed when only its process id comes back.
  std::map<pid_t, uint64_t> running;
  int failures = 0;
  // Blocks until one child ends, whichever it is, and frees its place. A child ended by a signal
  // has no exit code and is reported as -1. The entry is erased last because the message still
  // looks up its seed.
  const auto reap = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid <= 0) return;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ++failures;
      // Its own reason (a broken invariant, with frame and values) came on the shared stderr.
      err << "simulate: seed " << running[pid] << " did not reach level " << options.untilLevel
          << " (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")\n";
    }
    running.erase(pid);
  };
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t s : seeds) {
    while (running.size() >= kAtOnce) reap();
    // Passing a single seed makes the child take the one-game path instead of starting children of
    // its own. The strings are built before the fork, and argv only points into them.
    std::vector<std::string> args = {program,         "simulate",
                                     "--seed",        std::to_string(s),
                                     "--minutes",     std::to_string(options.minutes),
                                     "--until-level", std::to_string(options.untilLevel),
                                     "--out",         seedDir(s)};
    const pid_t pid = fork();
    if (pid == 0) {
      // The child's own report goes to its folder; its summary line comes back here.
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      // Reached only when execv fails. _exit leaves without flushing the output buffers copied
      // from the parent, which would print their contents twice; the parent then reports exit 127.
      _exit(127);
    }
    // A seed that cannot be started counts as a failure, but the remaining ones are still played.
    if (pid < 0) {
      err << "simulate: cannot start seed " << s << "\n";
      ++failures;
      continue;
    }
    running[pid] = s;
  }
  while (!running.empty()) reap();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // The spread: each seed's time to every level, and the table of them.
  std::ofstream table(dir + "/levels.csv");
  table << "level";
  for (uint64_t s : seeds) table << ",seed_" << s;
  table << "\n";
  std::vector<std::vector<double>> all;
  size_t most = 0;
  // Kept in the order of the seeds, so list and column positions agree. The longest list sets the
  // number of rows.
  for (uint64_t s : seeds) {
    all.push_back(ReadLevels(seedDir(s)));
    most = std::max(most, all.back().size());
  }
  std::ostringstream summary;
  summary << seeds.size() << " seeds in " << wall << " s of wall time, at most " << kAtOnce
          << " at a time\nhours to each level:\nlevel";
  for (uint64_t s : seeds) summary << "\tseed " << s;
  summary << "\n";
  for (size_t level = 0; level < most; ++level) {
    table << level + 1;
    summary << level + 1;
    for (const auto& times : all) {
      // A seed that stopped earlier gets an empty cell, which keeps the later columns under their
      // own headers. If the first of two seeds reached level 4 after 1.5 hours and the second
      // never did, the row is "4,1.5,".
      if (level < times.size()) {
        table << "," << times[level] / 3600.0;
        summary << "\t" << Hours(times[level]);
      } else {
        table << ",";
        summary << "\t-";
      }
    }
    table << "\n";
    summary << "\n";
  }
  // Closing flushes the table, which gnuplot reads in full just below.
  table.close();
  std::ostringstream p;
  // Column 1 is the level, so the seeds fill columns 2 to their number plus one: three seeds use 2
  // to 4. The legend takes its names from the header row.
  p << kTerminal << "set output " << Quote(dir + "/levels.png") << "\n"
    << "set title 'Game hours to reach each level, one line per seed'\n"
    << "set xlabel 'level'\nset ylabel 'game hours'\nset key left top autotitle columnhead\n"
    << "plot for [i=2:" << seeds.size() + 1 << "] " << Quote(dir + "/levels.csv")
    << " using 1:i with linespoints title columnhead(i)\n";
  p << "set output " << Quote(dir + "/coins.png") << "\n"
    << "set title 'Coins over game time, one line per seed'\nset xlabel 'game hours'\n"
    << "set ylabel 'coins'\nplot ";
  // The lines share one plot command, separated by commas, so that they land in the same chart.
  // Each is read from that seed's own timeline.
  for (size_t i = 0; i < seeds.size(); ++i)
    p << (i ? ", " : "") << Quote(seedDir(seeds[i]) + "/timeline.csv")
      << " using (column('minute')/60.):(column('coins')) with lines title 'seed " << seeds[i]
      << "'";
  p << "\n";
  const bool drawn = Plot(p.str(), err);
  std::vector<std::string> links;
  for (uint64_t s : seeds) links.push_back("seed-" + std::to_string(s) + "/index.html");
  WriteIndex(dir,
             "noodlefarm economy, seeds " + std::to_string(seeds.front()) + ".." +
                 std::to_string(seeds.back()),
             summary.str(), {"levels.png", "coins.png"}, links);
  std::ofstream(dir + "/summary.txt") << summary.str();
  out << summary.str();
  // Success needs every seed to have ended with code 0 and the comparison charts to have been
  // drawn. The page and the summary are written either way.
  return failures == 0 && drawn ? 0 : 1;
}

}  // namespace

// A seed range goes to child processes; otherwise one game is played here, with seed 1 when none
// was given.
int RunSimulate(const Options& options, const std::string& program,
                const Application::SceneBuilder& build, std::ostream& out, std::ostream& err) {
  if (options.simulate.seedRange) return SimulateSeeds(options, program, out, err);
  return SimulateOne(options, options.seed.value_or(1), build, out, err);
}

}  // namespace nf
