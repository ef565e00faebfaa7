#pragma once
// The screen (or window) size in pixels, set by the app; portrait 540 x 960 until it is. The
// safe area is what the status bar, a notch and the home indicator leave of it.
namespace nf {

struct SafeInsets {
  int top = 0, right = 0, bottom = 0, left = 0;
};

struct Screen {
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  static int Width();
  static int Height();
  // Ignored unless both are positive (a minimised window reports 0 x 0).
  static void Set(int width, int height);
  static void Reset() {
    Set(DefaultWidth, DefaultHeight);
    SetSafeInsets({});
  }
  // In pixels from each edge; negative insets count as none.
  static SafeInsets Insets();
  static void SetSafeInsets(SafeInsets insets);
};

}  // namespace nf
