#include "engine/core/Log.h"

#include <cstdio>

namespace nf {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& Quiet() {
  static bool quiet = false;
  return quiet;
}
}  // namespace

void Log::Write(std::string_view line) {
  if (!Quiet()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (CurrentSink()) CurrentSink()(line);
}

Log::Sink Log::SetSink(Sink sink) {
  auto prev = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return prev;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace nf
