/*
 * Measures frame times and memory for a one-line report; FrameMeter sums a window of frames, then
 * publishes the means, which hold until the next window is full.
 */
#include "engine/app/RunStats.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace nf {

namespace {
// A steady clock, so setting the system time does not bend the figure.
const auto kLaunch = std::chrono::steady_clock::now();
}  // namespace

double RunStats::SinceLaunchMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunch)
      .count();
}

std::string RunStats::Line() const {
  char text[160];
  std::snprintf(text, sizeof text,
                "frame %.2f ms  logic %.0f us  draws %d  triangles %ld  memory %.0f MB", frameMs,
                logicUs, drawCalls, triangles, memoryMb);
  return text;
}

double RunStats::ResidentMb() {
#ifdef __linux__
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The second number counts resident pages, hence the page size below; a short read gives 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
#else
  return 0;
#endif
}

bool FrameMeter::Add(double frameSeconds, double logicSeconds) {
  frameSum_ += frameSeconds;
  logicSum_ += logicSeconds;
  if (++frames_ < kWindow) return false;
  // Sixty frames that sum to 0.96 s give 16 ms.
  frameMs_ = frameSum_ / frames_ * 1e3;
  logicUs_ = logicSum_ / frames_ * 1e6;
  frames_ = 0;
  frameSum_ = logicSum_ = 0;
  return true;
}

}  // namespace nf
