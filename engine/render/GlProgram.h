#pragma once
// A linked vertex + fragment shader program. The sources carry no #version line: it is
// prepended per dialect (and the ES fragment stage gets its default float precision).
#include <cstdint>
#include <string>

#include "engine/render/GlDialect.h"

namespace nf {

class GlProgram {
 public:
  GlProgram(GlDialect dialect, const std::string& vertexSource, const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False when a stage failed to compile or link (the driver's message has been logged).
  bool ok() const { return program_ != 0; }
  uint32_t id() const { return program_; }
  int Uniform(const char* name) const;

 private:
  uint32_t program_ = 0;
};

}  // namespace nf
