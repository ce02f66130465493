// How the virtual grid paints itself: header sections, fixed columns, cells with their check
// boxes, images and texts, grid lines in their styles and the focus rectangle. Colours and texts
// come from the owner; only the cells in the canvas's clip box are painted (and asked for).
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/image_list.h"
#include "host/ui/system_colors.h"

#include <algorithm>

using host::Canvas;
using host::PointPx;
using host::RectPx;

namespace {

// Frame sides of Paint3DFrame.
constexpr unsigned kFrameSideLeft = 1, kFrameSideTop = 2, kFrameSideRight = 4, kFrameSideBottom = 8;
// Sums of the sides above: 15 is all four, 7 (1 + 2 + 4) leaves the bottom open and 11 (1 + 2 + 8)
// leaves the right side open.
constexpr unsigned kFrameSidesAll = 15, kFrameSidesLeftTopRight = 7, kFrameSidesLeftTopBottom = 11;

// Reads the background colour by setting another one, which returns the present one, and then
// putting that back. This is why the canvas cannot be const here.
host::Rgb CanvasBackColor(Canvas& canvas)
{
    const host::Rgb back = canvas.SetBackRgb({});
    canvas.SetBackRgb(back);
    return back;
}

// Tests against the clip's box only. Areas taken out of the clip with ExcludeClip may still lie
// inside that box, so a true answer means that painting may show, not that it will.
bool IsVisibleInCanvas(const Canvas& canvas, const RectPx& rect)
{
    return !host::IntersectionOf(canvas.ClipBox(), rect).IsEmpty();
}

// 1 is right and 2 is centred; any other value, 0 included, means left.
unsigned GridTextAlignFlag(int alignment)
{
    return alignment == 1 ? host::text_flag::kRight
                          : alignment == 2 ? host::text_flag::kCenter : host::text_flag::kLeft;
}

// The pen stays selected in the canvas afterwards, so code that draws next has to choose its own,
// as PaintGridLines does.
void GridLine(Canvas& canvas, const host::Pen& pen, PointPx from, PointPx to)
{
    canvas.Use(pen);
    canvas.DrawLine(from, to);
}

}  // namespace

host::Rgb CVirtualGridCtrl::GetLineColor() const
{
    return host::SystemColor(host::sys_color::kActiveBorder);
}

// Paints from the parts that stay in place to the parts that scroll. Each finished part is cut out
// of the clip, so what is painted later cannot run over it. Grid lines come last, on top of the
// cells. The saved state brings back the caller's clip and colours at the end, so a return added
// in between would have to restore it too.
void CVirtualGridCtrl::Paint(Canvas& canvas)
{
    const int level = canvas.PushState();
    const RectPx header = GetHeaderRect();
    const RectPx fixed = GetFixedRect();
    if (m_showHeader && IsVisibleInCanvas(canvas, header)) {
        PaintHeader(canvas, true);
        // The header is painted in two passes. Once the sections over the fixed columns are done,
        // their area leaves the clip, and scrolled sections that reach under it are cut off at
        // fixed.right.
        canvas.ExcludeClip({header.left, header.top, fixed.right, header.bottom});
        PaintHeader(canvas, false);
        canvas.ExcludeClip(header);
    }
    PaintFreeArea(canvas);
    if (m_fixed.GetCount() > 0 && IsVisibleInCanvas(canvas, fixed)) {
        PaintFixed(canvas);
        if (m_showGridLines)
            PaintFixedGridLines(canvas);
        // From here on cells, focus rectangle and grid lines are kept off the fixed columns, even
        // if the first scrolled column begins to the left of fixed.right.
        canvas.ExcludeClip(fixed);
    }
    if (m_visibleColumns > 0 && m_visibleRows > 0) {
        PaintCells(canvas);
        if (IsFocusVisible())
            PaintFocusRect(canvas);
    }
    if (m_showGridLines)
        PaintGridLines(canvas);
    canvas.PopState(level);
}

// Draws a raised frame in two rings on the chosen sides only. The rectangle is a copy that shrinks
// between the steps: {0, 0, 100, 20} with all sides is used as it is, then as {1, 1, 99, 19} and
// last as {2, 2, 98, 18}. A side that is not chosen does not move, so the frame stays open there.
void CVirtualGridCtrl::Paint3DFrame(Canvas& canvas, RectPx rect, unsigned sides)
{
    const unsigned rightBottom = sides & (kFrameSideRight | kFrameSideBottom);
    const unsigned leftTop = sides & (kFrameSideLeft | kFrameSideTop);
    auto edge = [&](unsigned kind, unsigned which) {
        // The chosen sides may include none of one group; that edge is then left out.
        if (which != 0)
            canvas.DrawEdgeFrame(rect, kind, which);
    };
    auto shrink = [&](int by) {
        if (sides & kFrameSideRight)
            rect.right -= by;
        if (sides & kFrameSideBottom)
            rect.bottom -= by;
        if (sides & kFrameSideLeft)
            rect.left += by;
        if (sides & kFrameSideTop)
            rect.top += by;
    };
    edge(host::edge::kRaisedOuter, rightBottom);
    shrink(1);
    edge(host::edge::kRaisedInner, leftTop);
    edge(host::edge::kRaisedInner, rightBottom);
    shrink(1);
    edge(host::edge::kRaisedOuter, leftTop);
}

// Runs once for the fixed part and once for the rest. Both passes compute the same free area and
// rely on the clip set in Paint to keep them apart. The font is changed for the captions and put
// back at the end.
void CVirtualGridCtrl::PaintHeader(Canvas& canvas, bool fixedPart)
{
    const RectPx header = GetHeaderRect();
    const RectPx fixed = GetFixedRect();
    const RectPx client = GetClientArea();
    const host::Font oldFont = canvas.Use(host::Font{m_gridFont});
    PaintHeaderSections(canvas, m_header.GetSections(), fixedPart);
    int sectionsWidth = 0;
    for (int i = 0; i < m_header.GetSections().GetCount(); ++i)
        sectionsWidth += m_header.GetSections().GetAt(i).GetBoundsRect().Width();
    // The free part starts where the top-level sections end. With client.left 0, a scroll offset
    // of -40 and widths adding up to 300 it starts at 260. Once the sections reach client.right it
    // is empty and nothing is filled.
    const RectPx freePart{client.left + GetScrollOffset().x + sectionsWidth, header.top,
                          client.right, header.bottom};
    if (!freePart.IsEmpty()) {
        canvas.FillSolid(freePart, m_header.GetColor());
        if (!m_header.GetFlat())
            Paint3DFrame(canvas, freePart, kFrameSidesLeftTopBottom);
    }
    if (m_header.GetFlat()) {
        // The second pass starts its line at fixed.left, over the fixed part again; the clip keeps
        // it from being drawn there twice.
        const int from = fixedPart ? client.left : fixed.left;
        const int to = fixedPart ? fixed.right : client.right;
        if (!m_header.GetGridColor()) {
            GridLine(canvas, m_pen1, {from, header.bottom - 2}, {to, header.bottom - 2});
            GridLine(canvas, m_pen2, {from, header.bottom - 1}, {to, header.bottom - 1});
        } else {
            GridLine(canvas, {host::kPenSolid, m_gridLineWidth, GetLineColor()},
                 {from, header.bottom - 1}, {to, header.bottom - 1});
        }
    }
    canvas.Use(oldFont);
}

// Paints one level of sections and then calls itself for the sections below each of them, until a
// list is empty. Parents are therefore painted before their children.
void CVirtualGridCtrl::PaintHeaderSections(Canvas& canvas, const CGridHeaderSections& list,
                                           bool fixedPart)
{
    const int headerBottom = GetHeaderRect().bottom;
    for (int i = 0; i < list.GetCount(); ++i) {
        CGridHeaderSection& section = list.GetAt(i);
        // With two fixed columns, sections with column index 0 or 1 belong to the fixed pass and
        // those from 2 on to the other.
        const bool fixedColumn = section.GetColumnIndex() < m_fixed.GetCount();
        RectPx rect = GetSectionRect(section);
        if (fixedColumn == fixedPart && rect.Width() > 0) {
            // The visibility test reaches down to the header's bottom, so a section is also
            // painted when only the area below it is in the clip.
            RectPx reach = rect;
            reach.bottom = headerBottom;
            if (IsVisibleInCanvas(canvas, reach)) {
                BeforePaintHeaderSection(canvas, section, rect);
                PaintHeaderSection(canvas, section, rect);
            }
        }
    }
    // Goes down for each section, whether it was painted or not, since a child's own column index
    // and width decide in which pass it appears.
    for (int i = 0; i < list.GetCount(); ++i)
        PaintHeaderSections(canvas, list.GetAt(i).GetSections(), fixedPart);
}

void CVirtualGridCtrl::PaintHeaderSection(Canvas& canvas, CGridHeaderSection& section,
                                          RectPx rect)
{
    canvas.FillSolid(rect, section.GetColor());
    const int image = GetHeaderImage(section);
    if (image >= 0) {
        // The image sits one pixel lower when the header is not flat, because a frame is drawn
        // along the top edge.
        const int top = rect.top + 1 + (m_header.GetFlat() ? 0 : 1);
        m_header.GetImageList()->Draw(canvas, image, {rect.left + 2, top});
        // Text begins after the image. The limit keeps the left edge from passing the right one in
        // a narrow section; the rectangle is then empty and the text is skipped.
        rect.left = std::min(rect.left + 2 + m_header.GetImageList()->ImageSize().cx, rect.right);
    }
    if (!rect.IsEmpty()) {
        // Called for sections on the deepest level and for those that end higher up without
        // subsections, so there is one call for each end of a branch. It comes before the caption,
        // which is drawn over its result.
        if (section.GetLevel() == m_header.GetSections().GetMaxLevel() || !section.HasSubSections())
            OnPaintLeafSection(canvas, section, rect);
        unsigned flags = host::text_flag::kNoPrefix | host::text_flag::kEndEllipsis |
                         GridTextAlignFlag(section.GetAlignment());
        if (section.GetWordWrap())
            flags |= host::text_flag::kWordBreak;
        RectPx textRect{rect.left + (image >= 0 ? 2 : 6), rect.top, rect.right - 6, rect.bottom};
        // Measuring changes the rectangle it is given, so it works on a copy and textRect keeps
        // its full width for the alignment.
        RectPx measured = textRect;
        canvas.DrawTextIn(measured, section.GetCaption(), flags | host::text_flag::kCalcRect);
        const int textHeight = measured.Height();
        // Without an image the text is centred: a height of 20 and a text of 14 move it down by 3.
        // Next to an image it starts at a fixed distance from the top instead.
        const int down = image >= 0 ? (m_header.GetFlat() ? 2 : 4) : (rect.Height() - textHeight) / 2;
        textRect.top = rect.top + down;
        textRect.bottom = textRect.top + textHeight;
        const host::Rgb oldText = canvas.SetTextRgb(section.GetTextColor());
        // Transparent, so the caption does not put boxes of background colour over what is already
        // painted in the section.
        const bool oldTransparent = canvas.SetBackTransparent(true);
        canvas.DrawTextIn(textRect, section.GetCaption(), flags);
        canvas.SetBackTransparent(oldTransparent);
        canvas.SetTextRgb(oldText);
    }
    if (!m_header.GetFlat()) {
        if (IsHeaderPressed(section)) {
            RectPx edge = rect;
            canvas.DrawEdgeFrame(edge, host::edge::kSunkenOuter, host::edge::kRect | host::edge::kFlat);
        } else {
            Paint3DFrame(canvas, rect, kFrameSidesAll);
        }
    } else if (!m_header.GetGridColor()) {
        // Two lines side by side form the border, m_pen1 inside and m_pen2 on the outermost pixel,
        // along the bottom and the right side.
        GridLine(canvas, m_pen1, {rect.left, rect.bottom - 2}, {rect.right - 1, rect.bottom - 2});
        GridLine(canvas, m_pen2, {rect.left, rect.bottom - 1}, {rect.right - 1, rect.bottom - 1});
        GridLine(canvas, m_pen1, {rect.right - 2, rect.top}, {rect.right - 2, rect.bottom - 1});
        GridLine(canvas, m_pen2, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
    } else {
        const host::Pen pen{host::kPenSolid, m_gridLineWidth, GetLineColor()};
        GridLine(canvas, pen, {rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1});
        GridLine(canvas, pen, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
    }
}

// Fills what no cell covers. Since the erase message is answered without filling, old pixels would
// stay there otherwise. There are three strips: right of the last visible column, below the last
// visible row, and below the fixed columns in their own colour. With no visible column the first
// starts at fixed.right; with no visible row the lower two start at the top of the grid.
void CVirtualGridCtrl::PaintFreeArea(Canvas& canvas)
{
    const RectPx grid = GetGridRect();
    const RectPx fixed = GetFixedRect();
    const host::Rgb window = host::SystemColor(host::sys_color::kWindow);
    const int lastColumn = m_leftColumn + m_visibleColumns - 1;
    const int right = m_visibleColumns > 0 ? GetColumnRect(lastColumn).right : fixed.right;
    canvas.FillSolid({right, grid.top, grid.right, grid.bottom}, window);
    const int bottom = m_visibleRows > 0 ? GetRowTopBottom(m_topRow + m_visibleRows - 1).bottom
                                         : grid.top;
    canvas.FillSolid({fixed.right, bottom, grid.right, grid.bottom}, window);
    canvas.FillSolid({grid.left, bottom, fixed.right, grid.bottom}, m_fixed.GetColor());
}

// Positions are added up from the first visible column and row instead of being asked for again
// for each cell. Starting at 50, widths of 80, 0 and 60 give 50 to 130, nothing, and 130 to 190.
// All rows share one height.
void CVirtualGridCtrl::PaintCells(Canvas& canvas)
{
    const int height = m_rows.GetHeight();
    int top = GetRowTopBottom(m_topRow).top;
    for (int row = m_topRow; row < m_topRow + m_visibleRows; ++row, top += height) {
        int left = GetColumnRect(m_leftColumn).left;
        for (int column = m_leftColumn; column < m_leftColumn + m_visibleColumns; ++column) {
            const int width = m_columns.GetAt(column).GetVisibleWidth();
            const RectPx rect{left, top, left + width, top + height};
            left += width;
            // The left edge has already moved on, so skipping a cell here does not shift the ones
            // after it. A skipped cell causes no request to the owner.
            if (width > 0 && IsVisibleInCanvas(canvas, rect))
                PaintCell(canvas, {column, row}, rect);
        }
    }
}

void CVirtualGridCtrl::PaintCell(Canvas& canvas, GridCell cell, const RectPx& rect)
{
    GetCellColors(cell, canvas);
    // Set before each notification, so an answer left from another cell cannot count. If it is
    // still true afterwards, the grid paints the content; if it was cleared, the cell is taken as
    // painted.
    m_notify.answerD = true;
    m_notify.rect = rect;
    m_notify.canvas = &canvas;  // the canvas the colours were just set in
    SendCell(GVN_CUSTOMDRAW, cell);
    if (m_notify.answerD)
        PaintCellContent(canvas, cell, rect);
    // The canvas lives only for this paint; no later notification may hand it out.
    m_notify.canvas = nullptr;
    // Puts the window colours back, so one cell's colours do not reach what is painted next.
    // PaintDotLines reads its background from the canvas and depends on this.
    canvas.SetBackRgb(host::SystemColor(host::sys_color::kWindow));
    canvas.SetTextRgb(host::SystemColor(host::sys_color::kWindowText));
}

// Works from left to right: check box, image, text. Each part fills its own background and then
// moves content.left past itself, so the next one gets what remains. With content from 0 to 100, a
// check indent of 2 and a check width of 16, the box takes 0 to 18 and the rest starts at 18.
void CVirtualGridCtrl::PaintCellContent(Canvas& canvas, GridCell cell, const RectPx& rect)
{
    RectPx content = rect;
    // The line's pixels belong to the cell's rectangle but are drawn later, so the content leaves
    // them out.
    if (m_showGridLines && (m_gridLineStyle & kGridLinesVertical))
        content.right -= m_gridLineWidth;
    if (m_showGridLines && (m_gridLineStyle & kGridLinesHorizontal))
        content.bottom -= m_gridLineWidth;

    if (const int kind = GetCheckKind(cell); kind != 0) {
        RectPx area = content;
        area.right = std::min(content.left + GetCheckIndent(cell).x + m_checkWidth, content.right);
        // Kind 3 draws no box and fills nothing here, yet still takes up the width, so its text
        // lines up with cells that have a box. Kind 2 is a radio button, and the other kinds are
        // check boxes.
        if (kind != 3) {
            canvas.FillSolid(area, CanvasBackColor(canvas));
            const int state = GetCheckState(cell);
            unsigned part = kind == 2 ? host::part::kButtonRadio : host::part::kButtonCheck;
            if (state == 1)
                part |= host::part::kChecked;
            else if (state == 2)
                part |= host::part::kDisabled;
            if (m_checkStyle == 1)
                part |= host::part::kFlat;
            RectPx box = area;
            box.Inflate(-1, -1);
            canvas.DrawControlPart(box, host::part::kButton, part);
        }
        content.left = area.right;
    }
    if (const int image = GetCellImage(cell); image >= 0 && m_images != nullptr) {
        const PointPx indent = GetCellImageIndent(cell);
        RectPx area = content;
        // In a column narrower than the image the area ends at the cell's edge, which leaves an
        // empty rest for the text.
        area.right = std::min(content.left + indent.x + m_images->ImageSize().cx, content.right);
        canvas.FillSolid(area, CanvasBackColor(canvas));
        // The image looks selected only in the focus cell, and only when both settings ask for it.
        const bool selectedLook = m_focusOnImages && m_focusSelected && cell == m_focusCell;
        m_images->Draw(canvas, image, {content.left + indent.x, content.top + indent.y},
                       selectedLook ? host::image_list::kDrawSelected
                                    : host::image_list::kDrawNormal);
        content.left = area.right;
    }
    // The owner's answers to the image request now apply.
    GetCellColors(cell, canvas);
    // Check box and image are painted by now, so only the text and its background are left to the
    // editor.
    if (IsEditing() && cell == GetEditCell() && !IsFocusVisible())
        return;  // the editor shows this cell's text
    // The text is drawn transparently, so its background has to be filled first.
    canvas.FillSolid(content, CanvasBackColor(canvas));
    const PointPx indent = GetTextIndent(cell);
    const std::wstring text = GetCellText(cell);
    const CGridColumn& column = m_columns.GetAt(cell.column);
    PaintCellText(canvas, content, indent.x, indent.y, column.GetAlignment(),
                  column.GetMultiLine(), column.GetWordWrap(), text);
}

// Goes two ways: a formatted text when it may wrap, has several lines or ends in an ellipsis, and
// otherwise a plain single line that is cut at the cell's edge.
void CVirtualGridCtrl::PaintCellText(Canvas& canvas, RectPx rect, int indentX, int indentY,
                                     int alignment, bool multiLine, bool wordWrap,
                                     const std::wstring& text)
{
    using namespace host::text_flag;
    const bool oldTransparent = canvas.SetBackTransparent(true);
    if (multiLine || wordWrap || m_textEllipsis) {
        unsigned flags = kNoPrefix | GridTextAlignFlag(alignment);
        // Word wrap comes first and several lines second; both leave the single-line flag out.
        // What remains is one line, and only left alignment (0) gets the ellipsis.
        if (wordWrap)
            flags |= kWordBreak;
        else if (!multiLine)
            flags |= alignment == 0 ? kSingleLine | kEndEllipsis : kSingleLine;
        // The right indent applies to every alignment here, but below only to right alignment.
        // With a cell from 0 to 100, a left indent of 2 and a right indent of 3, left-aligned text
        // gets 2 to 97 here and 2 to 100 below.
        RectPx textRect{rect.left + indentX, rect.top + indentY, rect.right - m_textRightIndent,
                        rect.bottom};
        canvas.DrawTextIn(textRect, text, flags);
    } else {
        // Placed as a clipped text out: from the left indent, or the right indent for right
        // alignment, or centred after the left indent.
        RectPx textRect{rect.left + indentX, rect.top + indentY,
                        alignment == 1 ? rect.right - m_textRightIndent : rect.right, rect.bottom};
        canvas.DrawTextIn(textRect, text, kSingleLine | kNoPrefix | GridTextAlignFlag(alignment));
    }
    canvas.SetBackTransparent(oldTransparent);
}

// Tells how much room a text needs, choosing between formatted and plain text by the same test as
// PaintCellText. A change to that test there has to be made here too, or measured and painted
// texts part. The result is never narrower than the given rectangle; its height is the text's own.
RectPx CVirtualGridCtrl::CalcTextRect(Canvas& canvas, const RectPx& rect, int indentX,
                                      int alignment, bool multiLine, bool wordWrap,
                                      const std::wstring& text)
{
    using namespace host::text_flag;
    RectPx needed = rect;
    if (multiLine || wordWrap || m_textEllipsis) {
        unsigned flags = kNoPrefix | kCalcRect | GridTextAlignFlag(alignment);
        if (wordWrap)
            flags |= kWordBreak;
        else if (!multiLine)
            flags |= kSingleLine;
        // Measured at the origin, since only width and height are used. The indents come off
        // first, so wrapping happens at the width left for painting, and they are added back
        // below.
        RectPx measured{0, 0, rect.Width() - indentX - m_textRightIndent, rect.Height()};
        canvas.DrawTextIn(measured, text, flags);
        needed.right = needed.left + std::max(measured.Width() + indentX + m_textRightIndent,
                                              rect.Width());
        needed.bottom = needed.top + measured.Height();
    } else {
        const host::SizePx size = canvas.MeasureText(text);
        needed.right = needed.left + std::max(size.cx + indentX + m_textRightIndent, rect.Width());
        needed.bottom = needed.top + size.cy;
    }
    // Extra width grows away from the aligned side. A cell from 100 to 160 whose text needs 90
    // gives 100 to 190 for left, 70 to 160 for right and 85 to 175 for centred.
    const int width = needed.Width();
    if (alignment == 1)
        needed.left = rect.right - width;
    else if (alignment == 2)
        needed.left = rect.left + (rect.Width() - width) / 2;
    needed.right = needed.left + width;
    return needed;
}

// Collects all segments first and draws them at the end, so solid and dotted lines share the same
// geometry. Cells leave room for the lines in PaintCellContent.
void CVirtualGridCtrl::PaintGridLines(Canvas& canvas)
{
    const bool horizontal = (m_gridLineStyle & kGridLinesHorizontal) != 0;
    const bool vertical = (m_gridLineStyle & kGridLinesVertical) != 0;
    if (!horizontal && !vertical)
        return;
    const RectPx grid = GetGridRect();
    const RectPx fixed = GetFixedRect();
    const bool toEdges = (m_gridLineStyle & kGridLinesBothToEdges) != 0;
    const int lastColumn = m_leftColumn + m_visibleColumns - 1;
    const int rowsBottom = m_visibleRows > 0
                               ? GetRowTopBottom(m_topRow + m_visibleRows - 1).bottom
                               : grid.top;
    std::vector<PointPx> points;  // pairs: the two ends of each segment
    if (vertical && m_visibleColumns > 0) {
        const int bottom =
            (m_gridLineStyle & kGridLinesVerticalToBottom) || toEdges ? grid.bottom : rowsBottom;
        for (int column = m_leftColumn; column <= lastColumn; ++column) {
            // A column without width ends where the one before it ends, so its line would fall on
            // that column's line.
            if (m_columns.GetAt(column).GetVisibleWidth() <= 0)
                continue;
            const int x = GetColumnRect(column).right - 1;
            points.push_back({x, grid.top});
            points.push_back({x, bottom});
        }
    }
    if (horizontal) {
        const int height = m_rows.GetHeight();
        // Lines to the edge go on below the last row: a grid height of 205 with rows of 20 gives
        // 10 lines. The height test prevents a division by zero; the visible rows are counted
        // then.
        const int count = toEdges && height > 0 ? grid.Height() / height : m_visibleRows;
        const int right = (m_gridLineStyle & kGridLinesHorizontalToRight) || toEdges
                              ? grid.right
                              : (m_visibleColumns > 0 ? GetColumnRect(lastColumn).right
                                                      : fixed.right);
        for (int i = 0; i < count; ++i) {
            // The last pixel row inside the row, which is the one the cell content left out for a
            // line one pixel wide.
            const int y = GetRowTopBottom(m_topRow + i).bottom - 1;
            points.push_back({fixed.right, y});
            points.push_back({right, y});
        }
    }
    if (m_gridLineStyle & kGridLinesDotted) {
        PaintDotLines(canvas, points);
        return;
    }
    canvas.Use(m_pen3);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        canvas.DrawLine(points[i], points[i + 1]);
}

void CVirtualGridCtrl::PaintDotLines(Canvas& canvas, const std::vector<PointPx>& points)
{
    // A checkerboard of the line colour and the background, its phase following the
    // horizontal scroll so the dots do not crawl while scrolling.
    const host::Rgb back = CanvasBackColor(canvas);
    // At an odd offset ink and background change places, which shifts the checkerboard by one
    // pixel. The bit test also holds for negative offsets: -3 & 1 is 1.
    const bool odd = (GetScrollOffset().x & 1) != 0;
    const host::Rgb ink = odd ? back : GetLineColor();
    const int level = canvas.PushState();
    // The gaps of the hatch are painted only in opaque mode, so the background colour set next
    // would not show without this.
    canvas.SetBackTransparent(false);
    canvas.SetBackRgb(odd ? GetLineColor() : back);
    const host::Brush brush = host::HatchBrush(host::kHatchChecker, ink);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const PointPx a = points[i], b = points[i + 1];
        // A segment has no thickness, so the box gets one pixel across it: (50, 10) to (50, 200)
        // becomes {50, 10, 51, 200}.
        const RectPx box{std::min(a.x, b.x), std::min(a.y, b.y),
                         std::max(a.x, b.x) + (a.x == b.x ? 1 : 0),
                         std::max(a.y, b.y) + (a.y == b.y ? 1 : 0)};
        canvas.FillBox(box, brush);
    }
    canvas.PopState(level);
}

// The same walk as in PaintCells, but over columns 0 up to the fixed count and from fixed.left, so
// only the rows follow the scrolling. It relies on the fixed columns being the first ones in
// m_columns, and on there being at least that many.
void CVirtualGridCtrl::PaintFixed(Canvas& canvas)
{
    const RectPx fixed = GetFixedRect();
    const int height = m_rows.GetHeight();
    int top = GetRowTopBottom(m_topRow).top;
    for (int row = m_topRow; row < m_topRow + m_visibleRows; ++row, top += height) {
        int left = fixed.left;
        for (int column = 0; column < m_fixed.GetCount(); ++column) {
            const int width = m_columns.GetAt(column).GetVisibleWidth();
            const RectPx rect{left, top, left + width, top + height};
            left += width;
            if (width > 0 && IsVisibleInCanvas(canvas, rect))
                PaintCell(canvas, {column, row}, rect);
        }
    }
    // Only a flat fixed area gets a closing line on its right; otherwise PaintFixedGridLines draws
    // raised frames when grid lines are on.
    if (!m_fixed.GetFlat())
        return;
    if (!m_fixed.GetGridColor()) {
        GridLine(canvas, m_pen1, {fixed.right - 2, fixed.top}, {fixed.right - 2, fixed.bottom});
        GridLine(canvas, m_pen2, {fixed.right - 1, fixed.top}, {fixed.right - 1, fixed.bottom});
    } else if (m_gridLineStyle & kGridLinesDotted) {
        PaintDotLines(canvas, {{fixed.right - 1, fixed.top}, {fixed.right - 1, fixed.bottom}});
    } else {
        GridLine(canvas, m_pen1, {fixed.right - 1, fixed.top}, {fixed.right - 1, fixed.bottom});
    }
}

void CVirtualGridCtrl::PaintFixedGridLines(Canvas& canvas)
{
    const RectPx fixed = GetFixedRect();
    const bool horizontal = (m_gridLineStyle & kGridLinesHorizontal) != 0;
    const bool vertical = (m_gridLineStyle & kGridLinesVertical) != 0;
    const bool toEdges = (m_gridLineStyle & kGridLinesBothToEdges) != 0;
    const int rowsBottom = m_visibleRows > 0
                               ? GetRowTopBottom(m_topRow + m_visibleRows - 1).bottom
                               : fixed.top;
    if (!m_fixed.GetFlat()) {
        // A 3D fixed area: each fixed cell raised.
        for (int row = m_topRow; row < m_topRow + m_visibleRows; ++row)
            for (int column = 0; column < m_fixed.GetCount(); ++column)
                Paint3DFrame(canvas, GetCellRect({column, row}), kFrameSidesAll);
        // The rest below the last row is framed as one piece with its bottom side open.
        if (!toEdges && rowsBottom < fixed.bottom)
            Paint3DFrame(canvas, {fixed.left, rowsBottom, fixed.right, fixed.bottom},
                         kFrameSidesLeftTopRight);
        return;
    }
    std::vector<PointPx> points;
    if (vertical) {
        const int bottom =
            (m_gridLineStyle & kGridLinesVerticalToBottom) || toEdges ? fixed.bottom : rowsBottom;
        for (int column = 0; column < m_fixed.GetCount(); ++column) {
            // Two pixels in from the edge, which leaves the last pixel for the second line. A
            // column ending at 80 gives x 78 here and 79 after moved(1).
            const int x = GetColumnRect(column).right - 2;
            points.push_back({x, fixed.top});
            points.push_back({x, bottom});
        }
    }
    if (horizontal)
        for (int row = m_topRow; row < m_topRow + m_visibleRows; ++row) {
            const int y = GetRowTopBottom(row).bottom - 2;
            points.push_back({fixed.left, y});
            points.push_back({fixed.right, y});
        }
    // The vertical segments come first: they move right, the horizontal ones down.
    const std::size_t verticalEnds = vertical ? 2u * static_cast<std::size_t>(m_fixed.GetCount()) : 0u;
    // Returns a shifted copy, so the original points can still be drawn with the first pen.
    auto moved = [&](int by) {
        std::vector<PointPx> out = points;
        for (std::size_t i = 0; i < out.size(); ++i)
            (i < verticalEnds ? out[i].x : out[i].y) += by;
        return out;
    };
    auto draw = [&](const std::vector<PointPx>& segments, const host::Pen& pen) {
        canvas.Use(pen);
        for (std::size_t i = 0; i + 1 < segments.size(); i += 2)
            canvas.DrawLine(segments[i], segments[i + 1]);
    };
    // With the grid colour there is a single line, on the outer pixel; otherwise both lines are
    // drawn, m_pen1 inside and m_pen2 outside.
    if (m_fixed.GetGridColor()) {
        if (m_gridLineStyle & kGridLinesDotted)
            PaintDotLines(canvas, moved(1));
        else
            draw(moved(1), m_pen1);
        return;
    }
    draw(points, m_pen1);
    draw(moved(1), m_pen2);
}

void CVirtualGridCtrl::PaintFocusRect(Canvas& canvas)
{
    if (!m_showFocusRect || m_visibleRows <= 0)
        return;
    RectPx rect = GetFocusRect();
    // Leaves the grid line pixels out, so the focus box surrounds the same area that the cell
    // content fills.
    if (m_showGridLines && (m_gridLineStyle & kGridLinesVertical))
        rect.right -= m_gridLineWidth;
    if (m_showGridLines && (m_gridLineStyle & kGridLinesHorizontal))
        rect.bottom -= m_gridLineWidth;
    RectPx area = GetGridRect();
    area.left = GetFixedRect().right;
    // Cut to the clip box before it becomes the new clip, so the box is drawn neither over the
    // fixed columns nor outside the part being painted.
    area = host::IntersectionOf(area, canvas.ClipBox());
    // Saved before the clip and colours change, so the grid lines that Paint draws next have the
    // earlier ones again.
    const int level = canvas.PushState();
    canvas.SetClip(&area);
    canvas.SetTextRgb(host::SystemColor(host::sys_color::kHighlightText));
    canvas.SetBackRgb(host::SystemColor(host::sys_color::kHighlight));
    canvas.SetBackTransparent(false);
    canvas.DrawFocusBox(rect);
    canvas.PopState(level);
}
