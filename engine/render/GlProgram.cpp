/*
 * Builds a GL program from two shader sources, putting the dialect's version line in front of
 * each. Compile and link errors go to the log with the driver's message instead of being thrown.
 * The GL calls need a current context, in the destructor too.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace nf {
namespace {

GLuint CompileStage(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char info[1024] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  Log::Write(std::string("GlProgram: ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader failed: " + info);
  glDeleteShader(shader);
  // GL never names a shader 0, so the caller can test for it.
  return 0;
}

}  // namespace

GlProgram::GlProgram(GlDialect dialect, const std::string& vertexSource,
                     const std::string& fragmentSource) {
  const bool es = dialect == GlDialect::Es30;
  // GLSL wants the version line before any other code, so the sources must not bring their own.
  const std::string version = es ? "#version 300 es\n" : "#version 330 core\n";
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, version + vertexSource);
  // ES fragment shaders have no default float precision, unlike vertex shaders. Both stages
  // compile before either is tested, so one run logs the errors of both.
  const GLuint fs = CompileStage(
      GL_FRAGMENT_SHADER, version + (es ? "precision mediump float;\n" : "") + fragmentSource);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[1024] = {};
      glGetProgramInfoLog(program_, sizeof info, nullptr, info);
      Log::Write(std::string("GlProgram: link failed: ") + info);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader still attached is only marked and goes with its program; 0 is ignored.
  glDeleteShader(vs);
  glDeleteShader(fs);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// Gives -1 for a name that is not an active uniform, and glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace nf
