#include "AddIn/KXGenTaniDlg/manager/room_usage_file.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"
#include "kxcomn/data/link_info.h"

#include "host/editor/command_line.h"

#include <algorithm>

namespace gentani {

namespace {

constexpr wchar_t kTablesSubfolder[] = L"\\計算データ\\室別諸元表（原単位表）\\";
constexpr wchar_t kAssignmentPrefix[] = L"オルムンド用";

// A building usage becomes part of a file name: it must stay a plain name in the folder.
bool IsPlainBuildingUsage(const std::wstring& usage)
{
    if (!usage.empty() && usage.find_first_of(L"\\/:") == std::wstring::npos &&
        usage.find(L"..") == std::wstring::npos)
        return true;
    host::Print(L"\n" + LoadText(res::kUseTableName) + L": the building usage \"" + usage +
                L"\" is no file name; its files are not used.\n");
    return false;
}

std::vector<host::StringList> ReadRows(const std::wstring& path)
{
    std::vector<host::StringList> rows;
    (void)ReadDelimitedTable(path, rows, 0, nullptr, L'|');
    return rows;
}

}  // namespace

std::optional<std::wstring> ManagerTablesFolder()
{
    const auto system = hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                              LoadText(res::kSystemFolderKey));
    if (!system || system->empty())
        return std::nullopt;
    return *system + kTablesSubfolder;
}

host::StringList ReadManagerBuildingUsages()
{
    host::StringList usages;
    const auto folder = ManagerTablesFolder();
    if (!folder)
        return usages;
    for (const host::StringList& row : ReadRows(*folder + LoadText(res::kUseTableName)))
        if (row.size() >= 2)  // a short row is skipped, the rest still read
            usages.push_back(row[1]);
    return usages;
}

host::StringList ReadManagerRoomUsages(const std::wstring& buildingUsage)
{
    host::StringList usages;
    const auto folder = ManagerTablesFolder();
    if (!folder || !IsPlainBuildingUsage(buildingUsage))
        return usages;
    for (const host::StringList& row : ReadRows(*folder + buildingUsage + L".csv"))
        if (row.size() >= 2 && std::find(usages.begin(), usages.end(), row[1]) == usages.end())
            usages.push_back(row[1]);
    return usages;
}

std::optional<std::wstring> AssignmentFilePath(const std::wstring& buildingUsage)
{
    const auto folder = ManagerTablesFolder();
    if (!folder || !IsPlainBuildingUsage(buildingUsage))
        return std::nullopt;
    return *folder + kAssignmentPrefix + buildingUsage + L".csv";
}

std::vector<host::StringList> ReadAssignmentRows(const std::wstring& path)
{
    return ReadRows(path);
}

std::wstring AssignedRoomUsage(const std::vector<host::StringList>& fileRows,
                               const std::wstring& roomName, const std::wstring& fallback)
{
    std::wstring usage = fallback;
    for (std::size_t i = 0; i < fileRows.size(); ++i) {
        const host::StringList& row = fileRows[i];
        if (row.empty())
            continue;
        if (row.size() >= 2) {
            if (row[0] == roomName)
                return row[1];
            continue;
        }
        // A key of several lines: its first lines alone, the last with the usage.
        std::wstring key = row[0];
        bool ended = false;
        for (std::size_t j = i + 1; j < fileRows.size() && !ended; ++j) {
            const host::StringList& next = fileRows[j];
            if (next.empty())
                continue;
            key += L"\n" + next[0];
            if (next.size() >= 2) {
                if (key == roomName)
                    usage = next[1];
                i = j;
                ended = true;
            }
        }
        if (!ended)
            break;  // the file ended inside the key
    }
    return usage;
}

bool SaveRoomAssignments(const std::wstring& path, const host::StringList& roomNames,
                         const host::StringList& roomUsages)
{
    return KxComn_SaveLinkInfo(path.c_str(), roomNames, roomUsages);
}

}  // namespace gentani
