// An open workbook: its sheets in order, its styles and, for an .xlsx book, the package parts
// kept for the save. Main thread only.
#pragma once

#include "sheetlink/book/zip_archive.h"

#include "host/base/result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sheetlink::book {

class Styles;
class Worksheet;

struct SheetEntry {
    std::wstring name;
    std::string part;                  // the sheet's part name in the package
    std::shared_ptr<Worksheet> sheet;  // null for a chart sheet
};

// What a reader makes of a file and the writer puts back.
struct BookData {
    std::vector<ZipEntry> entries;  // every part as read, in package order
    std::vector<SheetEntry> sheets;
    std::shared_ptr<Styles> styles;
    std::string workbookPart;       // names of parts in entries
    std::string stylesPart;         // names of parts in entries; empty when the book had none
    std::string sharedStringsPart;
    bool readOnly = false;          // a legacy .xls book: read, never written
};

class Workbook {
public:
    // Opens an .xlsx or .xls book; the error names the file and, for a damaged part, the part.
    static host::Result<std::unique_ptr<Workbook>> Open(const std::filesystem::path& file);
    ~Workbook();

    int SheetCount() const { return static_cast<int>(m_data.sheets.size()); }
    // The worksheet at a 0-based position; null for a chart sheet or a position outside.
    std::shared_ptr<Worksheet> Sheet(int index) const;

    // Writes the book over its file (temporary file, then rename); the file is unchanged on
    // failure. A legacy .xls book is refused with Unsupported.
    host::Status Save(std::wstring* why);
    // Detaches every sheet: references kept by callers refuse from now on.
    void Close();

private:
    Workbook(std::filesystem::path file, BookData data);

    std::filesystem::path m_file;
    BookData m_data;
};

host::Result<BookData> ReadXlsx(std::string_view bytes, const std::wstring& shownName);
host::Result<BookData> ReadXls(const std::filesystem::path& file, const std::wstring& shownName);
host::Result<std::string> WriteXlsx(BookData& data);

}  // namespace sheetlink::book
