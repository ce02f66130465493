/*
 * Finds a size table from its lines, reads its cell texts and rewrites it for a new set of rows.
 * LocateSizeTable fills a SizeTableGeometry with line ids, and the read, erase, write and redraw
 * steps work from that snapshot without looking the table up again. Cell rows are counted down
 * from the placement point, while cell sides come from the start x of neighbouring column lines.
 * DrawSizeTable runs the whole sequence; its order matters because redrawing erases the row lines
 * that the erase step measures. Each step that changes the drawing takes its own StepLock.
 */
#include "AddIn/KXOStdInfo/size/size_table.h"

#include "AddIn/KXOStdInfo/size/step_lock.h"
#include "AddIn/KXOStdInfo/size/table_lines.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <memory>

namespace kxostd {

namespace {

constexpr double kCellMargin = 5.0;

// The index is checked here, so callers may ask for column + 1 without a test of their own. The
// right-most line closes the last cell and has no cell to its right.
std::optional<double> StartX(const SizeTableGeometry& geometry, int column)
{
    double x = 0.0;
    if (column < 0 || column >= static_cast<int>(geometry.columnLines.size()) ||
        !SizeTable_LineStartX(geometry.columnLines[column], x))
        return std::nullopt;
    return x;
}

// Row lines are boundaries, so seven of them enclose six rows. With no line or a single one the
// result is 0, and the loops over drawn rows do nothing.
int DrawnRows(const SizeTableGeometry& geometry)
{
    return std::max(0, static_cast<int>(geometry.rowLines.size()) - 1);
}

// The cell of data column k in the row whose top is rowTop, down to rowTop - depth; nullopt
// (with the error line for a missing cell) when it cannot be placed.
std::optional<std::vector<host::Point3d>> CellOf(const SizeTableGeometry& geometry,
                                                 const TableColumns& columns, std::size_t k,
                                                 double rowTop, double depth)
{
    const auto column = CellColumnOf(columns, k, static_cast<int>(geometry.columnLines.size()));
    if (!column) {
        host::PrintF(kMissingCellLine);
        return std::nullopt;
    }
    const auto left = StartX(geometry, *column);
    const auto right = StartX(geometry, *column + 1);
    if (!left || !right)
        return std::nullopt;
    // The outline reaches 5 beyond the cell at the left, the right and the top, but not at the
    // bottom. With sides at 0 and 2000, a row top of 1000 and a depth of 500, it spans x -5 to
    // 2005 and y 500 to 1005.
    return SizeTable_CellOutline(*left - kCellMargin, *right + kCellMargin, rowTop + kCellMargin,
                                 rowTop - depth);
}

// Width of the text as it will be drawn, by the host's glyph widths of its height and width
// factor (a text outside the drawing has no extents to ask).
double TextWidthOf(const std::wstring& value, const SizeTableText& text)
{
    return host::textmetrics::ApproxWidth(value, text.heightMm, text.widthFactor);
}

// A return of 0 from KxComn_addEntity means the entity was added, and ownership must then be given
// up or it would be deleted twice. On any other value the unique_ptr still owns the entity and
// deletes it on return.
void AddEntity(std::unique_ptr<host::Entity> entity)
{
    host::ObjectId id;
    if (KxComn_addEntity(entity.get(), &id) == 0)
        (void)entity.release();  // the drawing owns it now
}

}  // namespace

// Each search needs the result of the one before: the point leads to the top line, that to the
// column lines, and the point with the column lines to the row lines. A failure stops the chain
// and leaves geometry filled only up to that step.
std::optional<std::wstring> LocateSizeTable(const std::vector<host::Point3d>& outline,
                                            const std::wstring& placementLayer,
                                            SizeTableGeometry& geometry)
{
    // The line searches append to the lists they are given, so ids from an earlier look-up must be
    // cleared first.
    geometry = SizeTableGeometry{};
    if (!SizeTable_FindPlacementPoint(outline, placementLayer, geometry.placement))
        return std::wstring(kNoPlacementMessage);
    if (!SizeTable_FindTopLine(outline, geometry.placement, geometry.topLine))
        return std::wstring(kNoTopLineMessage);
    if (!SizeTable_FindColumnLines(outline, geometry.topLine, geometry.columnLines))
        return std::wstring(kNoColumnLinesMessage);
    if (!SizeTable_FindRowLines(outline, geometry.placement, geometry.columnLines,
                                geometry.rowLines))
        return std::wstring(kNoRowLinesMessage);
    return std::nullopt;
}

std::optional<int> CellColumnOf(const TableColumns& columns, std::size_t k, int columnLineCount)
{
    if (k >= columns.size())
        return std::nullopt;
    // The last data column ignores its own entry in columns. Six column lines bound cells 0 to 4,
    // so the count goes to 6 - 2 = 4 even if the table has more size cells than the data uses.
    if (k + 1 == columns.size())
        return columnLineCount >= 2 ? std::optional<int>(columnLineCount - 2) : std::nullopt;
    // A cell needs its right line too: with six column lines, table column 4 is accepted and 5 is
    // refused.
    if (columns[k] + 1 >= columnLineCount)
        return std::nullopt;
    return columns[k];
}

double DrawnRowHeight(const SizeTableGeometry& geometry, const SizeTableText& text)
{
    double first = 0.0, second = 0.0;
    if (geometry.rowLines.size() >= 2 && SizeTable_LineStartY(geometry.rowLines[0], first) &&
        SizeTable_LineStartY(geometry.rowLines[1], second))
        return static_cast<int>(std::abs(first - second) + 0.05);
    return text.rowSpacingMm;
}

std::vector<SizeRowValues> ReadSizeTable(const SizeTableGeometry& geometry,
                                         const TableColumns& columns, const SizeTableText& text)
{
    const double rowHeight = DrawnRowHeight(geometry, text);
    std::vector<SizeRowValues> rows;
    // The cap applies to reading only; EraseSizeTableTexts goes through all drawn rows.
    for (int i = 0; i < std::min(kMaxSizeRows, DrawnRows(geometry)); ++i) {
        // Every row starts with one empty string per data column, so a cell that is missing or
        // holds no text keeps its place and later values do not shift.
        SizeRowValues values(columns.size());
        const double top = geometry.placement.y - i * rowHeight;
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (const auto cell = CellOf(geometry, columns, k, top, text.rowSpacingMm))
                (void)SizeTable_CellTexts(*cell, CellTextMode::First, values[k]);
        rows.push_back(std::move(values));
    }
    return rows;
}

void EraseSizeTableTexts(const SizeTableGeometry& geometry, const TableColumns& columns,
                         const SizeTableText& text)
{
    const StepLock lock;
    // The height measured from the old lines is used here, because the texts to be removed stand
    // in the rows as they are drawn now, not as they will be spaced afterwards.
    const double rowHeight = DrawnRowHeight(geometry, text);
    for (int i = 0; i < DrawnRows(geometry); ++i) {
        const double top = geometry.placement.y - i * rowHeight;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            std::wstring unused;
            if (const auto cell = CellOf(geometry, columns, k, top, rowHeight))
                (void)SizeTable_CellTexts(*cell, CellTextMode::EraseAll, unused);
        }
    }
}

// Positions come from the placement point and the row spacing alone, not from the drawn row lines,
// so more rows can be written than the table has at the moment. RedrawSizeTableRows uses the same
// spacing, which makes the new lines fit these texts.
void WriteSizeTableTexts(const SizeTableGeometry& geometry, const TableColumns& columns,
                         const std::vector<SizeRowValues>& rows, const SizeTableText& text,
                         const std::wstring& layer)
{
    const StepLock lock;
    const double h = text.heightMm, w = text.widthFactor, s = text.rowSpacingMm;
    const int lines = static_cast<int>(geometry.columnLines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double bottom = geometry.placement.y - static_cast<double>(i + 1) * s;
        // Both lengths are checked, so a row with fewer values than there are columns leaves its
        // last cells blank. The count is recognised by its position in columns, not by its
        // position in the row.
        for (std::size_t k = 0; k < columns.size() && k < rows[i].size(); ++k) {
            const std::wstring& value = rows[i][k];
            if (value.empty())
                continue;
            const auto column = CellColumnOf(columns, k, lines);
            if (!column) {
                host::PrintF(kMissingCellLine);
                continue;
            }
            const auto left = StartX(geometry, *column);
            const auto right = StartX(geometry, *column + 1);
            if (!left || !right)
                continue;
            // The text is placed by its left end, so right-hand placement has to subtract the
            // estimated width.
            const double width = TextWidthOf(value, text);
            // The symbol is set from the left line, the sizes and the count from the right one.
            double x = *right + kCellMargin - width - h * w / 2.0;
            // With the default height 350 and width factor 0.8, h * w is 280. A symbol then starts
            // 275 right of its left line, a size ends 135 before its right line and the count ends
            // 275 before it.
            if (k == 0)
                x = *left - kCellMargin + h * w;
            else if (k + 1 == columns.size())
                x = *right + kCellMargin - width - h * w;
            // Half of the space left over in the row goes below the text: (500 - 350) / 2 = 75
            // above the row's bottom.
            const host::Point3d at(x, bottom + (s - h) / 2.0, 0.0);
            auto entity = std::make_unique<host::Text>(at, value, h);
            (void)entity->SetWidthFactor(w);
            (void)entity->SetAlignmentPoint(at);
            if (!layer.empty())
                (void)entity->SetLayer(layer);
            (void)entity->SetColorIndex(256);
            AddEntity(std::move(entity));
        }
    }
}

// Relies on geometry still describing the drawn table: rowLines are the lines to remove, and
// columnLines are kept and only changed in length.
void RedrawSizeTableRows(const SizeTableGeometry& geometry, int rows, const SizeTableText& text,
                         const TableLineStyle& style)
{
    const StepLock lock;
    for (const host::ObjectId line : geometry.rowLines)
        (void)EraseOnAnyLayer(line);
    host::Point3d foot;
    // Only the x of this point is used below, as the right end of each new row line.
    if (!SizeTable_RightmostLineBottom(geometry.columnLines, foot))
        return;
    const host::Point3d& p = geometry.placement;
    // The bound is inclusive because the last row needs a closing line: three rows give four
    // lines. With no rows, one line remains at the placement point and the column lines end there.
    for (int i = 0; i <= rows; ++i) {
        const double y = p.y - i * text.rowSpacingMm;
        auto line =
            std::make_unique<host::Line>(host::Point3d(p.x, y, p.z), host::Point3d(foot.x, y, 0.0));
        if (!style.layer.empty())
            (void)line->SetLayer(style.layer);
        if (!style.linetype.empty())
            (void)line->SetLinetype(style.linetype);
        (void)line->SetLineWeight(static_cast<host::LineWeight>(style.lineWeight));
        (void)line->SetColorIndex(style.colour);
        AddEntity(std::move(line));
    }
    const double newBottom = p.y - rows * text.rowSpacingMm;
    for (const host::ObjectId id : geometry.columnLines) {
        auto line = host::OpenForWrite<host::Line>(id);
        if (!line)
            continue;
        // A column line may have been drawn upwards or downwards, so the lower end is found by
        // comparing y. With the placement at y 2500 and three rows of 500, that end moves to y
        // 1000; its x and z stay.
        if (line->End().y > line->Start().y)
            (void)line->SetStart(host::Point3d(line->Start().x, newBottom, line->Start().z));
        else
            (void)line->SetEnd(host::Point3d(line->End().x, newBottom, line->End().z));
    }
}

std::optional<std::wstring> DrawSizeTable(const std::vector<host::Point3d>& outline,
                                          const std::wstring& placementLayer,
                                          const TableColumns& columns,
                                          const std::vector<SizeRowValues>& rows,
                                          const SizeTableText& text, SizeTableGeometry& geometry)
{
    if (auto failure = LocateSizeTable(outline, placementLayer, geometry))
        return failure;
    // The style has to be read before the redraw, which erases the old row lines, the top line
    // normally among them. If it cannot be read, the TableLineStyle defaults apply.
    const auto lineStyle = kxcomn::route::ReadLineStyle(geometry.topLine);
    TableLineStyle style;
    if (lineStyle)
        style = {lineStyle->layer, lineStyle->linetype, lineStyle->lineWeight, lineStyle->colour};
    // Erasing comes before writing because it clears whole cells and would take the new texts as
    // well. It also comes before the redraw, since it gets the row count and height from the old
    // row lines.
    EraseSizeTableTexts(geometry, columns, text);
    WriteSizeTableTexts(geometry, columns, rows, text, style.layer);
    RedrawSizeTableRows(geometry, static_cast<int>(rows.size()), text, style);
    // The row line ids in geometry now refer to erased lines, so the table is looked up afresh. A
    // message from this second look-up is returned after the drawing has already been changed.
    return LocateSizeTable(outline, placementLayer, geometry);
}

}  // namespace kxostd
