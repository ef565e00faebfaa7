/*
 * Arranges a grid's active children in equal cells. Layout settles columns and rows from the
 * constraint or from what fits, shrinks them to the part the cells fill, aligns that block inside
 * the padding, then places cells in child order from the start corner.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nf {

void Grid::Layout() {
  std::vector<RectTransform*> cells;
  // Inactive children take no cell, so the others close the gap.
  for (Transform* c : transform().children())
    if (c->gameObject().activeSelf()) cells.push_back(&RectTransform::Of(c->gameObject()));
  if (cells.empty()) return;
  const int n = static_cast<int>(cells.size());

  const UiRect r = RectTransform::Of(gameObject()).rect();
  const Vec2 inner(r.size().x - padding.left - padding.right,
                   r.size().y - padding.top - padding.bottom);
  // How many cells fit along an axis of this length.
  auto fit = [](float length, float cell, float gap) {
    // n cells need only n - 1 gaps, hence the added gap: length 320, cell 100 and gap 10 give 330
    // / 110 = 3. The 0.001 keeps rounding from losing a cell that just fits.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
  };
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  int columns, rows;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = ceilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = ceilDiv(n, rows);
  } else if (startAxis == Axis::Horizontal) {
    columns = fit(inner.x, cellSize.x, spacing.x);
    rows = ceilDiv(n, columns);
  } else {
    rows = fit(inner.y, cellSize.y, spacing.y);
    columns = ceilDiv(n, rows);
  }
  const int perLine = startAxis == Axis::Horizontal ? columns : rows;
  // Four cells in three fixed columns, filled vertically, make two rows and so use two columns;
  // the block is aligned by those two.
  const int usedColumns =
      startAxis == Axis::Horizontal ? std::min(columns, n) : ceilDiv(n, perLine);
  const int usedRows = startAxis == Axis::Horizontal ? ceilDiv(n, perLine) : std::min(rows, n);

  const Vec2 block(
      static_cast<float>(usedColumns) * cellSize.x +
          static_cast<float>(usedColumns - 1) * spacing.x,
      static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
  // Top-left of the block, y up.
  const float left = r.min.x + padding.left + (inner.x - block.x) * childAlignment.X();
  // Y() counts from the bottom, so 1 - Y() is the share of spare height left above the block.
  const float top = r.max.y - padding.top - (inner.y - block.y) * (1.f - childAlignment.Y());
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int col = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrored within the used columns, so the block itself stays put.
    if (fromRight) col = usedColumns - 1 - col;
    if (fromBottom) row = usedRows - 1 - row;
    const Vec2 centre(left + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                      top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y * 0.5f);
    RectTransform& cell = *cells[static_cast<size_t>(i)];
    if (cell.anchorMin() != Vec2(0.5f) || cell.anchorMax() != Vec2(0.5f))
      cell.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    if (cell.sizeDelta() != cellSize) cell.SetSizeDelta(cellSize);
    // The position set is the pivot's: with pivot (0, 0) and a 100 x 80 cell it lies (50, 40)
    // below and left of the centre.
    const Vec2 local = centre + (cell.pivot() - Vec2(0.5f)) * cellSize;
    Transform& t = cell.transform();
    t.SetLocalPosition(Vec3(local, t.localPosition().z));
  }
}

}  // namespace nf
