#pragma once
// The screen (or window) size in pixels, set by the app; portrait 540 x 960 until it is.
namespace nf {

struct Screen {
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  static int Width();
  static int Height();
  // Ignored unless both are positive (a minimised window reports 0 x 0).
  static void Set(int width, int height);
  static void Reset() { Set(DefaultWidth, DefaultHeight); }
};

}  // namespace nf
