#include "engine/app/PageConsole.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <sstream>
#include <string>

#include "engine/app/Console.h"

namespace {
nf::Console* offered = nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* nf_console(const char* line) {
  static std::string reply;  // valid until the next call, as the page copies it at once
  if (!offered) return "error: no console yet";
  std::ostringstream out;
  auto error = offered->Execute(line, out);
  reply = error ? "error: " + *error : out.str();
  return reply.c_str();
}
#endif

namespace nf {

void OfferConsoleToPage([[maybe_unused]] Console& console) {
#ifdef __EMSCRIPTEN__
  offered = &console;
#endif
}

}  // namespace nf
