/*
 * Reads the definition file and then the workbook rows it describes, telling by an enum value
 * which step failed. ReadDefinitionFile comes first and should have given Valid, because
 * ReadPanelRows uses the start row, sheet and columns without calling IsValid. During the read an
 * OpenBook holds the link, and its flag tells the destructor whether the book still has to be
 * closed.
 */
#include "AddIn/KxKXDSR/workbook/panel_workbook.h"

#include "kxcomn/data/tables.h"
#include "sheetlink/sheet_link.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <memory>

namespace kxdsr {

namespace {

constexpr wchar_t kDefinitionFile[] = L"\\Custom\\制御盤一覧表.csv";

// Closes a book the read leaves open, whatever path the read takes out.
struct OpenBook {
    CSheetLink link;
    bool open = false;
    ~OpenBook()
    {
        // The result is dropped, as a destructor cannot return it; the caller gets the failure
        // that ended the read.
        if (open)
            (void)link.Close();
    }
};

}  // namespace

DefinitionRead ReadDefinitionFile(const std::wstring& systemFolder, PanelDefinition& definition)
{
    // Cleared first, so Unreadable leaves an empty definition and not the caller's earlier one;
    // Invalid leaves whatever was parsed.
    definition = {};
    if (systemFolder.empty())
        return DefinitionRead::Unreadable;
    auto read = host::ReadTextFile(host::NormalizePath(systemFolder + kDefinitionFile));
    if (!read)
        return DefinitionRead::Unreadable;
    // Escapes are decoded before parsing, so the decoded text is what gets split into lines and at
    // commas.
    definition = ParsePanelDefinition(kxcomn::DecodeTableEscapes(read->text));
    return IsValid(definition) ? DefinitionRead::Valid : DefinitionRead::Invalid;
}

const wchar_t* FailureText(WorkbookFailure failure)
{
    switch (failure) {
        case WorkbookFailure::Open:
            return L"ファイルを読み込めません。";
        case WorkbookFailure::Sheet:
            return L"シート名が無効です。";
        case WorkbookFailure::Read:
            return L"シートを読み込めません。";
        case WorkbookFailure::CloseSheet:
            return L"シートクローズエラー";
        case WorkbookFailure::Close:
            return L"ファイルクローズエラー";
        case WorkbookFailure::None:
            break;
    }
    return L"";
}

WorkbookFailure ReadPanelRows(const std::wstring& path, const PanelDefinition& definition,
                              std::vector<host::StringList>& rows)
{
    rows.clear();
    auto book = std::make_unique<OpenBook>();
    if (path.empty() || !book->link.Init() || !book->link.Open(path))
        return WorkbookFailure::Open;
    book->open = true;
    if (!book->link.OpenSheet(definition.sheet))
        return WorkbookFailure::Sheet;
    const PanelColumns columns = ColumnsToRead(definition);
    // Happens when the definition lists only "*", which sets the mode but names no column.
    if (columns.letters.empty())
        return WorkbookFailure::Read;
    // A start row that converts to 0 or less becomes 1. If first lies beyond last, the loop is
    // skipped and the read succeeds with no rows.
    const int first = std::max(1, static_cast<int>(host::WtoI(definition.startRow)));
    const int last = book->link.GetRowCount();
    for (int row = first; row <= last; ++row) {
        host::StringList values;
        for (const std::wstring& letters : columns.letters) {
            std::wstring value;
            // Column "C" at row 5 is read as "C5". One failed cell ends the whole read, and the
            // rows gathered so far stay in rows.
            if (!book->link.GetData(letters + std::to_wstring(row), &value))
                return WorkbookFailure::Read;
            values.push_back(std::move(value));
        }
        // A row of one empty cell reads as no row, as the joined read left it out.
        if (values.size() == 1 && values.front().empty())
            continue;
        rows.push_back(CellsOfRow(values, columns.fiveFields));
    }
    // open is still true here, so the destructor closes the book when closing the sheet fails.
    if (!book->link.CloseSheet())
        return WorkbookFailure::CloseSheet;
    // Cleared before the call, so the destructor does not close the book a second time even when
    // Close fails.
    book->open = false;
    if (!book->link.Close())
        return WorkbookFailure::Close;
    return WorkbookFailure::None;
}

}  // namespace kxdsr
