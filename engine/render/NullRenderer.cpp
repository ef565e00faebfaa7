/*
 * Turns down screenshot requests in headless runs, logging the path and returning false.
 */
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace nf {

bool NullRenderer::Screenshot(const std::string& pngPath) {
  Log::Write("NullRenderer: headless null rendering has no pixels; no screenshot " + pngPath);
  return false;
}

}  // namespace nf
