// The size workbook of a standard drawing and the layout of its first worksheet: the data block
// headed by "番号" (its first and last rows), and the input cells below the headers "記号", one
// per size ("①" ... or letters) and "台数", with the column of the drawn size table each value
// belongs to (the bordered cells counted in the input row). Main thread only.
#pragma once

#include <string>
#include <vector>

class CSheetLink;

namespace kxostd {

inline constexpr wchar_t kWorkbookFormatMessage[] =
    L"Excelﾌｧｲﾙの形式が間違っている可能性があります。";
inline constexpr wchar_t kDataPositionMessage[] =
    L"Excelﾌｧｲﾙのﾃﾞｰﾀ取得位置が特定出来ませんでした。";
inline constexpr wchar_t kExcelStartMessage[] = L"Excelの初期化に失敗しました。";
inline constexpr wchar_t kWorkbookOpenMessage[] = L"Excelﾌｧｲﾙがｵｰﾌﾟﾝ出来ません。";

// The [EXCEL] settings of 標準図設定.ini.
struct ExcelSettings {
    int headerRow = 30;  // サイズヘッダ行: where "台数" and the borders count from
    std::wstring quantityColumn = L"AZ";  // 数量計算セル
};
// The two keys of the settings file, each defaulted when missing or empty (or without a file).
ExcelSettings ReadExcelSettings(const std::wstring& settingsFile);

// The column definition: input cells (symbol, sizes, count; empty when a header was not found),
// their table column numbers, the size headers and the data block's first and last cells.
struct ColumnDefinition {
    std::vector<std::wstring> inputCells;
    std::vector<int> tableColumns;
    std::vector<std::wstring> sizeHeaders;
    std::wstring startCell;
    std::wstring endCell;

    int Count() const { return static_cast<int>(inputCells.size()); }
};

// "①" to the circled 15 exactly, or one letter A to Z (any case, full-width too).
bool IsSizeHeader(const std::wstring& text);
// Full-width blanks become blanks, then every blank goes.
std::wstring RemoveBlanks(const std::wstring& text);
// The cells joined by the separator; a cell of digits and "." only becomes its nearest whole
// number (halves up).
std::wstring JoinRowData(const std::vector<std::wstring>& cells, const std::wstring& separator);

// The workbook of the sheet number in the data folder: the first file whose name starts with the
// sheet number and ends in ".xls" or ".xlsx" (any case), as a whole path. 0 found, -1 none, -2
// when the folder is not set.
int FindWorkbook(const std::wstring& dataFolder, const std::wstring& sheetNo, std::wstring& path);

// The layout of the selected worksheet (the link holds the open book). The messages of a layout
// that is not recognised (format, then data position) are appended to messages.
ColumnDefinition ReadSheetLayout(CSheetLink& link, const ExcelSettings& settings,
                                 std::vector<std::wstring>& messages);

}  // namespace kxostd
