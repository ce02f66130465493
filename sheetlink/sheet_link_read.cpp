// CSheetLink's readers: one cell, runs of one row, lists of columns over the used rows, and the
// number of used rows. Cell-by-cell readers take each cell's shown text; the count form of the
// row read takes the row's values in one range.
#include "sheetlink/sheet_link.h"

#include "sheetlink/book/cell_value.h"
#include "sheetlink/cell_names.h"
#include "sheetlink/cell_text.h"
#include "sheetlink/detail/sheet_link_impl.h"

#include "host/base/format.h"
#include "host/base/result.h"

namespace {

// The count form addresses rows and columns as 16-bit numbers.
constexpr int kLargestRowData2Index = 32767;
// Column 702 is ZZ, the last name MakeCell gives. For 703 and up it gives empty letters, so a
// start column beyond this limit is turned down before any reference is built.
constexpr int kLastColumnOfRowForm = 702;

// Letters "AB" and row 12 give "AB12". Neither part is checked: the callers below refuse only
// negative rows, so row 0 passes through as "A0" and is left to AreaOf.
std::wstring ReadReference(const std::wstring& letters, int row)
{
    return host::Format(L"%s%d", letters, row);
}

}  // namespace

// The callers check that a worksheet is open before coming here, because LiveSheet() is used
// without a test. No value means the reference could not be resolved, while an empty string is a
// successful read, so callers must test the optional and not the text. CellValueText also shortens
// decimals: a cell showing "1.50" comes back as "1.5".
std::optional<std::wstring> CSheetLink::Impl::ShownText(std::wstring_view reference) const
{
    const auto area = AreaOf(reference);
    if (!area)
        return std::nullopt;
    const auto shown = LiveSheet()->Text(*area);
    // Cells that show different texts give no text at all.
    return sheetlink::CellValueText(shown ? sheetlink::book::CellValue::OfText(*shown)
                                          : sheetlink::book::CellValue{});
}

// On failure the caller's text keeps its old content, unlike the row form below, which empties it
// first. Error 7 stands for no open sheet or an empty reference, 8 for a reference that cannot be
// resolved.
bool CSheetLink::GetData(std::wstring_view reference, std::wstring* text)
{
    return host::Guarded(false, [&] {
        if (!m_impl->worksheet || reference.empty()) {
            SetLastError(7);
            return false;
        }
        const auto shown = m_impl->ShownText(reference);
        if (!shown) {
            SetLastError(8);
            return false;
        }
        // A null text is allowed; the call then only tells whether the reference can be read.
        if (text != nullptr)
            *text = *shown;
        return true;
    });
}

// Joins the shown texts from startColumn to the end of the used columns. Empty cells keep their
// place: a row holding c, nothing and d gives "c,,d". If startColumn lies past the used columns,
// the loop does not run and the result is an empty text with true.
bool CSheetLink::GetData(int row, std::wstring* text, int startColumn, wchar_t separator)
{
    return host::Guarded(false, [&] {
        if (text != nullptr)
            text->clear();
        if (!m_impl->worksheet || row < 0 || startColumn > kLastColumnOfRowForm) {
            SetLastError(7);
            return false;
        }
        const auto used = m_impl->UsedRange();
        if (!used) {
            SetLastError(9);
            return false;
        }
        const int endColumn = sheetlink::ColumnCount(*used);
        std::wstring joined;
        std::wstring letters = sheetlink::MakeCell(startColumn);
        // The number ends the loop and the letters name the cell, so both must step once in each
        // pass. After ZZ the letters turn into "[A", which is no column, so a used range wider
        // than 702 columns ends in error 9.
        for (int column = startColumn; column <= endColumn; ++column) {
            const auto shown = m_impl->ShownText(ReadReference(letters, row));
            if (!shown) {
                SetLastError(9);
                return false;
            }
            joined += *shown;
            if (column != endColumn)
                joined += separator;
            MakeNextCell(letters);
        }
        // Handed over only after the last cell was read, so a failure half way leaves the caller
        // with the empty text set at the top, not with part of a row.
        if (text != nullptr)
            *text = std::move(joined);
        return true;
    });
}

// Shared by the list readers. It has no guard of its own, so callers run it inside host::Guarded.
// The lines are stored in m_result and the caller gets a pointer to that vector, not a copy; it
// belongs to this object and must not be deleted by the caller.
bool CSheetLink::ReadList(std::wstring_view columns, const std::vector<std::wstring>** lines, wchar_t separator)
{
    // Only this check sets the caller's pointer to null. The later failures leave it as it was, so
    // the return value has to be tested before the pointer is used.
    if (!m_impl->worksheet || columns.empty()) {
        if (lines != nullptr)
            *lines = nullptr;
        SetLastError(7);
        return false;
    }
    // Each field serves as column letters just as it stands: "A,C" makes row 2 read A2 and then
    // C2.
    std::vector<std::wstring> fields;
    SplitData(std::wstring(columns), separator, &fields);
    // Has to run before the loop, which only appends to m_result; otherwise the new lines would
    // follow those of an earlier call.
    FreeData();
    const auto used = m_impl->UsedRange();
    if (!used) {
        SetLastError(8);
        return false;
    }
    const int rows = sheetlink::RowCount(*used);
    // Row 1 is read even when the row count is 0, so a successful read gives at least one line.
    for (int row = 1; row == 1 || row <= rows; ++row) {
        std::wstring line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto shown = m_impl->ShownText(ReadReference(fields[i], row));
            // The lines finished before the failing cell are already in m_result, but the caller
            // is not given the pointer to them.
            if (!shown) {
                SetLastError(8);
                return false;
            }
            line += *shown;
            if (i + 1 < fields.size())
                line += separator;
        }
        m_result->push_back(std::move(line));
    }
    if (m_result->empty()) {
        SetLastError(9);
        return false;
    }
    if (lines != nullptr)
        *lines = m_result.get();
    return true;
}

// Adds the guard and nothing else. GetSheetData and GetFileData call ReadList directly because
// they already run under a guard.
bool CSheetLink::GetData(std::wstring_view columns, const std::vector<std::wstring>** lines, wchar_t separator)
{
    return host::Guarded(false, [&] { return ReadList(columns, lines, separator); });
}

// Start "B", row 3 and endColumn 4 join B3, C3 and D3. The text grows in the caller's string cell
// by cell, so after error 8 it can hold the cells read before the failing one.
bool CSheetLink::GetRowData(std::wstring_view startLetters, int row, int endColumn, std::wstring* text,
                            wchar_t separator)
{
    return host::Guarded(false, [&] {
        if (text == nullptr || !m_impl->worksheet || startLetters.empty() || row < 0) {
            if (text != nullptr)
                text->clear();
            SetLastError(7);
            return false;
        }
        text->clear();
        const auto used = m_impl->UsedRange();
        if (!used) {
            SetLastError(8);
            return false;
        }
        // An endColumn of 0 means up to the end of the used columns. The used range is needed in
        // both cases, so a given endColumn does not avoid error 8 when there is none.
        const int end = endColumn != 0 ? endColumn : sheetlink::ColumnCount(*used);
        std::wstring letters(startLetters);
        for (int column = sheetlink::GetColumnIndex(letters); column <= end; ++column) {
            const auto shown = m_impl->ShownText(ReadReference(letters, row));
            if (!shown) {
                SetLastError(8);
                return false;
            }
            *text += *shown;
            if (column != end)
                *text += separator;
            MakeNextCell(letters);
        }
        return true;
    });
}

// Gives one entry for each cell, empty ones included, so entry i belongs to the start column plus
// i. With error 7 the caller's list keeps its old content; after that check it is emptied.
bool CSheetLink::GetRowData(std::wstring_view startLetters, int row, int endColumn,
                            std::vector<std::wstring>* texts)
{
    return host::Guarded(false, [&] {
        if (texts == nullptr || !m_impl->worksheet || startLetters.empty() || row < 0) {
            SetLastError(7);
            return false;
        }
        texts->clear();
        const auto used = m_impl->UsedRange();
        if (!used) {
            SetLastError(8);
            return false;
        }
        const int end = endColumn != 0 ? endColumn : sheetlink::ColumnCount(*used);
        std::wstring letters(startLetters);
        for (int column = sheetlink::GetColumnIndex(letters); column <= end; ++column) {
            const auto shown = m_impl->ShownText(ReadReference(letters, row));
            if (!shown) {
                SetLastError(8);
                return false;
            }
            texts->push_back(*shown);
            MakeNextCell(letters);
        }
        // Reached when the start column lies past the end. GetColumnIndex gives 703 for letters
        // that are not one or two capitals, which usually has the same effect. The joined form
        // above returns true with an empty text in this case.
        if (texts->empty()) {
            SetLastError(9);
            return false;
        }
        return true;
    });
}

// Fetches the row's values with a single range read and returns them with the number of them the
// callers may use. It writes `error` only on failure and leaves the call of SetLastError to the
// callers.
std::optional<CSheetLink::Impl::RowValues> CSheetLink::Impl::ReadRow(int startColumn, int row, int count,
                                                                    int& error) const
{
    if (!worksheet || startColumn < 1 || row < 1 || count < 0 ||
        startColumn > kLargestRowData2Index || row > kLargestRowData2Index) {
        error = 7;
        return std::nullopt;
    }
    const auto used = UsedRange();
    if (!used) {
        error = 8;
        return std::nullopt;
    }
    // With a count given, the range reaches one column further than asked: start 2 and count 3
    // cover columns 2 to 5, four cells, while count stays 3. The extra cell also keeps a count of
    // 1 from being refused below as a single cell.
    int lastColumn = startColumn + count;
    // A count of 0 means up to the end of the used columns, this time with no extra cell: start 2
    // and last column 6 give count 5. If the start is past the last column, count becomes 0 or
    // less and the callers' loops take nothing.
    if (count == 0) {
        lastColumn = sheetlink::ColumnCount(*used);
        count = lastColumn - startColumn + 1;
    }
    if (lastColumn > kLargestRowData2Index) {
        error = 7;
        return std::nullopt;
    }
    // The range between the two cells, in either order; one cell has no array of values.
    const sheetlink::book::CellArea area =
        sheetlink::book::Span(sheetlink::book::CellArea::Of({row, startColumn}),
                              sheetlink::book::CellArea::Of({row, std::max(1, lastColumn)}));
    if (area.first == area.last || area.last.column > sheetlink::book::kMaxColumns) {
        error = 8;
        return std::nullopt;
    }
    auto values = LiveSheet()->Values(area);
    if (!values) {
        error = 8;
        return std::nullopt;
    }
    // The count has to travel with the values, since their number alone can be one too high.
    return RowValues{std::move(*values), count};
}

// Works on the values of the cells through ConvertVariantToStr, not on their shown text as
// GetRowData does, so the two can give different strings for one row.
bool CSheetLink::GetRowData2(int startColumn, int row, int count, std::wstring* text, wchar_t separator)
{
    return host::Guarded(false, [&] {
        if (text == nullptr) {
            SetLastError(7);
            return false;
        }
        text->clear();
        int error = 0;
        const auto read = m_impl->ReadRow(startColumn, row, count, error);
        if (!read) {
            SetLastError(error);
            return false;
        }
        // Bounded by both numbers: count cuts off the extra cell ReadRow may fetch, and the size
        // keeps the index inside the values that came back.
        for (int i = 0; i < read->count && i < static_cast<int>(read->values.size()); ++i) {
            *text += ConvertVariantToStr(read->values[static_cast<std::size_t>(i)]);
            if (i + 1 < read->count)
                *text += separator;
        }
        return true;
    });
}

// Unlike the list form of GetRowData, an empty result is no error here: a start past the used
// columns gives an empty list and true.
bool CSheetLink::GetRowData2(int startColumn, int row, int count, std::vector<std::wstring>* texts)
{
    return host::Guarded(false, [&] {
        if (texts == nullptr) {
            SetLastError(7);
            return false;
        }
        texts->clear();
        int error = 0;
        const auto read = m_impl->ReadRow(startColumn, row, count, error);
        if (!read) {
            SetLastError(error);
            return false;
        }
        for (int i = 0; i < read->count && i < static_cast<int>(read->values.size()); ++i)
            texts->push_back(ConvertVariantToStr(read->values[static_cast<std::size_t>(i)]));
        return true;
    });
}

// A result of 0 covers both a missing used range and a failure caught by the guard, and this
// method sets no error code itself to tell them apart.
int CSheetLink::GetRowCount()
{
    return host::Guarded(0, [&] {
        const auto used = m_impl->UsedRange();
        return used ? sheetlink::RowCount(*used) : 0;
    });
}

bool CSheetLink::GetSheetData(std::wstring_view sheet, std::wstring_view columns,
                              const std::vector<std::wstring>** lines, wchar_t separator)
{
    return host::Guarded(false, [&] {
        if (!OpenSheet(sheet))
            return false;
        // The outcome is kept in a variable so that CloseSheet runs after a failed read as well as
        // after a good one.
        const bool read = ReadList(columns, lines, separator);
        CloseSheet();
        return read;
    });
}

bool CSheetLink::GetFileData(std::wstring_view path, std::wstring_view sheet, std::wstring_view columns,
                             const std::vector<std::wstring>** lines, wchar_t separator)
{
    return host::Guarded(false, [&] {
        if (!Open(path))
            return false;
        if (!OpenSheet(sheet))
            return false;  // the book stays open
        const bool read = ReadList(columns, lines, separator);
        CloseSheet();
        // Close is called on its own line, not inside the return expression, where a failed read
        // would skip it and leave the book open. A read that worked still counts as failed if
        // closing fails.
        const bool closed = Close();
        return read && closed;
    });
}
