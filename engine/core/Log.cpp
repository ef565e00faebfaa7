/*
 * Serialises log writes and changes of settings behind one mutex, with the state in function-local
 * statics so that logging works even from another file's static initialisers.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace nf {
namespace {
// Services report from worker threads too; one line at a time.
std::mutex& Lock() {
  static std::mutex m;
  return m;
}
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
  std::lock_guard<std::mutex> guard(Lock());
  // The precision argument bounds the print, since a string_view need not end in a null.
  if (!Quiet()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (CurrentSink()) CurrentSink()(line);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> guard(Lock());
  auto prev = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return prev;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard<std::mutex> guard(Lock());
  Quiet() = quiet;
}

}  // namespace nf
