// GridLayoutGroup: places its children in cells of one size, filling rows (or columns) from a
// chosen corner. With a flexible constraint as many cells fit per row as the width allows; a
// fixed column or row count fixes one side of the grid. The block of cells is aligned inside
// the padded rectangle by childAlignment. Children are sized to the cell.
#pragma once

#include "engine/ui/layout_group.h"

namespace legion {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // which way consecutive children go first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};  // reference-screen units
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // >= 1 (smaller values read as 1)

    LayoutSizes CalculateSizes(int axis, const Rect& rect) const override;
    void SetLayout(const Rect& rect) override;

  private:
    int ChildCount() const;
    // Cells that fit across `inner` units along `axis` (at least 1).
    int Fit(float inner, int axis) const;
};

}  // namespace legion
