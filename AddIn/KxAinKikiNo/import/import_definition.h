// The import definition 機器番号設定.csv: the first sheet row to read, the sheet's name and the
// columns that become the imported rows' four fields, in the order the file lists them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kikino {

struct ImportDefinition {
    int startRow = 0;           // 1-based; 0 when the file gives none
    std::wstring startRowText;  // the value as written, empty when none
    std::wstring sheet;
    std::vector<std::wstring> columns;  // field 1 first, whatever key named it

    // The start row and the sheet are given and at least one column is listed.
    bool Valid() const { return !startRowText.empty() && !sheet.empty() && !columns.empty(); }
    // The columns joined by "," as the workbook adapter reads them ("B,C,E,F").
    std::wstring ColumnList() const;
};

// The definition of the file's lines: empty and "#" lines skipped, key and value split at the
// first comma and trimmed; a later start row or sheet replaces the earlier, a later column adds.
ImportDefinition ParseImportDefinition(const std::vector<std::wstring>& lines);

// The definition in the file (in the system's code page); none when it cannot be read.
std::optional<ImportDefinition> ReadImportDefinition(const std::filesystem::path& file);

// The four fields of one read sheet row: each up to the next comma, the rest carried on; once no
// comma is left the remaining text is every further field.
std::vector<std::wstring> ImportedRowFields(const std::wstring& rowText);

}  // namespace kikino
