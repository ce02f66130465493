/*
 * Turns the settings file and the add-in's table into the four kind folders, and those into the
 * rows of the kind lists. Extract_LoadKindFolders fills a KindFolders, with ApplyKindRows laying
 * the table's rows over it; KindListRows later checks through Extract_IsKindFolderPresent that a
 * folder exists before it asks for the divisions. Nothing here reports an error: missing settings,
 * table or folders end as empty texts and empty lists.
 */
#include "AddIn/KXExtract/sources/kind_folders.h"

#include "AddIn/KXExtract/filter/extract_filter.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

#include <algorithm>
#include <filesystem>

namespace kxextract {

namespace {

constexpr wchar_t kSection[] = L"環境設定";
constexpr wchar_t kTable[] = L"\\Custom\\データ抽出.csv";
constexpr wchar_t kWiringRack[] = L"ｹｰﾌﾞﾙﾗｯｸ";

// A false return gives an empty list, whatever was already put into names.
host::StringList Divisions(const std::wstring& kindFolder)
{
    host::StringList names;
    std::wstring first;
    if (!RootComn_DivisionComboboxDataSetting(kindFolder.c_str(), names, first))
        return {};
    return names;
}

// Compares exactly, so only the half-width spelling goes; the full-width entry of the rack list is
// added separately.
void DropWiringRack(host::StringList& names)
{
    names.erase(std::remove(names.begin(), names.end(), kWiringRack), names.end());
}

}  // namespace

void ApplyKindRows(const std::vector<host::StringList>& rows, KindFolders& folders)
{
    for (const host::StringList& row : rows) {
        // A row without a folder field is passed over, so it cannot blank a folder set by an
        // earlier row.
        if (row.size() < 2)
            continue;
        // Example: the fields " 配管 " and " \A " set pipe to "\A".
        const std::wstring kind = host::Trim(row[0], L" ");
        const std::wstring folder = host::Trim(row[1], L" ");
        if (kind == L"配管")
            folders.pipe = folder;
        else if (kind == L"ダクト")
            folders.duct = folder;
        else if (kind == L"配線" || kind.empty())
            folders.wire = folder;
        else if (kind == L"電路材")
            folders.rack = folder;
    }
}

KindFolders Extract_LoadKindFolders(const std::wstring& settingsFile)
{
    KindFolders folders;
    folders.parts = KxComn_GetEnv(settingsFile.c_str(), kSection, L"標準部品");
    const std::wstring system = KxComn_GetEnv(settingsFile.c_str(), kSection, L"ｼｽﾃﾑ");
    // Without a system folder the table's path would begin at "\Custom" on the current drive's
    // root, so no read is tried; parts keeps its value.
    if (system.empty())
        return folders;
    const std::wstring table = system + kTable;
    std::vector<host::StringList*> owned;
    // The rows arrive as pointers that have to be released on both paths; on success they are
    // copied before that.
    if (KxComn_ReadConfigFile(table.c_str(), owned, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(owned);
        return folders;
    }
    std::vector<host::StringList> rows;
    for (const host::StringList* row : owned)
        if (row != nullptr)
            rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    ApplyKindRows(rows, folders);
    return folders;
}

bool Extract_IsKindFolderPresent(const KindFolders& folders, int kind)
{
    const std::wstring* folder = nullptr;
    switch (kind) {
        case 1:
            folder = &folders.pipe;
            break;
        case 2:
            folder = &folders.duct;
            break;
        case 3:
            folder = &folders.wire;
            break;
        default:
            return false;
    }
    if (folders.parts.empty() || folder->empty())
        return false;
    // The texts are joined as they stand: "C:\P" and "\A" give "C:\P\A", but "A" would give
    // "C:\PA". With the error code a path that cannot be queried counts as missing and does not
    // throw.
    std::error_code error;
    return std::filesystem::is_directory(host::NormalizePath(folders.parts + *folder), error);
}

host::StringList KindListRows(const KindFolders& folders, RouteKindFolder kind)
{
    switch (kind) {
        case RouteKindFolder::Pipe:
            return Extract_IsKindFolderPresent(folders, 1) ? Divisions(folders.pipe)
                                                           : host::StringList{};
        case RouteKindFolder::Duct:
            return Extract_IsKindFolderPresent(folders, 2) ? Divisions(folders.duct)
                                                           : host::StringList{};
        case RouteKindFolder::Wire: {
            if (!Extract_IsKindFolderPresent(folders, 3))
                return {};
            host::StringList names = Divisions(folders.wire);
            DropWiringRack(names);
            return names;
        }
        case RouteKindFolder::Rack: {
            if (!Extract_IsKindFolderPresent(folders, 3) || folders.rack.empty())
                return {};
            host::StringList names = Divisions(folders.rack);
            // Tested before the fixed entry goes in, so a rack folder without divisions gives no
            // rows. One holding only "ｹｰﾌﾞﾙﾗｯｸ" passes, loses that name below and still gives the
            // single row "ケーブルラック".
            if (names.empty())
                return {};
            DropWiringRack(names);
            names.insert(names.begin(), kRackDivision);
            return names;
        }
    }
    return {};
}

}  // namespace kxextract
