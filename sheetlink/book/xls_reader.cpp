// Reading a legacy .xls book with libfreexl: sheet names and cell values only (the format's
// styles, merged areas and widths are not read), for reading; such a book is never written.
#include "sheetlink/book/styles.h"
#include "sheetlink/book/workbook.h"
#include "sheetlink/book/worksheet.h"

#include "host/base/text.h"

#include <freexl.h>

namespace sheetlink::book {

namespace {

// ReadXls opens the book, takes the sheet count, then for each index selects that sheet and copies
// its cells, turned into CellValue by XlsValue, into a Worksheet in BookData. XlsHandle owns the
// libfreexl handle and closes it on every return path, early errors included. All sheets share one
// default Styles object, and the result is marked read-only.
struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle()
    {
        if (handle != nullptr)
            freexl_close(handle);
    }
};

// Dates and times arrive from libfreexl as formatted text, so they become text cells rather than
// serial numbers. Any type not listed here gives an empty value, which ReadXls then skips.
CellValue XlsValue(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return CellValue::OfNumber(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return CellValue::OfNumber(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return CellValue::OfText(host::FromUtf8(cell.value.text_value ? cell.value.text_value : ""));
    default: return {};
    }
}

}  // namespace

host::Result<BookData> ReadXls(const std::filesystem::path& file, const std::wstring& shownName)
{
    XlsHandle xls;
    const int opened = freexl_open(file.c_str(), &xls.handle);
    if (opened != FREEXL_OK)
        return host::Error{host::Status::ReadFailed,
                           shownName + L": not a readable .xls book (code " + std::to_wstring(opened) + L")"};
    BookData data;
    data.readOnly = true;
    data.styles = std::make_shared<Styles>();
    data.styles->LoadDefault();
    unsigned int sheetCount = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        return host::Error{host::Status::ReadFailed, shownName + L": no sheet list"};
    for (unsigned int index = 0; index < sheetCount; ++index) {
        const char* name = nullptr;
        // The dimension and cell calls below take no sheet argument and read the active one, so
        // the selection has to come before them. Messages count sheets from 1: index 0 fails as
        // "sheet 1".
        if (freexl_get_worksheet_name(xls.handle, static_cast<unsigned short>(index), &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(index)) != FREEXL_OK)
            return host::Error{host::Status::ReadFailed,
                               shownName + L": sheet " + std::to_wstring(index + 1) + L": cannot be read"};
        auto sheet = std::make_shared<Worksheet>(host::FromUtf8(name ? name : ""), data.styles);
        // A legacy book has no worksheet part, so the sheet gets a minimal one with an empty
        // sheetData.
        sheet->Part().load_string(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)");
        unsigned int rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(xls.handle, &rows, &columns);
        for (unsigned int row = 0; row < rows && row < static_cast<unsigned>(kMaxRows); ++row)
            for (unsigned short column = 0; column < columns && column < kMaxColumns; ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.handle, row, column, &cell) != FREEXL_OK)
                    continue;
                CellValue value = XlsValue(cell);
                // libfreexl counts from 0 and Worksheet from 1: row 0, column 2 is stored as row
                // 1, column 3. Testing the kind first keeps blank cells from creating entries.
                if (value.kind != ValueKind::Empty)
                    sheet->Rows()[static_cast<int>(row) + 1].cells[column + 1].value = std::move(value);
            }
        data.sheets.push_back({sheet->Name(), {}, sheet});
    }
    return data;
}

}  // namespace sheetlink::book
