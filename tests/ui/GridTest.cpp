/*
 * Builds a grid of small widgets, lays it out either by running a frame or by calling Layout, and
 * compares the cell centres with positions worked out by hand. The helper MakeGrid appends its
 * children to the shared list that At reads by index, so a test that makes several grids has to
 * empty that list in between. Coordinates are local to the grid, with the origin in its middle and
 * y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Grid.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

class GridTest : public UiFixture {
 protected:
  // A 300 x 300 grid of 100 x 50 cells, 10 apart, with `n` children.
  Grid& MakeGrid(int n) {
    GameObject& g = Widget("grid", nullptr, {300, 300});
    Grid& grid = g.AddComponent<Grid>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    // Children start at 10 x 10, unlike the cell size, so a later size of 100 x 50 can only come
    // from the grid.
    for (int i = 0; i < n; ++i)
      cells.push_back(&Widget("cell" + std::to_string(i), &g.transform(), {10, 10}));
    return grid;
  }
  // Centre of a cell in the grid's local space.
  Vec2 At(int i) const { return Vec2(cells[static_cast<size_t>(i)]->transform().localPosition()); }
  std::vector<GameObject*> cells;
};

TEST_F(GridTest, InactiveChildrenTakeNoCell) {
  Grid& grid = MakeGrid(5);
  grid.constraint = Grid::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  cells[1]->SetActive(false);
  // Layout is not called here: the frame itself has to pick up the hidden child.
  scene.Frame(1.f / 60.f);

  // Block 210 wide from the top-left corner (-150, 150): columns at -100 and 10, rows 125 and 65.
  EXPECT_EQ(At(0), Vec2(-100, 125));
  // Cell 1 is hidden, so cell 2 takes the second column: -150 + 100 + 10 + 50 = 10.
  EXPECT_EQ(At(2), Vec2(10, 125));
  EXPECT_EQ(At(3), Vec2(-100, 65));
  EXPECT_EQ(At(4), Vec2(10, 65));
  EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->size(), Vec2(100, 50));

  cells[1]->SetActive(true);
  scene.Frame(1.f / 60.f);
  // Back in the order, cell 1 takes its column again and pushes cell 2 to the start of the second
  // row.
  EXPECT_EQ(At(1), Vec2(10, 125));
  EXPECT_EQ(At(2), Vec2(-100, 65));
}

TEST_F(GridTest, StartCornerAxisAndConstraintOrderTheCells) {
  struct Case {
    const char* name;
    Grid::Corner corner;
    Grid::Axis axis;
    Grid::Constraint constraint;
    Vec2 first, second;
  };
  // The start corner changes the order inside the block, not the block's place at the top left.
  // Columns stay centred at -100 and 10, so from the right the first cell is at 10. Three children
  // in two columns make rows at 125 and 65, so from the bottom the first is at 65.
  for (const Case& c : {
           // Flexible: two 100-wide columns fit in 300 with a gap of 10.
           Case{"flexible rows",
                Grid::Corner::UpperLeft,
                Grid::Axis::Horizontal,
                Grid::Constraint::Flexible,
                {-100, 125},
                {10, 125}},
           Case{"from the right",
                Grid::Corner::UpperRight,
                Grid::Axis::Horizontal,
                Grid::Constraint::FixedColumnCount,
                {10, 125},
                {-100, 125}},
           Case{"from the bottom",
                Grid::Corner::LowerLeft,
                Grid::Axis::Horizontal,
                Grid::Constraint::FixedColumnCount,
                {-100, 65},
                {10, 65}},
           Case{"columns first",
                Grid::Corner::UpperLeft,
                Grid::Axis::Vertical,
                Grid::Constraint::FixedColumnCount,
                {-100, 125},
                {-100, 65}},
           Case{"one row",
                Grid::Corner::UpperLeft,
                Grid::Axis::Horizontal,
                Grid::Constraint::FixedRowCount,
                {-100, 125},
                {10, 125}},
       }) {
    SCOPED_TRACE(c.name);
    // The previous case destroyed its grid, and MakeGrid only appends, so At(0) would otherwise
    // read a cell that is gone.
    cells.clear();
    Grid& grid = MakeGrid(3);
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    grid.constraint = c.constraint;
    grid.constraintCount = c.constraint == Grid::Constraint::FixedRowCount ? 1 : 2;
    grid.Layout();
    EXPECT_EQ(At(0), c.first);
    EXPECT_EQ(At(1), c.second);
    scene.Destroy(grid.gameObject());
  }
}

TEST_F(GridTest, ChildAlignmentCentresTheBlockAndDisabledGridsHoldStill) {
  Grid& grid = MakeGrid(2);
  grid.constraint = Grid::Constraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.childAlignment = {HAlign::Center, VAlign::Middle};
  grid.Layout();
  // Two cells and the gap make a block 210 wide, from -105 to 105, which puts the centres at -55
  // and 55.
  EXPECT_EQ(At(0), Vec2(-55, 0));
  EXPECT_EQ(At(1), Vec2(55, 0));

  grid.SetEnabled(false);
  cells[0]->SetActive(false);
  scene.Frame(1.f / 60.f);
  EXPECT_EQ(At(1), Vec2(55, 0));
  grid.SetEnabled(true);
  scene.Frame(1.f / 60.f);
  // With cell 0 hidden the block is one cell wide, so the remaining cell moves to the middle once
  // the grid is enabled again.
  EXPECT_EQ(At(1), Vec2(0, 0));
}

}  // namespace
}  // namespace nf::test
