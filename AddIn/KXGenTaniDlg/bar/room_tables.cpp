/*
 * Reads the "|"-separated tables that fill the unit-rate bar's lists and supply its placement
 * rows. The chain starts with the use table: column 1 of a row is a building use, and that text
 * plus ".csv" is the file name of its room table. ReadRoomUses and ReadUnitRateRows both go
 * through RoomTableRows, which reads the file afresh on each call, so nothing is cached here. An
 * unset system folder gives 0 from each reader.
 */
#include "AddIn/KXGenTaniDlg/bar/room_tables.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"

#include "host/editor/command_line.h"

#include <optional>

namespace gentani {

namespace {

// Begins and ends with a backslash, so it joins directly between the system folder and a file
// name.
constexpr wchar_t kRoomTablesFolder[] = L"\\計算データ\\室別諸元表（原単位表）\\";
constexpr wchar_t kUseTable[] = L"用途項目テーブル.csv";

std::optional<std::wstring> RoomTablesFolder()
{
    const auto system = hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                              LoadText(res::kSystemFolderKey));
    if (!system || system->empty())
        return std::nullopt;
    return *system + kRoomTablesFolder;
}

// A building use names its room table: it must stay a plain file name in the tables' folder.
bool IsPlainFileName(const std::wstring& name)
{
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}

// Empty optional when the folder is unset or the name is refused. The table reader's result is
// dropped, so a table that yields no rows comes back as an empty list, and both callers return 0
// either way.
std::optional<std::vector<host::StringList>> RoomTableRows(const std::wstring& buildingUse)
{
    const auto folder = RoomTablesFolder();
    if (!folder)
        return std::nullopt;
    if (!IsPlainFileName(buildingUse)) {
        host::Print(std::wstring(L"\n") + kUseTable + L": the building use \"" + buildingUse +
                    L"\" is no file name; its room table is not read.\n");
        return std::nullopt;
    }
    std::vector<host::StringList> rows;
    (void)ReadDelimitedTable(*folder + buildingUse + L".csv", rows, 0, nullptr, L'|');
    return rows;
}

}  // namespace

int ReadBuildingUses(host::StringList& codes, host::StringList& buildingUses)
{
    codes.clear();
    buildingUses.clear();
    const auto folder = RoomTablesFolder();
    if (!folder)
        return 0;
    std::vector<host::StringList> rows;
    (void)ReadDelimitedTable(*folder + kUseTable, rows, 0, nullptr, L'|');
    for (const host::StringList& row : rows) {
        if (row.size() < 2)
            continue;
        codes.push_back(row[0]);
        buildingUses.push_back(row[1]);
    }
    return static_cast<int>(buildingUses.size());
}

// Appends to both lists without clearing them, unlike ReadBuildingUses. Uses already in roomUses
// on entry count as listed, and the result counts only the additions: column 1 values A, a, B
// added to empty lists give A and B, and 2.
int ReadRoomUses(const std::wstring& buildingUse, host::StringList& codes,
                 host::StringList& roomUses)
{
    const auto rows = RoomTableRows(buildingUse);
    if (!rows)
        return 0;
    int added = 0;
    for (const host::StringList& row : *rows) {
        if (row.size() < 2)
            continue;
        bool listed = false;
        for (const std::wstring& use : roomUses)
            listed = listed || host::CompareCaseless(use, row[1]) == 0;
        if (listed)
            continue;
        // Both lists grow together, so one index serves a code and its room use.
        codes.push_back(row[0]);
        roomUses.push_back(row[1]);
        ++added;
    }
    return added;
}

int ReadUnitRateRows(const std::wstring& buildingUse, const std::wstring& roomUse,
                     std::vector<UnitRateRow>& rows)
{
    rows.clear();
    const auto tableRows = RoomTableRows(buildingUse);
    if (!tableRows)
        return 0;
    for (const host::StringList& fields : *tableRows) {
        // The size test comes first because fields[1] is read right after it.
        if (fields.size() < 7 || host::CompareCaseless(fields[1], roomUse) != 0)
            continue;
        UnitRateRow row;
        for (std::size_t c = 0; c < row.size(); ++c)
            row[c] = fields[c];
        rows.push_back(std::move(row));
    }
    return static_cast<int>(rows.size());
}

}  // namespace gentani
