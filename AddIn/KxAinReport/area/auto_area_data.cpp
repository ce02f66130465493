/*
 * Supplies the settings and file contents from which automatic areas get their kinds, colours and
 * attribute records. Paths are built downwards from the system folder: custom folder, database,
 * then a kind file or the link table. Two separators are in play: kind files are split at a fixed
 * "|", while the records made from them are joined with the character from the settings. Failed
 * reads come back as defaults or nullopt, and callers continue with ByLayer or with no kind.
 */
#include "AddIn/KxAinReport/area/auto_area_data.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "kxcomn/data/link_info.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <cwctype>

namespace kxreport {

namespace {

constexpr wchar_t kKindFileSeparator[] = L"|";
constexpr std::size_t kColourRowFields = 4;
constexpr std::size_t kColourField = 3;
// Together with kTrailingFields this cuts two fields off each end of an attribute row.
constexpr std::size_t kFirstRecordField = 2;
constexpr std::size_t kTrailingFields = 2;

std::wstring TrimmedLeft(const std::wstring& text)
{
    // White space is removed on the left only; trailing blanks of a field stay part of the record.
    std::size_t at = 0;
    while (at < text.size() && std::iswspace(text[at]))
        ++at;
    return text.substr(at);
}

bool IsColourRow(const host::StringList& row)
{
    // The length is tested first, so both row[0] and the colour field exist once this returns
    // true.
    return row.size() >= kColourRowFields && host::CompareCaseless(row[0], L"COLR") == 0;
}

}  // namespace

wchar_t AutoAreaSeparator()
{
    const std::wstring value = KxComn_GetEnv(AddInState().mainSettingsFile.c_str(),
                                             LoadText(res::kSettingsSection).c_str(),
                                             LoadText(res::kSeparatorKey).c_str());
    // Only one character is used: a setting of "||" still gives "|".
    return value.empty() ? L'|' : value.front();
}

std::wstring AutoAreaHeader(wchar_t separator)
{
    return host::Format(LoadText(res::kAutoAreaHeader), separator, separator, separator);
}

std::optional<std::wstring> AutoAreaCustomFolder()
{
    const auto system = SystemFolder();
    if (!system)
        return std::nullopt;
    return host::Format(LoadText(res::kCustomFolder), *system);
}

std::vector<std::wstring> AutoAreaDatabases(const std::wstring& customFolder)
{
    host::StringList names = host::ListFiles(customFolder, L"*", host::ListKind::Folders);
    return {names.begin(), names.end()};
}

std::vector<std::wstring> AutoAreaKindNames(const std::wstring& customFolder,
                                            const std::wstring& database)
{
    std::vector<std::wstring> kinds;
    for (const std::wstring& file :
         host::ListFiles(customFolder + L"\\" + database, L"*.csv", host::ListKind::Files)) {
        // The extension is cut because the title serves as the kind's name; AutoAreaKindPath adds
        // ".csv" again to reach the same file.
        const auto dot = host::FileNameDot(file);
        kinds.push_back(dot ? file.substr(0, *dot) : file);
    }
    return kinds;
}

std::wstring AutoAreaLinkInfoPath(const std::wstring& customFolder, const std::wstring& database)
{
    return customFolder + L"\\" + database + L"\\LinkInfo.lif";
}

std::wstring AutoAreaKindPath(const std::wstring& customFolder, const std::wstring& database,
                              const std::wstring& kind)
{
    return customFolder + L"\\" + database + L"\\" + kind + L".csv";
}

RoomKindFile ReadRoomKindFile(const std::wstring& path, wchar_t separator)
{
    RoomKindFile kind;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, kKindFileSeparator, 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return kind;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] == nullptr)
            continue;
        const host::StringList& row = *rows[r];
        // Only the very first row can set the colour; a "COLR" row further down is treated as an
        // attribute row.
        if (r == 0 && IsColourRow(row)) {
            const int colour = host::WtoI(host::Trim(row[kColourField]));
            // With a first row of "COLR", two other fields and " 3", the colour becomes 3; a 0
            // there becomes 256.
            kind.colour = colour == 0 ? kByLayerColour : colour;
            continue;
        }
        std::wstring record;
        // A row of six fields a to f gives "c|d|" with separator "|". The sum on the left avoids
        // subtracting from an unsigned size, which would wrap for a one-field row. Rows of four
        // fields or fewer give an empty record, which is still added.
        for (std::size_t f = kFirstRecordField; f + kTrailingFields < row.size(); ++f)
            record += TrimmedLeft(row[f]) + separator;
        kind.records.push_back(record);
    }
    KxComn_RemoveAllFree(rows);
    return kind;
}

std::optional<std::vector<std::wstring>> ReadRoomKinds(const std::wstring& path,
                                                       const std::vector<std::wstring>& rooms)
{
    host::StringList keys(rooms.begin(), rooms.end());
    host::StringList values;
    // Callers match the values to the rooms by position, so a list of another length is refused
    // like an unreadable table.
    if (!KxComn_GetLinkInfo(path.c_str(), keys, values) || values.size() != keys.size())
        return std::nullopt;
    return std::vector<std::wstring>(values.begin(), values.end());
}

bool SaveRoomKinds(const std::wstring& path, const std::vector<std::wstring>& rooms,
                   const std::vector<std::wstring>& kinds)
{
    const host::StringList keys(rooms.begin(), rooms.end());
    const host::StringList values(kinds.begin(), kinds.end());
    return KxComn_SaveLinkInfo(path.c_str(), keys, values);
}

}  // namespace kxreport
