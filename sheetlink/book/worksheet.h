// One worksheet of an open workbook: its cells, merged areas and column widths, and the range
// operations the adapter asks of it. A sheet outlives its workbook only as a detached object that
// refuses everything, as a worksheet reference of a closed workbook does.
#pragma once

#include "sheetlink/book/cell_area.h"
#include "sheetlink/book/cell_value.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sheetlink::book {

class Styles;
struct BorderLine;

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

struct Cell {
    CellValue value;
    int style = 0;
    std::string formula;  // the cell's formula element as the part had it; empty when none
};

struct Row {
    std::map<int, Cell> cells;  // by column
    XmlAttributes attributes;   // height, hidden and the like, as read ("r" and "spans" left out)
};

struct ColumnSpan {
    int first = 1;
    int last = 1;
    XmlAttributes attributes;  // width, customWidth, style, hidden, as read ("min", "max" left out)
};

// Areas larger than this are refused by the operations that visit every cell.
constexpr long long kMaxVisitedCells = 4'000'000;

class Worksheet {
public:
    Worksheet(std::wstring name, std::shared_ptr<Styles> styles);
    ~Worksheet();

    const std::wstring& Name() const { return m_name; }
    bool IsDetached() const { return m_detached; }
    void Detach() { m_detached = true; }

    // The stored model, for the part reader and writer.
    std::map<int, Row>& Rows()
    {
        m_usedRange.reset();
        return m_rows;
    }
    std::vector<CellArea>& Merges()
    {
        m_usedRange.reset();
        return m_merges;
    }
    std::vector<ColumnSpan>& Columns() { return m_columns; }
    pugi::xml_document& Part() { return m_part; }
    Styles& StyleSheet() { return *m_styles; }

    // The cells holding a value or a format, and the merged areas; A1 for an empty sheet. Kept
    // until the sheet changes, since every row read asks for it.
    CellArea UsedRange() const;
    // The text every cell of the area shows; nullopt when they differ.
    std::optional<std::wstring> Text(const CellArea& area) const;
    // The values of the area, row by row; nullopt for an area too large to visit.
    std::optional<std::vector<CellValue>> Values(const CellArea& area) const;
    // False for an area too large to visit.
    bool SetValue(const CellArea& area, const CellValue& value);

    bool IsMerged(CellPos pos) const;
    // The merged area holding the cell, or the cell itself.
    CellArea MergeAreaOf(CellPos pos) const;
    bool Merge(const CellArea& area);

    // Edge codes as the adapter passes them: 7 left, 10 right, 8 top, 9 bottom, 5 and 6 the
    // diagonals, 12 inside horizontal, 11 inside vertical. False for another code or a line the
    // engine cannot store.
    bool SetEdge(const CellArea& area, int edgeCode, const BorderLine& line);
    // The line style every cell along that edge has; nullopt when they differ or the code is
    // unknown.
    std::optional<int> EdgeLineStyle(const CellArea& area, int edgeCode) const;

    bool SetNumberFormat(const CellArea& area, const std::wstring& code);
    // Alignment codes: horizontal -4131 left, -4108 center, -4152 right; vertical -4160 top,
    // -4108 center, -4107 bottom. False for another code.
    bool SetHorizontalAlignment(const CellArea& area, int code);
    bool SetVerticalAlignment(const CellArea& area, int code);
    void SetColumnWidth(int firstColumn, int lastColumn, double width);

private:
    const Cell* Find(CellPos pos) const;
    Cell& At(CellPos pos);
    int StyleAt(CellPos pos) const;
    bool SetAlignment(const CellArea& area, const char* attribute, const char* value);
    template <class F>
    bool ForEachCell(const CellArea& area, F&& visit);

    std::wstring m_name;
    std::shared_ptr<Styles> m_styles;
    bool m_detached = false;
    std::map<int, Row> m_rows;
    std::vector<CellArea> m_merges;
    std::vector<ColumnSpan> m_columns;
    pugi::xml_document m_part;  // the sheet's part without its cells, widths and merges
    mutable std::optional<CellArea> m_usedRange;
};

}  // namespace sheetlink::book
