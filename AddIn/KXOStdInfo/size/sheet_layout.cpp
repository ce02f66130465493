/*
 * Finds a drawing's size workbook and works out from the cell texts and borders of its worksheet
 * where values go in and where the data block lies. ReadSheetLayout runs one LayoutScan, which
 * walks the rows from the top and first looks for "番号"; until that is found no other header
 * counts. From then on it looks for the end of the block and for the input headers side by side,
 * and stops early once all are known. What was not found stays empty or 0 in the definition, and
 * ReadSheetLayout turns that into messages.
 */
#include "AddIn/KXOStdInfo/size/sheet_layout.h"

#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "sheetlink/sheet_link.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace kxostd {

namespace {

// The circled numbers 1 to 15 have consecutive codes, so a range test covers them.
constexpr wchar_t kCircledOne = 0x2460;
constexpr wchar_t kCircledFifteen = 0x246E;

std::wstring CellName(const std::wstring& letters, int row)
{
    return letters + std::to_wstring(row);
}

// A sign or an exponent fails the test, so "-3" is kept as text by JoinRowData.
bool IsPlainNumber(const std::wstring& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || c == L'.';
    });
}

// The scan of the worksheet, row by row until the four headers and the block's end are known.
class LayoutScan {
public:
    LayoutScan(CSheetLink& link, const ExcelSettings& settings) : m_link(link), m_settings(settings)
    {
    }

    ColumnDefinition Run()
    {
        const int rows = m_link.GetRowCount();
        for (int r = 1; r <= rows && !m_done; ++r) {
            // Once the block's end is known, only rows from the header row on matter: with header
            // row 30 and the end found in row 12, rows 13 to 29 are not read.
            if (m_number && m_end && r < m_settings.headerRow)
                continue;
            std::vector<std::wstring> cells;
            if (!m_link.GetRowData2(1, r, 0, &cells))
                continue;
            ScanRow(r, cells);
            if (m_number && !m_end && m_blankRow)
                EndBlock(r);
        }
        // The sizes were collected during the scan, so the count goes behind them and the symbol
        // in front. Both are added even when not found, which keeps the first and last positions
        // fixed for the values written by position.
        m_definition.inputCells.push_back(m_countCell);
        m_definition.tableColumns.push_back(m_countColumn);
        m_definition.inputCells.insert(m_definition.inputCells.begin(), m_symbolCell);
        m_definition.tableColumns.insert(m_definition.tableColumns.begin(), m_symbolColumn);
        return m_definition;
    }

private:
    void ScanRow(int r, const std::vector<std::wstring>& cells)
    {
        int borders = 0;
        m_blankRow = true;
        bool countBorders = r >= m_settings.headerRow && !m_count;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            // This must precede the cell's own work, so that texts after the last wanted header
            // cannot change the result.
            if (m_number && m_end && m_symbol && m_count) {
                m_done = true;
                return;
            }
            const std::wstring letters = m_link.MakeCell(c + 1);
            // The borders are counted two rows below the scanned row, up to and including this
            // column. With a header in D30 and right borders on A32, B32 and D32, the header gets
            // table column 3.
            if (countBorders && m_link.GetRightBorder(CellName(letters, r + 2)))
                ++borders;
            const std::wstring text = RemoveBlanks(cells[c]);
            if (!m_number) {
                if (text == L"番号") {
                    m_definition.startCell = CellName(letters, r);
                    m_number = true;
                    m_numberRow = r;
                    m_numberColumn = c;
                    m_emptyCells = 0;
                }
                continue;
            }
            // With "番号" in B5 this is C7, the value whose repeat marks the end of the block.
            if (r == m_numberRow + 2 && c == m_numberColumn + 1)
                m_firstValue = text;
            if (text == L"記号") {
                // A later "記号" replaces an earlier one while the scan runs. One met above the
                // header row has column 0, because borders are not counted there.
                m_symbolCell = CellName(letters, m_count ? r + 1 : r + 2);
                m_symbolColumn = borders;
                m_symbol = true;
            } else if (m_symbol && !m_count && IsSizeHeader(text)) {
                m_definition.inputCells.push_back(CellName(letters, r + 2));
                m_definition.tableColumns.push_back(borders);
                m_definition.sizeHeaders.push_back(text);
            } else if (r >= m_settings.headerRow && text == L"台数") {
                m_countCell = CellName(letters, r + 2);
                m_countColumn = borders;
                m_count = true;
                countBorders = false;
            }
            if (!m_end && r > m_numberRow + 2 && c == m_numberColumn + 1 && EndsBlock(text)) {
                EndBlock(r);
                continue;
            }
            // Text left of the "番号" column does not keep the block open.
            if (!text.empty() && c >= m_numberColumn)
                m_blankRow = false;
        }
    }

    // A repeat of a non-empty first value, or the second empty cell after an empty one.
    bool EndsBlock(const std::wstring& text)
    {
        // With "A" in row 7 and again in row 12, the block ends at row 11, since EndBlock steps
        // back one row.
        if (!m_firstValue.empty())
            return text == m_firstValue;
        // If the first value in row 7 is empty, empty cells in rows 8 and 9 end the block at row
        // 8. A filled cell in between does not reset the count.
        return text.empty() && ++m_emptyCells >= 2;
    }

    void EndBlock(int r)
    {
        m_definition.endCell = CellName(m_link.MakeCell(m_numberColumn + 1), r - 1);
        m_end = true;
    }

    CSheetLink& m_link;
    const ExcelSettings& m_settings;
    ColumnDefinition m_definition;
    bool m_number = false, m_end = false, m_symbol = false, m_count = false, m_done = false;
    bool m_blankRow = true;
    int m_numberRow = 0, m_numberColumn = 0, m_emptyCells = 0;
    std::wstring m_firstValue;
    std::wstring m_symbolCell, m_countCell;
    int m_symbolColumn = 0, m_countColumn = 0;
};

}  // namespace

ExcelSettings ReadExcelSettings(const std::wstring& settingsFile)
{
    ExcelSettings settings;
    if (settingsFile.empty())
        return settings;
    const host::PathArg file(settingsFile);
    const std::wstring row = host::ReadProfileString(file, L"EXCEL", L"サイズヘッダ行", L"");
    if (!row.empty())
        settings.headerRow = host::WtoI(row);
    const std::wstring column = host::ReadProfileString(file, L"EXCEL", L"数量計算セル", L"");
    if (!column.empty())
        settings.quantityColumn = column;
    return settings;
}

bool IsSizeHeader(const std::wstring& text)
{
    if (text.size() == 1 && text[0] >= kCircledOne && text[0] <= kCircledFifteen)
        return true;
    const std::wstring half = host::ToUpperAscii(StdDwg_ToHalfWidth(text));
    return half.size() == 1 && half[0] >= L'A' && half[0] <= L'Z';
}

std::wstring RemoveBlanks(const std::wstring& text)
{
    std::wstring result;
    for (const wchar_t c : text)
        if (c != L' ' && c != L'\x3000')
            result += c;
    return result;
}

std::wstring JoinRowData(const std::vector<std::wstring>& cells, const std::wstring& separator)
{
    std::wstring joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            joined += separator;
        // Such a cell has no sign, so adding 0.5 and cutting off the fraction rounds correctly:
        // "2.4" gives 2 and "2.5" gives 3. An empty cell stays empty but keeps its separator, as
        // in "A,,3".
        if (IsPlainNumber(cells[i]))
            joined += std::to_wstring(static_cast<long long>(host::WtoF(cells[i]) + 0.5));
        else
            joined += cells[i];
    }
    return joined;
}

int FindWorkbook(const std::wstring& dataFolder, const std::wstring& sheetNo, std::wstring& path)
{
    if (dataFolder.empty())
        return -2;
    std::error_code error;
    const std::filesystem::path folder = host::NormalizePath(dataFolder);
    // The error code keeps an unreadable folder from throwing: the loop ends and the result is -1,
    // with path unchanged.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::wstring name = host::PathToText(entry->path().filename());
        const std::wstring extension =
            host::ToUpperAscii(host::PathToText(entry->path().extension()));
        if ((extension == L".XLS" || extension == L".XLSX") && name.rfind(sheetNo, 0) == 0) {
            // The file's own name: a title with ".xls" put after it would miss a ".xlsx" book.
            path = host::PathToText(entry->path());
            return 0;
        }
    }
    return -1;
}

ColumnDefinition ReadSheetLayout(CSheetLink& link, const ExcelSettings& settings,
                                 std::vector<std::wstring>& messages)
{
    ColumnDefinition definition = LayoutScan(link, settings).Run();
    // Columns stay 0 when no header was found or no border was counted before one. Neither message
    // stops the function, so the caller has to look at messages before using the definition.
    if (std::none_of(definition.tableColumns.begin(), definition.tableColumns.end(),
                     [](int column) { return column > 0; }))
        messages.push_back(kWorkbookFormatMessage);
    if (definition.startCell.empty() || definition.endCell.empty())
        messages.push_back(kDataPositionMessage);
    return definition;
}

}  // namespace kxostd
