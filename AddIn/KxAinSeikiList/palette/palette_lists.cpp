/*
 * Reads the palette's room names and uses from "|"-separated tables through KxComn_ReadConfigFile,
 * which reports success as 0. The uses take two steps: the first division gives a folder, and each
 * kind found in it leads to a table whose S303 value is the use. Failures show up as empty
 * results, not as errors.
 */
#include "AddIn/KxAinSeikiList/palette/palette_lists.h"

#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

namespace seikilist {

namespace {

// A table's name without folder and extension; the paths use either separator.
std::wstring NameOfTable(const std::wstring& path)
{
    // With no separator the whole path is taken as the name. Only the last dot counts: "a\b.c.csv"
    // gives "b.c".
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

}  // namespace

std::wstring RoomNameFileOf(const std::wstring& systemFolder)
{
    return systemFolder.empty() ? std::wstring() : systemFolder + L"\\制気口リスト\\室名.csv";
}

host::StringList ReadRoomNames(const std::wstring& roomNameFile)
{
    host::StringList names;
    if (roomNameFile.empty())
        return names;
    std::vector<host::StringList*> rows;
    // The rows are owned here, so their first fields are copied out before KxComn_RemoveAllFree
    // releases them, which also runs after a failed read.
    if (KxComn_ReadConfigFile(roomNameFile.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr && !row->empty())
                names.push_back(row->front());
    KxComn_RemoveAllFree(rows);
    return names;
}

std::wstring UseOfKindTable(const std::wstring& tablePath)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    // Stopping one short of the end keeps fields[i + 1] valid: an S303 in the last field has no
    // value after it and gives an empty use. Writing the bound as i + 1 also avoids wrapping below
    // zero for an empty list.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (host::EqualCaseless(fields[i], L"S303"))
            return host::Trim(fields[i + 1]);
    return {};
}

void SeikiList_LoadUseList(host::StringList& uses)
{
    uses.clear();
    host::StringList divisions;
    std::wstring firstPath;
    if (!RootComn_DivisionComboboxDataSetting(L"\\経路\\ダクト", divisions, firstPath) ||
        divisions.empty())
        return;
    // Only the first division offers its uses: its folder is the first path's parent joined
    // with the division's name.
    const std::size_t cut = firstPath.rfind(L'\\');
    // cut + 1 keeps the backslash: first path "P\Q" and division "R" give "P\R".
    const std::wstring folder =
        (cut == std::wstring::npos ? std::wstring() : firstPath.substr(0, cut + 1)) +
        divisions.front();
    host::StringList kinds;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(folder.c_str(), kinds, unused);
    for (const std::wstring& kindTable : kinds) {
        const std::wstring kind = NameOfTable(kindTable);
        // Empty uses are stored too, so that an index in uses is also the index of its kind.
        uses.push_back(UseOfKindTable(folder + L"\\" + kind + L"\\" + kind + L".csv"));
    }
}

}  // namespace seikilist
