#pragma once
// Draws a screen draw list into an RGBA picture the way the GL renderer does (textured,
// vertex-coloured, straight alpha blending, nearest texel), to check coverage and to look at.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "tests/ui/RecordingRenderer.h"

namespace nf::test {

class SoftRasteriser {
 public:
  SoftRasteriser(int width, int height, Color background);
  void Draw(const DrawList& list, const RecordingRenderer& textures);
  // Pixels whose alpha-weighted difference from the background is visible.
  int CountCovered() const;
  Color At(int x, int y) const;
  bool SavePng(const std::string& path) const;

 private:
  int width_, height_;
  Color background_;
  std::vector<Color> pixels_;
};

}  // namespace nf::test
