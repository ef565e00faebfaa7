#pragma once
// Lays out the active children of its object in equal cells, row by row or column by column
// from a start corner. Inactive children take no cell, so hiding one closes the gap at the
// next layout. The UI system lays grids out every frame; switching a grid off freezes its
// children where they are.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace nf {

class Grid : public Component {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };  // which way the cells fill first
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  struct Padding {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  };

  Vec2 cellSize{100.f};
  Vec2 spacing{0.f};
  Padding padding;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Alignment childAlignment{HAlign::Left, VAlign::Top};  // the block of cells inside the rect

  // Places the active children now.
  void Layout();

  std::string TypeName() const override { return "Grid"; }
};

}  // namespace nf
