/*
 * Holds one process-wide size and set of insets behind Screen's static calls; a bad size is
 * dropped whole, while insets are clamped edge by edge, so {-5, 0, 20, 0} is stored as {0, 0, 20,
 * 0}.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace nf {
namespace {
struct Size {
  int width = Screen::DefaultWidth;
  int height = Screen::DefaultHeight;
  SafeInsets insets;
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
  Current().width = width;
  Current().height = height;
}

SafeInsets Screen::Insets() { return Current().insets; }

void Screen::SetSafeInsets(SafeInsets i) {
  Current().insets = {std::max(0, i.top), std::max(0, i.right), std::max(0, i.bottom),
                      std::max(0, i.left)};
}

}  // namespace nf
