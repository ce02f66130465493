/*
 * Reads the defined columns of one sheet into rows of four fields. The book is opened, then the
 * sheet, then the data is fetched, and each failing step ends the read with its own message id. A
 * guard closes the book on early ends, while the normal end closes it by hand so that a failure
 * can be reported.
 */
#include "AddIn/KxAinKikiNo/import/workbook_import.h"

#include "AddIn/KxAinKikiNo/app/kikino_texts.h"

#include "sheetlink/sheet_link.h"

#include <algorithm>

namespace kikino {

namespace {

// Closes the book when the read ends early or throws; the normal end closes it itself to report
// a refused close.
class OpenBook {
public:
    explicit OpenBook(CSheetLink& book) : m_book(book) {}
    ~OpenBook()
    {
        if (m_open) {
            (void)m_book.CloseSheet();
            (void)m_book.Close();
        }
    }
    // A copy would close the same book a second time.
    OpenBook(const OpenBook&) = delete;
    OpenBook& operator=(const OpenBook&) = delete;
    void Released() { m_open = false; }

private:
    CSheetLink& m_book;
    bool m_open = true;
};

}  // namespace

WorkbookRows ReadWorkbookRows(CSheetLink& book, const std::wstring& path,
                              const ImportDefinition& definition)
{
    WorkbookRows result;
    // The tests run in order, so Init and Open are not tried without a path. The guard does not
    // exist yet, which is why Close is called here by hand.
    if (path.empty() || !book.Init() || !book.Open(path)) {
        (void)book.Close();
        result.failureText = text::kCannotReadFile;
        return result;
    }
    OpenBook open(book);
    if (!book.OpenSheet(std::wstring_view(definition.sheet))) {
        result.failureText = text::kInvalidSheet;
        return result;
    }
    const std::vector<std::wstring>* lines = nullptr;
    if (!book.GetData(definition.ColumnList(), &lines, L',') || lines == nullptr) {
        result.failureText = text::kCannotReadSheet;
        return result;
    }
    // Turns the 1-based row into an index: 5 gives 4, and 0 or less gives 0. A start beyond the
    // last line yields no rows and no failure.
    const std::size_t first = static_cast<std::size_t>(std::max(definition.startRow, 1)) - 1;
    for (std::size_t row = first; row < lines->size(); ++row)
        if (!(*lines)[row].empty())
            result.rows.push_back(ImportedRowFields((*lines)[row]));
    // Released before the closing calls, so the guard does not repeat them. The rows are copied by
    // now, and lines is not used after the close.
    open.Released();
    // The book is closed even if the sheet would not close, and the sheet's error is the one
    // reported. The rows stay in the result either way.
    if (!book.CloseSheet()) {
        (void)book.Close();
        result.failureText = text::kSheetCloseError;
    } else if (!book.Close()) {
        result.failureText = text::kFileCloseError;
    }
    return result;
}

}  // namespace kikino
