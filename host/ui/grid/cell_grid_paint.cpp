// CellGrid's painting: header cells raised on the face colour, data cells on their interior with
// grey grid lines, each display range drawn once with its text; list cells show a drop arrow.
#include "host/ui/canvas.h"
#include "host/ui/grid/cell_grid.h"

namespace host::grid {

namespace {

// Walks the table row by row and draws each display range when its top-left cell comes up:
// background first, then edges, a drop arrow where a control is registered, and the text last.
// Styles, rectangles and ranges are asked of the grid cell by cell, and nothing in the grid
// changes. Canvas settings altered on the way are undone by the saved state around the loop.
constexpr Rgb kGridLineRgb{160, 160, 160};
constexpr int kCellTextInsetPx = 2;
constexpr int kDropArrowPx = 16;

unsigned TextFlagsOf(const ResolvedCellStyle& style)
{
    // Left and top alignment add no flag. Single-line mode is what lets vertical centring work,
    // and without the no-prefix flag an ampersand would be taken as an underline mark.
    unsigned flags = text_flag::kSingleLine | text_flag::kNoPrefix;
    if (style.horizontal == CellAlign::Centre)
        flags |= text_flag::kCenter;
    else if (style.horizontal == CellAlign::Right)
        flags |= text_flag::kRight;
    if (style.verticalCentre)
        flags |= text_flag::kVCenter;
    return flags;
}

void DrawCellText(Canvas& canvas, RectPx rect, const ResolvedCellStyle& style, bool enabled)
{
    if (style.value.empty())
        return;
    Font font = canvas.CurrentFont();
    font.spec.weight = style.fontWeight;
    font.spec.escapement = style.fontOrientation;
    const Font old = canvas.Use(font);
    canvas.SetTextRgb(enabled ? classic_color::kWindowText : classic_color::kGrayText);
    if (style.fontOrientation == 900) {
        // Turned text runs bottom to top through the cell's centre, its top facing left.
        const int height = canvas.MeasureText(style.value).cy;
        canvas.SetTextAlign(text_align::kCenter | text_align::kTop);
        // The top of the turned text faces left, so x is the left edge of a strip as wide as the
        // text is high: for a cell from 64 to 128 and height 16, x = 88 and the strip ends at 104.
        canvas.DrawTextAt({(rect.left + rect.right - height) / 2, (rect.top + rect.bottom) / 2},
                          style.value);
        // Put back because DrawTextIn for later cells works from the left and top.
        canvas.SetTextAlign(text_align::kLeft | text_align::kTop);
    } else {
        rect.Inflate(-kCellTextInsetPx, 0);
        canvas.DrawTextIn(rect, style.value, TextFlagsOf(style));
    }
    canvas.Use(old);
}

}  // namespace

void CellGrid::Paint(Canvas& canvas) const
{
    const int level = canvas.PushState();
    canvas.SetBackTransparent(true);
    for (int row = 0; row <= m_rows; ++row) {
        for (int col = 0; col <= m_cols; ++col) {
            const CellRange range = DisplayRange(row, col);
            if (range.top != row || range.left != col)
                continue;  // drawn with the range's first cell
            const RectPx rect = CellRect(row, col);
            const ResolvedCellStyle style = CellOf(row, col);
            const bool header = IsHeaderCell(row, col);
            if (header) {
                canvas.FillSolid(rect, classic_color::kFace);
                canvas.Draw3dFrame(rect, classic_color::kHighlight, classic_color::kShadow);
            } else {
                canvas.FillSolid(rect, style.interior);
                canvas.Use(Pen{kPenSolid, 1, kGridLineRgb});
                // Right and bottom are exclusive, so the lines sit on the cell's own last pixels,
                // where the neighbours' fills do not reach.
                canvas.DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
                canvas.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1});
            }
            RectPx textRect = rect;
            // Cells no wider than the arrow go without it, which keeps the text some room. With a
            // right edge of 128, the arrow spans 112 to 127 and the text stops at 112.
            if (!header && ControlOf(style.control) != nullptr && rect.Width() > kDropArrowPx) {
                RectPx arrow{rect.right - kDropArrowPx, rect.top + 1, rect.right - 1,
                             rect.bottom - 1};
                canvas.DrawControlPart(arrow, part::kScroll,
                                       part::kScrollCombo | (style.enabled ? 0u : part::kDisabled));
                textRect.right = arrow.left;
            }
            // Header text is never greyed, even when the cell's style is disabled.
            DrawCellText(canvas, textRect, style, header || style.enabled);
        }
    }
    canvas.PopState(level);
}

}  // namespace host::grid
