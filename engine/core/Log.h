#pragma once
// The debug log: one line per call, to stderr and to any installed sink (tests capture it).
// Safe from any thread; a sink must not write to the log itself.
#include <functional>
#include <string>
#include <string_view>

namespace nf {

struct Log {
  static void Write(std::string_view line);
  // Installs a sink that receives every line (returns the previous one); nullptr removes it.
  using Sink = std::function<void(std::string_view)>;
  static Sink SetSink(Sink sink);
  // Silences stderr output (tests and headless benches); sinks still receive lines.
  static void SetQuiet(bool quiet);
};

}  // namespace nf
