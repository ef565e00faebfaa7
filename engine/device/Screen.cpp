#include "engine/device/Screen.h"

namespace nf {
namespace {
struct Size {
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
};
Size& Current() {
  static Size size;
  return size;
}
}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

void Screen::Set(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Current() = {width, height};
}

}  // namespace nf
