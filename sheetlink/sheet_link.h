// CSheetLink: the workbook adapter the add-ins read and write workbooks through. An object holds
// at most one started engine, one open book and one selected worksheet, addresses cells by
// A1-style references and hands every value back as text. Members report failure through their
// result and keep the number of the latest failure (GetLastError), which a later success does not
// reset. No exception leaves a member. Main thread only; objects are independent.
//
// Last-error numbers: 2 the engine could not be started, or an empty path or sheet name or a
// negative sheet position; 3 no engine started, or a sheet position not below the number of
// sheets; 4 the book could not be opened; 5 the sheet could not be selected; 6 no sheet has the
// name; 7 no sheet selected, an empty required text, or a row, column, count or index outside
// its range; 8 the engine refused a cell operation; 9 a row read of the row-number form failed,
// or an array read produced nothing; 20 a new book's sheet name was refused; 21 any other
// failure while creating a book.
#pragma once

#include "sheetlink/export.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlink::book {
struct CellValue;
}

class SHEETLINK_API CSheetLink {
public:
    CSheetLink();
    virtual ~CSheetLink();  // closes a held book without saving it
    CSheetLink(const CSheetLink&) = delete;
    CSheetLink& operator=(const CSheetLink&) = delete;

    // Life cycle.
    bool Init();                            // starts the engine, dropping a held book unsaved
    bool Open(std::wstring_view path);      // Windows-style or real path; leaves the selection
    bool OpenSheet(int position);           // 0-based
    bool OpenSheet(std::wstring_view name); // letter case ignored
    bool CloseSheet();                      // always true
    bool Close();                           // closes the book unsaved; false when refused
    bool Save();  // false with error 4 when refused (a legacy .xls book) or the write fails
    bool Quit();                            // always true
    int GetLastError() const;

    // Reading. Texts come from the cells' shown text, shortened by ZeroSupress ("1.50" reads
    // 1.5); a range whose cells show different texts reads as the empty text.
    bool GetData(std::wstring_view reference, std::wstring* text);
    bool GetData(int row, std::wstring* text, int startColumn, wchar_t separator);
    // The list read: one line per used row from row 1, the listed columns' texts joined by the
    // separator. The array belongs to the object: one array per object, emptied and refilled by
    // every list read (this form, GetSheetData, GetFileData), so *lines stays a valid pointer
    // until the object is destroyed and holds the latest read's lines.
    bool GetData(std::wstring_view columns, const std::vector<std::wstring>** lines, wchar_t separator);
    bool GetRowData(std::wstring_view startLetters, int row, int endColumn, std::wstring* text,
                    wchar_t separator);
    bool GetRowData(std::wstring_view startLetters, int row, int endColumn,
                    std::vector<std::wstring>* texts);
    // Values of one row (numbers as values: 3 reads 3.0); count 0 runs to the used range's end.
    // Rows and columns above 32767 are refused with 7.
    bool GetRowData2(int startColumn, int row, int count, std::wstring* text, wchar_t separator);
    bool GetRowData2(int startColumn, int row, int count, std::vector<std::wstring>* texts);
    int GetRowCount();  // rows of the used range; 0 without a sheet, storing no error
    bool GetSheetData(std::wstring_view sheet, std::wstring_view columns,
                      const std::vector<std::wstring>** lines, wchar_t separator);
    bool GetFileData(std::wstring_view path, std::wstring_view sheet, std::wstring_view columns,
                     const std::vector<std::wstring>** lines, wchar_t separator);

    // Writing and formatting. Indexes: alignment 0 to 2 (left/top, center, right/bottom), edge
    // 0 to 7 (left, right, top, bottom, the two diagonals, inside horizontal, inside vertical),
    // line style 0 to 7 (continuous, dashed, dash-dot, dash-dot-dot, dotted, double, none,
    // slanted dash-dot); an index outside its table is refused with 7.
    bool PutData(std::wstring_view reference, std::wstring_view text);
    bool PutData(std::wstring_view letters, int row, std::wstring_view text);
    bool PutRowData(std::wstring_view startLetters, int row, const std::vector<std::wstring>* values);
    // Each value is written as the 16-bit signed number of its low 16 bits, as callers have
    // always had it: 70000 is written as 4464, 40000 as -25536.
    bool PutRowData(std::wstring_view startLetters, int row, std::vector<unsigned> values);
    bool AlignmentHorizontal(std::wstring_view reference, int index);
    bool AlignmentVertical(std::wstring_view reference, int index);
    bool MergeCell(std::wstring_view first, std::wstring_view last, int horizontal, int vertical);
    // An empty last cell takes the first cell, or the whole merged area it belongs to.
    bool SetCellBorder(std::wstring_view first, std::wstring_view last, int edge, int style, int weightKind);
    bool SetCellNumberFormat(std::wstring_view reference, std::wstring format);
    bool SetCellWidth(std::wstring_view letters, double width);
    int GetBorderStatus(std::wstring_view reference);  // bit per drawn edge index; -1 on failure
    // Only the bottom-right cell of a merged area answers for the area's right edge.
    bool GetRightBorder(std::wstring_view reference);

    // Cell names (see sheetlink/cell_names.h).
    std::wstring MakeCell(int column);
    int GetColumnIndex(std::wstring letters);
    void SplitCell(std::wstring reference, std::wstring& letters, int& row);

    // Writes a new book with one sheet of that name, row i of rows in sheet row i + 1, its fields
    // (at most 26) in columns A to Z; needs Init. No file is left behind on failure.
    bool CreateBook(std::wstring_view path, std::wstring_view sheet,
                    const std::vector<std::wstring>* rows, wchar_t separator);

protected:
    std::wstring ConvertVariantToStr(const sheetlink::book::CellValue& value);

private:
    struct Impl;

    void ZeroSupress(std::wstring& text);
    void SplitData(std::wstring text, wchar_t separator, std::vector<std::wstring>* fields);
    void MakeNextCell(std::wstring& letters);
    void FreeData();
    void SetLastError(int error);
    bool ReadList(std::wstring_view columns, const std::vector<std::wstring>** lines, wchar_t separator);

    int m_lastError = 0;
    std::unique_ptr<std::vector<std::wstring>> m_result;  // the list reads' one array
    std::unique_ptr<Impl> m_impl;                         // engine, book and sheet
};
