/*
 * Computes the list table as plain numbers and strings, without touching a drawing.
 * LayOutListTable sizes the columns from headings and raw cells, sums the widths into column
 * edges, and derives frame lines and text points from those edges. The drawn cells come from
 * ListTableCells, which adds ditto marks to the same raw cells. The origin is the top-left corner
 * and y runs downwards as negative values, with three header rows above the records. FitScale is
 * independent of the layout and works on sizes alone.
 */
#include "AddIn/WireBundle/common/note/list_table_layout.h"

#include <algorithm>
#include <cmath>

namespace wirebundle {
namespace {

// This column's cells are left out of the width calculation and are drawn at width factor 1.0.
constexpr int kRackColumn = 4;
constexpr double kSmallestFit = 0.1;

// Covers the rack column and the three conduit columns; the others are left-aligned.
bool Centred(int column) { return column >= 4 && column <= 7; }

std::wstring FieldOf(const host::StringList& record, size_t i)
{
    // Short records are legal: a missing field reads as empty, and empty cells are neither
    // measured nor drawn.
    return i < record.size() ? record[i] : std::wstring();
}

// Cells before the ditto replacement, which only the drawn rows get.
std::array<std::wstring, kListColumns> RawCells(const host::StringList& record, bool trunk)
{
    // Field 3 fills two columns, and trunk picks field 1 instead of field 0 for the first one. The
    // order here must match the headings in LayOutListTable.
    auto [sizeHead, sizeRest] = SplitWireSize(FieldOf(record, 3));
    return {FieldOf(record, trunk ? 1 : 0), FieldOf(record, 2), std::move(sizeHead),
            std::move(sizeRest), FieldOf(record, 7), FieldOf(record, 4), FieldOf(record, 5),
            FieldOf(record, 6), FieldOf(record, 8)};
}

struct HeaderCell {
    const wchar_t* text;
    int left, right;    // column edges x[left] .. x[right]
    int top, bottom;    // header rows 0-3 as edges
};

}  // namespace

std::pair<std::wstring, std::wstring> SplitWireSize(const std::wstring& size)
{
    const size_t blank = size.find(L' ');
    // "CV  3C" gives "CV" and "3C". A leading blank would leave the first part empty, so such a
    // size is kept whole.
    if (blank == std::wstring::npos || blank == 0)
        return {size, std::wstring()};
    return {size.substr(0, blank), host::TrimLeft(size.substr(blank + 1), L" ")};
}

std::vector<std::array<std::wstring, kListColumns>> ListTableCells(
    const std::vector<host::StringList>& records, bool trunk)
{
    std::vector<std::array<std::wstring, kListColumns>> cells;
    std::wstring lastLoad;
    for (const host::StringList& record : records) {
        auto row = RawCells(record, trunk);
        // An empty load name stays empty and does not reset lastLoad: A, A, empty, A becomes A,
        // ditto, empty, ditto.
        if (!trunk && !row[1].empty()) {
            if (row[1] == lastLoad)
                row[1] = kDittoMark;
            else
                lastLoad = row[1];
        }
        cells.push_back(std::move(row));
    }
    return cells;
}

std::optional<ListTableLayout> LayOutListTable(const std::vector<host::StringList>& records,
                                               bool trunk, const ListTableSettings& settings,
                                               const ListTextMeasure& measure)
{
    if (records.empty())
        return std::nullopt;
    const double s = settings.scale;
    const double h = settings.textHeight;
    const double f = settings.WidthFactor();
    const double r = settings.RowHeight();
    // A missing measure function or a non-finite extent counts as 0, so one bad text cannot spoil
    // every column edge after it.
    auto measured = [&](const std::wstring& text) {
        const double extent = measure ? measure(text, h, f) : 0.0;
        return std::isfinite(extent) ? extent * s : 0.0;
    };

    ListTableLayout layout;
    // These strings set the minimum widths. Apart from the first they are not the drawn headings:
    // the second size column has no heading of its own, and the remark is padded to reserve room.
    const wchar_t* measuring[kListColumns] = {
        trunk ? L"幹線番号" : L"工事項目", L"負荷名称", L"幹線サイズ", L"----", L"ｹｰﾌﾞﾙﾗｯｸ",
        L"屋内", L"屋外", L"地中", L"○○○備　考○○○"};
    for (int j = 0; j < kListColumns; ++j)
        layout.widths[j] = measured(measuring[j]) + h * f * s;

    for (const host::StringList& record : records) {
        // Raw cells are measured, so a load name later replaced by a ditto still counts with its
        // full width.
        const auto cells = RawCells(record, trunk);
        for (int j = 0; j < kListColumns; ++j) {
            if (j == kRackColumn || cells[j].empty())
                continue;
            // A centred cell needs margin1 on both sides. With the default margins at scale 1, a
            // text 30 wide asks for 32 in either case.
            const double allowance = Centred(j) ? 2 * settings.margin1 * s
                                                : (settings.margin1 + settings.margin2) * s;
            layout.widths[j] = std::max(layout.widths[j], measured(cells[j]) + allowance);
        }
    }
    // The conduit columns share the widest of their widths. This must follow the record loop and
    // precede the summing of the edges.
    const double pipeWidth = std::max({layout.widths[5], layout.widths[6], layout.widths[7]});
    layout.widths[5] = layout.widths[6] = layout.widths[7] = pipeWidth;
    for (int j = 0; j < kListColumns; ++j)
        layout.x[j + 1] = layout.x[j] + layout.widths[j];

    const auto& x = layout.x;
    const double t = layout.Width();
    const int n = static_cast<int>(records.size());
    // Two records with a row height of 5 give a bottom of -25 and a height of 25.
    const double bottom = -(n + 3) * r;
    layout.height = (n + 3) * r;

    auto& lines = layout.lines;
    lines.push_back({0, 0, t, 0});
    lines.push_back({x[4], -r, x[8], -r});
    lines.push_back({x[5], -2 * r, x[8], -2 * r});
    // k = 0 draws the line under the header and k = n the bottom edge, so n records need n + 1
    // lines.
    for (int k = 0; k <= n; ++k)
        lines.push_back({0, -(3 + k) * r, t, -(3 + k) * r});
    for (double at : {x[0], x[1], x[2], x[4], x[8], t})
        lines.push_back({at, 0, at, bottom});
    // The inner verticals start lower than the outer ones because a heading spans the columns
    // above them: x[3] lies under the wire size heading, x[5] to x[7] under the conduit headings.
    lines.push_back({x[3], -3 * r, x[3], bottom});
    lines.push_back({x[5], -r, x[5], bottom});
    lines.push_back({x[6], -2 * r, x[6], bottom});
    lines.push_back({x[7], -2 * r, x[7], bottom});

    const HeaderCell header[] = {
        {measuring[0], 0, 1, 0, 3},  {L"負荷名称", 1, 2, 0, 3}, {L"幹線サイズ", 2, 4, 0, 3},
        {L"管　　路", 4, 8, 0, 1},   {L"ｹｰﾌﾞﾙﾗｯｸ", 4, 5, 1, 3}, {L"配　管", 5, 8, 1, 2},
        {L"屋内", 5, 6, 2, 3},       {L"屋外", 6, 7, 2, 3},     {L"地中", 7, 8, 2, 3},
        {L"備　考", 8, 9, 0, 3}};
    // Each heading sits in the middle of its span: rows 1 to 3 at height 5 give y = -10.
    for (const HeaderCell& cell : header) {
        layout.texts.push_back({cell.text, (x[cell.left] + x[cell.right]) / 2,
                                -(cell.top + cell.bottom) * r / 2, true, f});
    }

    const auto cells = ListTableCells(records, trunk);
    for (int k = 1; k <= n; ++k) {
        // The middle of the record's row: k = 1 gives -3.5 r, halfway between the lines at -3 r
        // and -4 r.
        const double y = -(k + 2.5) * r;
        for (int j = 0; j < kListColumns; ++j) {
            const std::wstring& text = cells[k - 1][j];
            if (text.empty())
                continue;
            const bool centred = Centred(j);
            const double at = centred ? x[j] + layout.widths[j] / 2 : x[j] + settings.margin1 * s;
            layout.texts.push_back({text, at, y, centred, j == kRackColumn ? 1.0 : f});
        }
    }
    return layout;
}

std::optional<double> FitScale(double firstX, double firstY, double otherX, double otherY,
                               double width, double height)
{
    const double dx = std::abs(otherX - firstX);
    const double dy = std::abs(otherY - firstY);
    // Also keeps the divisions below from dividing by zero.
    if (dx == 0.0 || dy == 0.0 || width == 0.0 || height == 0.0)
        return std::nullopt;
    // Signs are dropped, so the direction of the drag does not change the scale.
    const double k = std::min(dx / std::abs(width), dy / std::abs(height));
    if (k < kSmallestFit)
        return std::nullopt;
    return k;
}

}  // namespace wirebundle
