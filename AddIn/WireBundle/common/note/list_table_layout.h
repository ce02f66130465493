// The multi-wire list table of the customer build, laid out without a drawing: the cell texts
// of each record (ditto marks for repeated load names of general patterns, the wire size split
// at its first blank), the column widths from a text measure, the frame lines and text places
// with the origin at the table's top-left corner, and the scale that fits it into a rectangle.
#pragma once

#include "host/base/text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wirebundle {

inline constexpr int kListColumns = 9;
inline constexpr wchar_t kDittoMark[] = L"　〃";

// The five list settings and the drawing's global scale s; every length is multiplied by s.
struct ListTableSettings {
    double textHeight = 2.5, textWidth = 2.5, rowHeight = 5.0, margin1 = 1.0, margin2 = 1.0;
    double scale = 1.0;
    double WidthFactor() const { return textHeight != 0.0 ? textWidth / textHeight : 1.0; }
    double RowHeight() const { return rowHeight * scale; }
    friend bool operator==(const ListTableSettings&, const ListTableSettings&) = default;
};

// The X extent of a text drawn at the given height and width factor; 0 when it cannot be
// measured.
using ListTextMeasure = std::function<double(const std::wstring& text, double height,
                                             double widthFactor)>;

// A wire size before its first blank and the rest without leading blanks; a size without a
// blank, or one that starts with a blank, stays whole in the first part.
std::pair<std::wstring, std::wstring> SplitWireSize(const std::wstring& size);

// The nine cell texts of every record (nine fields: work item, system number, load name, wire
// size, indoor, outdoor, underground conduit, rack mark, remark), column by column. trunk
// selects mode 2 (system numbers, never a ditto) over mode 3 (work items, ditto marks for a
// load name equal to the one written out last). Missing fields read as empty.
std::vector<std::array<std::wstring, kListColumns>> ListTableCells(
    const std::vector<host::StringList>& records, bool trunk);

struct TableLine {
    double x1, y1, x2, y2;
};
struct TableText {
    std::wstring text;
    double x, y;          // the alignment point: left-middle, or centre-middle when centred
    bool centred;
    double widthFactor;   // the settings' factor, 1.0 for the rack column
};

struct ListTableLayout {
    std::array<double, kListColumns> widths{};
    std::array<double, kListColumns + 1> x{};  // x[j] the left edge of column j, x[9] the total
    double height = 0.0;                       // (records + 3) rows
    std::vector<TableLine> lines;
    std::vector<TableText> texts;
    double Width() const { return x[kListColumns]; }
};

// The laid-out table; none without records.
std::optional<ListTableLayout> LayOutListTable(const std::vector<host::StringList>& records,
                                               bool trunk, const ListTableSettings& settings,
                                               const ListTextMeasure& measure);

// The scale that fits a table of natural size width x height into the rectangle between the
// corners: the smaller of the two ratios; none for a rectangle or table of zero width or height
// or a scale below 0.1. The table's top-left corner goes to the first corner.
std::optional<double> FitScale(double firstX, double firstY, double otherX, double otherY,
                               double width, double height);

}  // namespace wirebundle
