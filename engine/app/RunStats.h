#pragma once
// What the running game costs, for the console's `stats` and the --stats option: the time of
// a whole frame and of its logic, averaged over the last full second of frames, what the last
// drawn frame drew, and the process's resident memory.
#include <string>

namespace nf {

struct RunStats {
  double frameMs = 0;  // a whole frame: input, logic, drawing and presenting
  double logicUs = 0;  // the scene's frame: updates, routines, tweens, physics, layout
  int drawCalls = 0;   // the last drawn frame (none headless until a screenshot)
  long triangles = 0;
  double memoryMb = 0;  // resident set

  // "frame 16.67 ms  logic 84 us  draws 141  triangles 52310  memory 118 MB"
  std::string Line() const;
  // The process's resident memory in MB; 0 where the system does not say.
  static double ResidentMb();
  // Milliseconds since the program's static start-up (just before main).
  static double SinceLaunchMs();
};

// Averages frame and logic times over windows of kWindow frames.
class FrameMeter {
 public:
  static constexpr int kWindow = 60;
  // True when this frame completed a window (the figures just changed).
  bool Add(double frameSeconds, double logicSeconds);
  double frameMs() const { return frameMs_; }
  double logicUs() const { return logicUs_; }

 private:
  int frames_ = 0;
  double frameSum_ = 0, logicSum_ = 0;
  double frameMs_ = 0, logicUs_ = 0;
};

}  // namespace nf
