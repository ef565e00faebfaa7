#pragma once
// The OpenGL entry points: through libepoxy on the desktop, which loads whatever the driver
// offers; in the browser, WebGL 2 is OpenGL ES 3.0 and its functions are linked directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
