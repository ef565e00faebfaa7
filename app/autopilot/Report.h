#pragma once
// The economy report: `noodlefarm simulate` plays a fresh game with the autopilot, headless and
// as fast as the CPU allows, and writes what happened to a folder: timeline.csv and levels.csv
// (Timeline), PNG charts drawn by gnuplot (coins with the level-ups, time per level, stock by
// kind), summary.txt with the speed, and index.html showing them. With several seeds, each plays
// in a process of its own (at most four at a time) into a folder per seed, and the report's own
// charts show their spread. A designer runs it to see what a price change does to the pace.
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/app/Application.h"

namespace nf {

// `program` is the executable, run again for each seed of a range; `build` builds the game.
int RunSimulate(const Options& options, const std::string& program,
                const Application::SceneBuilder& build, std::ostream& out, std::ostream& err);

}  // namespace nf
