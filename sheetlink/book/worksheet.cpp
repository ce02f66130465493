// The worksheet's range operations, on the cell model the part reader filled.
#include "sheetlink/book/worksheet.h"

#include "sheetlink/book/border_line.h"
#include "sheetlink/book/number_format.h"
#include "sheetlink/book/styles.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>

namespace sheetlink::book {

namespace {

// Which cells of an area carry an edge, and on which of their sides.
struct EdgeCells {
    CellArea cells;
    Side side;
    bool any = true;  // false when the area has no such edge (inside lines of one row)
};

// Turns an edge code into the cells to touch and the side to touch on them. For B2:D5, code 7
// gives B2:B5 with their left side and code 9 gives B5:D5 with their bottom side. The diagonals
// apply to every cell.
std::optional<EdgeCells> EdgeCellsOf(const CellArea& a, int edgeCode)
{
    switch (edgeCode) {
    case 7: return EdgeCells{{a.first, {a.last.row, a.first.column}}, Side::Left};
    case 10: return EdgeCells{{{a.first.row, a.last.column}, a.last}, Side::Right};
    case 8: return EdgeCells{{a.first, {a.first.row, a.last.column}}, Side::Top};
    case 9: return EdgeCells{{{a.last.row, a.first.column}, a.last}, Side::Bottom};
    case 5: return EdgeCells{a, Side::DiagonalDown};
    case 6: return EdgeCells{a, Side::DiagonalUp};
    // Inside lines are kept as the bottom side of each row but the last: for B2:D5 that is B2:D4.
    // In a single row the max keeps the area from turning inside out, and any is false.
    case 12:
        return EdgeCells{{a.first, {std::max(a.first.row, a.last.row - 1), a.last.column}},
                         Side::Bottom, a.last.row > a.first.row};
    // The same across columns: the right side of each column but the last, so B2:C5 for B2:D5.
    case 11:
        return EdgeCells{{a.first, {a.last.row, std::max(a.first.column, a.last.column - 1)}},
                         Side::Right, a.last.column > a.first.column};
    default: return std::nullopt;
    }
}

}  // namespace

Worksheet::Worksheet(std::wstring name, std::shared_ptr<Styles> styles)
    : m_name(std::move(name)), m_styles(std::move(styles))
{
}

Worksheet::~Worksheet() = default;

const Cell* Worksheet::Find(CellPos pos) const
{
    const auto row = m_rows.find(pos.row);
    if (row == m_rows.end())
        return nullptr;
    const auto cell = row->second.cells.find(pos.column);
    return cell == row->second.cells.end() ? nullptr : &cell->second;
}

// Creates the row and the cell when they are not stored. Use Find or StyleAt for reading, so that
// a query does not grow the sheet.
Cell& Worksheet::At(CellPos pos)
{
    return m_rows[pos.row].cells[pos.column];
}

// A cell that is not stored has format 0, as a new Cell does.
int Worksheet::StyleAt(CellPos pos) const
{
    const Cell* cell = Find(pos);
    return cell ? cell->style : 0;
}

// Visits each cell row by row, creating the missing ones, so that formats also reach empty cells.
// The size is checked before anything changes: a refused area leaves the sheet as it was.
template <class F>
bool Worksheet::ForEachCell(const CellArea& area, F&& visit)
{
    if (area.CellCount() > kMaxVisitedCells)
        return false;
    // The visitor may add values or formats beyond the used range found earlier, so the kept one
    // is dropped.
    m_usedRange.reset();
    for (int row = area.first.row; row <= area.last.row; ++row)
        for (int column = area.first.column; column <= area.last.column; ++column)
            visit(At({row, column}));
    return true;
}

CellArea Worksheet::UsedRange() const
{
    if (m_usedRange)
        return *m_usedRange;
    std::optional<CellArea> used;
    auto take = [&](const CellArea& a) { used = used ? Span(*used, a) : a; };
    // Cells that At created but that hold no value, format or formula do not count, so the scan
    // tests the contents and not mere presence.
    for (const auto& [rowNumber, row] : m_rows)
        for (const auto& [column, cell] : row.cells)
            if (cell.value.kind != ValueKind::Empty || cell.style != 0 || !cell.formula.empty())
                take(CellArea::Of({rowNumber, column}));
    for (const auto& merge : m_merges)
        take(merge);
    m_usedRange = used.value_or(CellArea::Of({1, 1}));
    return *m_usedRange;
}

std::optional<std::wstring> Worksheet::Text(const CellArea& area) const
{
    std::optional<std::wstring> shown;
    long long stored = 0;
    // Walks the stored cells only, which keeps large, mostly empty areas cheap and needs no size
    // limit. The count of stored cells shows afterwards whether there were gaps.
    for (auto row = m_rows.lower_bound(area.first.row);
         row != m_rows.end() && row->first <= area.last.row; ++row) {
        const auto& cells = row->second.cells;
        for (auto cell = cells.lower_bound(area.first.column);
             cell != cells.end() && cell->first <= area.last.column; ++cell) {
            ++stored;
            const std::wstring text =
                DisplayText(cell->second.value, m_styles->NumberFormatCode(cell->second.style));
            if (shown && *shown != text)
                return std::nullopt;
            shown = text;
        }
    }
    // For A1:A3 with only A1 stored and showing 5, stored is 1 of 3; the gaps show nothing, so the
    // texts differ and the result is nullopt.
    if (stored < area.CellCount()) {  // the cells not stored show nothing
        if (shown && !shown->empty())
            return std::nullopt;
        shown = std::wstring();
    }
    return shown.value_or(std::wstring());
}

std::optional<std::vector<CellValue>> Worksheet::Values(const CellArea& area) const
{
    if (area.CellCount() > kMaxVisitedCells)
        return std::nullopt;
    const int width = area.last.column - area.first.column + 1;
    std::vector<CellValue> values(static_cast<std::size_t>(area.CellCount()));
    for (auto row = m_rows.lower_bound(area.first.row);
         row != m_rows.end() && row->first <= area.last.row; ++row) {
        const auto& cells = row->second.cells;
        for (auto cell = cells.lower_bound(area.first.column);
             cell != cells.end() && cell->first <= area.last.column; ++cell) {
            // The position counts from the area's top-left cell. In B2:D4 the width is 3, so C3
            // lands at (3 - 2) * 3 + (3 - 2) = 4. Cells not stored keep the default value the
            // vector was filled with.
            const auto index = static_cast<std::size_t>(row->first - area.first.row) * width +
                               static_cast<std::size_t>(cell->first - area.first.column);
            values[index] = cell->second.value;
        }
    }
    return values;
}

// The formula goes with the old value, or the cell would keep a formula that no longer matches it.
// The format stays.
bool Worksheet::SetValue(const CellArea& area, const CellValue& value)
{
    return ForEachCell(area, [&](Cell& cell) {
        cell.value = value;
        cell.formula.clear();
    });
}

bool Worksheet::IsMerged(CellPos pos) const
{
    return std::any_of(m_merges.begin(), m_merges.end(),
                       [&](const CellArea& m) { return m.Contains(pos); });
}

// Returns the first merged area that holds the cell, so a caller can treat merged and single cells
// alike.
CellArea Worksheet::MergeAreaOf(CellPos pos) const
{
    for (const auto& merge : m_merges)
        if (merge.Contains(pos))
            return merge;
    return CellArea::Of(pos);
}

bool Worksheet::Merge(const CellArea& area)
{
    if (area.CellCount() > kMaxVisitedCells)
        return false;
    if (area.first == area.last)
        return true;  // one cell stays as it is
    // Areas the new one touches become part of it, as when merging by hand.
    CellArea merged = area;
    // Merging A1:B2 while B2:C3 is merged drops the old entry and makes the new area A1:C3. The
    // area grows during the pass, so later entries are compared with the grown one.
    std::erase_if(m_merges, [&](const CellArea& m) {
        if (!m.Overlaps(merged))
            return false;
        merged = Span(merged, m);
        return true;
    });
    m_merges.push_back(merged);
    m_usedRange.reset();
    // Only the top-left value stays; the application drops the others without asking when its
    // alerts are off.
    for (auto& [rowNumber, row] : m_rows)
        for (auto& [column, cell] : row.cells)
            if (merged.Contains({rowNumber, column}) && !(CellPos{rowNumber, column} == merged.first)) {
                // Only value and formula are cleared; the format stays, and with it the borders
                // along the edge of the merged area. No cells are created, as the loop goes over
                // stored ones.
                cell.value = {};
                cell.formula.clear();
            }
    return true;
}

bool Worksheet::SetEdge(const CellArea& area, int edgeCode, const BorderLine& line)
{
    const auto edge = EdgeCellsOf(area, edgeCode);
    if (!edge || !IsKnownLine(line))
        return false;
    // An area of one row or column has no inside lines, so the request succeeds without touching a
    // cell.
    if (!edge->any)
        return true;
    // Each cell keeps the rest of its own format. Only the side EdgeCellsOf chose is written; the
    // facing side of the neighbouring cell stays as it is, and EdgeLineStyle reads the same side
    // back.
    return ForEachCell(edge->cells,
                       [&](Cell& cell) { cell.style = m_styles->WithEdge(cell.style, edge->side, line); });
}

std::optional<int> Worksheet::EdgeLineStyle(const CellArea& area, int edgeCode) const
{
    const auto edge = EdgeCellsOf(area, edgeCode);
    if (!edge || edge->cells.CellCount() > kMaxVisitedCells)
        return std::nullopt;
    // Without inside lines the answer is no line, which stays distinct from the nullopt for
    // differing styles.
    if (!edge->any)
        return kLineNone;
    std::optional<int> common;
    for (int row = edge->cells.first.row; row <= edge->cells.last.row; ++row)
        for (int column = edge->cells.first.column; column <= edge->cells.last.column; ++column) {
            // StyleAt creates nothing, so asking about an edge leaves the sheet unchanged; cells
            // not stored answer with the border of format 0.
            const int style = m_styles->Edge(StyleAt({row, column}), edge->side).lineStyle;
            if (common && *common != style)
                return std::nullopt;
            common = style;
        }
    return common;
}

bool Worksheet::SetNumberFormat(const CellArea& area, const std::wstring& code)
{
    return ForEachCell(area, [&](Cell& cell) { cell.style = m_styles->WithNumberFormat(cell.style, code); });
}

// The attribute and value go into the format's XML unchanged, so callers must pass names the
// format knows.
bool Worksheet::SetAlignment(const CellArea& area, const char* attribute, const char* value)
{
    return ForEachCell(area, [&](Cell& cell) {
        cell.style = m_styles->WithAlignment(cell.style, attribute, value);
    });
}

// An unknown code is refused before any cell is visited. False can also mean that the area is too
// large.
bool Worksheet::SetHorizontalAlignment(const CellArea& area, int code)
{
    switch (code) {
    case -4131: return SetAlignment(area, "horizontal", "left");
    case -4108: return SetAlignment(area, "horizontal", "center");
    case -4152: return SetAlignment(area, "horizontal", "right");
    default: return false;
    }
}

bool Worksheet::SetVerticalAlignment(const CellArea& area, int code)
{
    switch (code) {
    case -4160: return SetAlignment(area, "vertical", "top");
    case -4108: return SetAlignment(area, "vertical", "center");
    case -4107: return SetAlignment(area, "vertical", "bottom");
    default: return false;
    }
}

void Worksheet::SetColumnWidth(int firstColumn, int lastColumn, double width)
{
    // Spans that overlap the columns are cut around them; the columns get one span of their own
    // that keeps the attributes of the span they were in.
    std::vector<ColumnSpan> spans;
    XmlAttributes kept;
    for (const auto& span : m_columns) {
        // A span wholly outside the columns is kept as it is. One that overlaps leaves its outer
        // parts: setting 3 to 5 inside a span of 1 to 10 leaves 1 to 2 and 6 to 10 with their old
        // attributes.
        if (span.last < firstColumn || span.first > lastColumn) {
            spans.push_back(span);
            continue;
        }
        if (span.first < firstColumn)
            spans.push_back({span.first, firstColumn - 1, span.attributes});
        if (span.last > lastColumn)
            spans.push_back({lastColumn + 1, span.last, span.attributes});
        // When several spans overlap, the first with attributes supplies those of the new span,
        // such as style or hidden.
        if (kept.empty())
            kept = span.attributes;
    }
    // The old width entries are removed before the new ones go in, since an XML element may not
    // carry the same attribute twice.
    std::erase_if(kept, [](const auto& a) { return a.first == "width" || a.first == "customWidth"; });
    kept.insert(kept.begin(), {"customWidth", "1"});
    kept.insert(kept.begin(), {"width", host::ToUtf8(host::Format(L"%.10g", width))});
    spans.push_back({firstColumn, lastColumn, kept});
    // The new span was added at the end, so sorting by first column restores the order: 1 to 2, 3
    // to 5, 6 to 10 in the example above.
    std::sort(spans.begin(), spans.end(),
              [](const ColumnSpan& a, const ColumnSpan& b) { return a.first < b.first; });
    m_columns = std::move(spans);
}

}  // namespace sheetlink::book
