/*
 * Loads "|"-separated tables from folders that the main plug-in's settings name. ReadFolderTable
 * does the reading for both the hover tables and the title table, and turns a failed read into no
 * rows.
 */
#include "AddIn/KXToolAddIn/app/hover_tables.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "kxcomn/data/tables.h"

namespace kxtool {

TableRows ReadFolderTable(const std::wstring& folder, const wchar_t* file)
{
    std::wstring path = folder;
    // "C:\menu" and "C:\menu\" lead to the same path; an empty folder gets no separator, so the
    // bare file name is read.
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    auto rows = kxcomn::ReadTable(path + file, 0, {}, L'|');
    return rows ? std::move(*rows) : TableRows{};
}

HoverTables ReadHoverTables(FolderQuery query)
{
    HoverTables tables;
    if (query == nullptr)
        return tables;
    std::wstring menuFolder;
    if (query(L"ﾒﾆｭｰ", menuFolder))
        for (std::size_t i = 0; i < kHoverTipFiles.size(); ++i)
            tables.tipLists[i] = ReadFolderTable(menuFolder, kHoverTipFiles[i]);
    std::wstring partsFolder;
    if (query(L"標準部品", partsFolder))
        tables.attributeParameters = ReadFolderTable(partsFolder, L"属性IDパラメータ.csv");
    return tables;
}

TableRows ReadTitleTable()
{
    const auto query =
        kxaddin::MainExportAs<kxaddin::exports::GetConfigDataFn>(L"KXAddinGetConfigData");
    std::wstring folder;
    // This query answers 0 on success, whereas a FolderQuery answers true.
    if (query == nullptr || query(L"環境設定", L"標準部品", folder) != 0)
        return {};
    return ReadFolderTable(folder, L"属性IDタイトル.csv");
}

HoverTables& LoadedHoverTables()
{
    // Callers share this one object by reference, so assigning to the result replaces the tables
    // for everyone.
    static HoverTables tables;
    return tables;
}

}  // namespace kxtool
