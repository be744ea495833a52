/*
 * Computes how large a grid of equal cells wants to be and places the children in it.
 * CalculateSizes and SetLayout both take the number of children from ChildCount and divide them
 * into rows and columns with CeilDiv and Fit. Neither keeps state between calls, so the result
 * follows from the fields, the children and the rectangle passed in.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace legion {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 give 9 / 3
    // = 3.
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

int GridLayoutGroup::ChildCount() const {
    int n = 0;
    for (const Transform* c : transform().children())
        if (IsLayoutChild(*c))
            ++n;
    return n;
}

// A line of n cells takes n * cell + (n - 1) * gap, so adding one gap to the space makes each cell
// cost cell + gap: 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3.
int GridLayoutGroup::Fit(float inner, int axis) const {
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    if (cell + gap <= 0)
        return 1;
    // A little slack so that an exact fit is not lost to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / (cell + gap))));
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis, const Rect& rect) const {
    const int n = ChildCount();
    const int fixed = std::max(1, constraintCount);
    int cells;
    // A flexible grid asks for a nearly square block, so 10 children prefer 4 columns. Its height
    // instead follows from the columns that fit the width of the rectangle passed in.
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            cells = fixed;
        else if (constraint == Constraint::FixedRowCount)
            cells = CeilDiv(n, fixed);
        else
            cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (constraint == Constraint::FixedColumnCount)
            cells = CeilDiv(n, fixed);
        else if (constraint == Constraint::FixedRowCount)
            cells = fixed;
        else
            cells = CeilDiv(n, Fit(rect.width - padding.horizontal(), 0));
    }
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float size = pad + cells * cell + std::max(0, cells - 1) * gap;
    LayoutSizes s{size, size, 0};
    // One column is enough as a minimum, since a narrower flexible grid only grows taller.
    if (axis == 0 && constraint == Constraint::Flexible)
        s.min = pad + cellSize.x;
    return s;
}

void GridLayoutGroup::SetLayout(const Rect& rect) {
    const int n = ChildCount();
    if (n == 0)
        return;
    const int fixed = std::max(1, constraintCount);
    const float innerW = rect.width - padding.horizontal();
    const float innerH = rect.height - padding.vertical();

    int countX, countY;
    if (constraint == Constraint::FixedColumnCount) {
        countX = fixed;
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = fixed;
        countX = CeilDiv(n, countY);
    } else {
        countX = Fit(innerW, 0);
        countY = Fit(innerH, 1);
    }

    int perLine, usedX, usedY;
    if (startAxis == Axis::Horizontal) {
        perLine = countX;
        // Only cells in use count towards the alignment, so 2 children in 5 columns are aligned as
        // 2. The early return keeps n at 1 or more, which std::clamp needs for its bounds.
        usedX = std::clamp(countX, 1, n);
        usedY = std::clamp(countY, 1, CeilDiv(n, perLine));
    } else {
        perLine = countY;
        usedY = std::clamp(countY, 1, n);
        usedX = std::clamp(countX, 1, CeilDiv(n, perLine));
    }
    // A flexible grid taller than its rectangle keeps adding rows (or columns) below.
    if (startAxis == Axis::Horizontal)
        usedY = std::max(usedY, CeilDiv(n, perLine));
    else
        usedX = std::max(usedX, CeilDiv(n, perLine));

    float needW = usedX * cellSize.x + (usedX - 1) * spacing.x;
    float needH = usedY * cellSize.y + (usedY - 1) * spacing.y;
    float startX = padding.left + (innerW - needW) * AlignmentFraction(0);
    float startY = padding.top + (innerH - needH) * AlignmentFraction(1);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    int i = 0;
    for (Transform* c : transform().children()) {
        if (!IsLayoutChild(*c))
            continue;
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block, not the full rectangle: with 3 used columns, column 0
        // becomes 2.
        if (fromRight)
            x = usedX - 1 - x;
        if (fromBottom)
            y = usedY - 1 - y;
        auto* rt = c->gameObject().GetComponent<RectTransform>();
        SetChildAlongAxis(*rt, 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*rt, 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
        ++i;
    }
}

}  // namespace legion
