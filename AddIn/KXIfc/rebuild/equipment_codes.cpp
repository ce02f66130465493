// Reading, gathering and writing the equipment code table.
#include "AddIn/KXIfc/rebuild/equipment_codes.h"

#include "AddIn/KXIfc/app/strings.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <optional>
#include <set>

namespace kxifc {

namespace {

namespace fs = std::filesystem;

// Builds the table that leads from an equipment code to its part-list path, and writes such a
// table out as text. LoadEquipmentCodeTable prefers the ready file in the system folder and turns
// to GatherEquipmentCodes only when that file does not exist. EquipmentPartListOf searches the
// result in the same way whichever of the two made it. WriteEquipmentCodeList gathers anew each
// time, so the ready file has no influence on the list it writes. Rows that cannot be used leave
// messages in the table beside the good rows.
constexpr std::size_t kLibraryCodeLength = 14;
constexpr wchar_t kCodeListPath[] = L"c:\\EquipmentCode.csv";

// The reader fills the vector with pointers it leaves to the caller, so the rows are copied and
// the originals freed before the return. Its result is not looked at: a file that gives no rows
// comes back as an empty list.
std::vector<host::StringList> ReadBarRows(const std::wstring& path)
{
    std::vector<host::StringList*> rows;
    (void)KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    std::vector<host::StringList> copies;
    for (const host::StringList* row : rows)
        copies.push_back(*row);
    KxComn_RemoveAllFree(rows);
    return copies;
}

bool EquipmentFileExists(const std::wstring& path)
{
    // With an error code passed in, a path that cannot be examined answers false instead of
    // throwing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(host::NormalizePath(path), error);
}

std::wstring Upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

std::wstring ShortRowMessage(const std::wstring& path, std::size_t row, std::size_t fields,
                             std::size_t needed)
{
    return host::Format(L"%s: row %d has %d fields, fewer than %d; it is skipped", path.c_str(),
                        static_cast<int>(row), static_cast<int>(fields), static_cast<int>(needed));
}

// Every ".csv" file below the folder, depth first, each folder's entries in name order; their
// paths in the folder's own form (backslashes below it).
void ListLibraryFiles(const fs::path& folder, const std::wstring& folderText,
                      std::vector<std::wstring>& files)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // An error ends the loop without an exception, and the entries collected up to then are still
    // visited. For a folder that cannot be opened there are none.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // The directory iterator promises no order. Since the first file of a code wins in
    // GatherEquipmentCodes, sorting keeps the result the same from run to run.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const fs::directory_entry& entry : entries) {
        const std::wstring name = host::PathToText(entry.path().filename());
        const std::wstring text = folderText + L"\\" + name;
        // Folders are tested first, so one whose name ends in .csv is entered, not listed. The
        // length test on files keeps the subtraction from wrapping below zero for short names.
        if (entry.is_directory(error))
            ListLibraryFiles(entry.path(), text, files);
        else if (name.size() >= 4 && Upper(name.substr(name.size() - 4)) == L".CSV")
            files.push_back(text);
    }
}

// Why a row of the code table is not used: it is "code|part list" below the parts folder.
std::optional<std::wstring> CodeRowRefused(const host::StringList& fields)
{
    if (fields.size() != 2)
        return host::Format(L"%d fields, not 2 (code|part list)", static_cast<int>(fields.size()));
    const std::wstring code = host::Trim(fields[0]);
    const std::wstring list = host::Trim(fields[1]);
    if (code.empty() || list.empty())
        return std::wstring(L"an empty code or part list");
    // The text is later joined behind the parts folder, so it has to name something below it. A
    // colon is refused wherever it stands, as in D:FAN.
    if (!host::StaysBelowRoot(list) || list.find(L':') != std::wstring::npos)
        return L"\"" + list + L"\" leads out of the parts folder";
    return std::nullopt;
}

}  // namespace

EquipmentCodeTable LoadEquipmentCodeTable()
{
    const std::wstring path = IfcSetting(res::kSystemFolderKey) + L"\\IFC\\EquipmentCode.csv";
    if (!EquipmentFileExists(path))
        return GatherEquipmentCodes();
    EquipmentCodeTable table;
    const std::wstring parts = IfcSetting(res::kStandardPartsKey);
    // The reader says a file it cannot read itself.
    const auto rows = kxcomn::ReadNumberedTable(path, 0, L'|');
    // A last line cut in the middle can still look like a whole row with a shorter path, so the
    // whole table is given up, not just that line.
    if (rows && kxcomn::TableEndsUnfinished(path)) {
        table.messages.push_back(path + L": the last line has no line end; the file looks cut "
                                        L"short, and no code of it is used");
    } else if (rows) {
        for (const kxcomn::NumberedRow& numbered : *rows) {
            if (const auto why = CodeRowRefused(numbered.fields)) {
                table.messages.push_back(host::Format(L"%s:%d: %s; the row is skipped",
                                                      path.c_str(), numbered.line, why->c_str()));
                continue;
            }
            // The check above trimmed only its own copies, so the fields are trimmed again. A row
            // "A1 | FAN\F20" gives code A1 and the file FAN\F20.csv below the parts folder.
            table.rows.push_back({host::Trim(numbered.fields[0]),
                                  host::Format(L"%s\\%s.csv", parts.c_str(),
                                               host::Trim(numbered.fields[1]).c_str())});
        }
        // Added only when no row was refused either, as those messages already explain the empty
        // table.
        if (table.rows.empty() && table.messages.empty())
            table.messages.push_back(path + L": no code row");
    }
    // Said once each: a code without its row places no equipment, without a word otherwise.
    for (const std::wstring& message : table.messages)
        kxcomn::WarnDataOnce(message);
    return table;
}

EquipmentCodeTable GatherEquipmentCodes()
{
    EquipmentCodeTable table;
    const std::wstring manager = IfcSetting(res::kSystemFolderKey) + L"\\DrawManager.csv";
    std::wstring folder;
    const std::vector<host::StringList> rows = ReadBarRows(manager);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Short rows are reported by a number counted from 1 and passed over; the search goes on
        // behind them.
        if (rows[n].size() < 3) {
            table.messages.push_back(ShortRowMessage(manager, n + 1, rows[n].size(), 3));
            continue;
        }
        // The third field is compared as text, so "00" does not match. The second field names the
        // folder below the parts folder.
        if (rows[n][2] == L"0") {
            folder = IfcSetting(res::kStandardPartsKey) + L"\\" + rows[n][1];
            break;
        }
    }
    // Without a folder the table has no rows but still carries the messages collected above.
    if (folder.empty())
        return table;
    std::vector<std::wstring> files;
    ListLibraryFiles(host::NormalizePath(folder), folder, files);
    std::set<std::wstring> met;
    for (const std::wstring& file : files)
        for (const host::StringList& row : ReadBarRows(file)) {
            // Nine fields are required, which also covers the code read from the fourth one below.
            if (row.size() < 9 || row[2] != L"SNET")
                continue;
            // The set tells codes apart by case, while EquipmentPartListOf does not: of two codes
            // differing only in case both are listed, and a lookup finds the first.
            if (!met.insert(row[3]).second)
                continue;  // the first file of a code counts
            if (row[3].size() == kLibraryCodeLength)
                table.rows.push_back({row[3], file});
        }
    return table;
}

std::wstring EquipmentPartListOf(const EquipmentCodeTable& table, const std::wstring& code)
{
    // A matching row with an empty path does not end the search; a later row of the same code can
    // still answer.
    for (const host::StringList& row : table.rows)
        if (row.size() >= 2 && host::EqualCaseless(row[0], code) && !row[1].empty())
            return row[1];
    return {};
}

std::wstring EquipmentCodeListText(const EquipmentCodeTable& table)
{
    std::wstring text = L"# CGRYCODE              |Tarvoのファイル\r\n#";
    // The # and 23 signs fill 24 columns before the plus sign. A 14-character code with its ten
    // spaces fills the same 24, so the bars of the rows stand below it.
    text += std::wstring(23, L'=') + L"+" + std::wstring(118, L'=') + L"\r\n";
    const std::wstring parts = Upper(IfcSetting(res::kStandardPartsKey)) + L"\\";
    for (const host::StringList& row : table.rows) {
        std::wstring path = Upper(row[1]);
        // Both sides are in upper case, so the folder is found however it was typed. A file
        // fan\f20.csv below the parts folder is written as FAN\F20, the form
        // LoadEquipmentCodeTable completes again.
        if (path.compare(0, parts.size(), parts) == 0)
            path.erase(0, parts.size());
        if (path.size() >= 4 && path.compare(path.size() - 4, 4, L".CSV") == 0)
            path.erase(path.size() - 4);
        text += row[0] + L"          |" + path + L"\r\n";
    }
    return text;
}

bool WriteEquipmentCodeList()
{
    // A gathering without codes still writes the header and rule and counts as success.
    const std::wstring text = EquipmentCodeListText(GatherEquipmentCodes());
    // The fixed C-drive path maps into the host root; written beside itself and renamed so that
    // a failed write keeps the old list.
    const fs::path target = host::NormalizePath(kCodeListPath);
    fs::path temporary = target;
    temporary += L".tmp";
    if (host::WriteTextFile(temporary, text, host::TextEncoding::Cp932) != host::Status::Ok) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace kxifc
