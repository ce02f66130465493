// What a CSheetLink object holds of the engine, and the small steps its members share.
#pragma once

#include "sheetlink/book/cell_area.h"
#include "sheetlink/book/cell_value.h"
#include "sheetlink/book/engine.h"
#include "sheetlink/book/recalculation.h"
#include "sheetlink/book/workbook.h"
#include "sheetlink/book/worksheet.h"
#include "sheetlink/sheet_link.h"

#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

struct CSheetLink::Impl {
    std::unique_ptr<sheetlink::book::Engine> application;
    std::unique_ptr<sheetlink::book::Workbook> workbook;
    std::shared_ptr<sheetlink::book::Worksheet> worksheet;  // null when none is selected
    // The formula model of the sheet written into last; made again for another sheet.
    std::unique_ptr<sheetlink::book::SheetRecalculation> recalculation;

    // The selected sheet when it still answers (its book not closed); null otherwise.
    sheetlink::book::Worksheet* LiveSheet() const
    {
        return worksheet && !worksheet->IsDetached() ? worksheet.get() : nullptr;
    }
    // The area a reference names on a live sheet; nullopt when the engine refuses it.
    std::optional<sheetlink::book::CellArea> AreaOf(std::wstring_view reference) const
    {
        if (LiveSheet() == nullptr)
            return std::nullopt;
        return sheetlink::book::ParseArea(reference);
    }
    std::optional<sheetlink::book::CellArea> AreaOf(std::wstring_view first, std::wstring_view last) const
    {
        const auto a = AreaOf(first);
        const auto b = AreaOf(last);
        if (!a || !b)
            return std::nullopt;
        return sheetlink::book::Span(*a, *b);
    }
    // A cell's shown text as the readers hand it back; nullopt when the engine refuses.
    std::optional<std::wstring> ShownText(std::wstring_view reference) const;
    // The values of one row for the count form of the row read, with how many of them to hand
    // back; nullopt with the error number set.
    struct RowValues {
        std::vector<sheetlink::book::CellValue> values;
        int count = 0;
    };
    std::optional<RowValues> ReadRow(int startColumn, int row, int count, int& error) const;
    // Values were written into the area of the live sheet: its formulas follow them.
    void Recalculate(const sheetlink::book::CellArea& area)
    {
        if (LiveSheet() == nullptr)
            return;
        if (!recalculation || !recalculation->IsFor(worksheet))
            recalculation = std::make_unique<sheetlink::book::SheetRecalculation>(worksheet);
        else
            recalculation->CellsChanged(area);
    }
    // The used range's row and column counts; nullopt without a live sheet.
    std::optional<sheetlink::book::CellArea> UsedRange() const
    {
        if (LiveSheet() == nullptr)
            return std::nullopt;
        return LiveSheet()->UsedRange();
    }
};

namespace sheetlink {

inline int RowCount(const book::CellArea& area)
{
    return area.last.row - area.first.row + 1;
}
inline int ColumnCount(const book::CellArea& area)
{
    return area.last.column - area.first.column + 1;
}

}  // namespace sheetlink
