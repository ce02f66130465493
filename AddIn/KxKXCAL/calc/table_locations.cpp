// Where the calculation tables lie, the field separator they use and the tests whether a table
// is loaded already.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>

namespace {

using kxcal::LoadText;
namespace res = kxcal::res;

// These functions tell the loaders where a table file lies and whether its rows are in m_tables
// already. Paths are joined from the configured system folder and a subfolder, then matched
// against the disk; an empty string stands for every failure, and ReadRows refuses it. Folder and
// separator are asked from the configuration on each call and not kept here. The tests look at
// rows only, so a file that yielded none counts as not loaded.
std::wstring WithBackslash(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// The file's path as it exists (found caselessly); empty when there is none.
std::wstring ExistingFile(const std::wstring& path)
{
    // The path returned has the spelling found on disk, which may differ in case from the one
    // asked for. A folder of that name does not count as a file.
    const auto found = host::FindCaseless(path);
    if (!found || !host::IsRegularFile(host::PathToText(*found)))
        return {};
    return host::PathToText(*found);
}

// A pipe kind names a file of the material folder only: one that holds a folder step, a drive
// or ".." would lead the read out of it.
bool IsPlainFileName(std::wstring_view name)
{
    // Two dots in a row are refused anywhere in the name, so "A..B" fails as well as "..\A"; the
    // colon rules out "C:A".
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring_view::npos &&
           name.find(L"..") == std::wstring_view::npos;
}

}  // namespace

// The result of the read is ignored: a missing setting leaves the text empty, which the path
// functions test for. Trimming makes a setting of blanks count as empty too.
std::wstring cKXCAL_ComFunc::GetSystemFolder() const
{
    std::wstring folder;
    (void)kxcal::CalMain_GetConfigData(LoadText(res::kSettingsSection),
                                       LoadText(res::kSystemFolderKey), folder);
    return host::Trim(folder);
}

// An empty file name is refused up front, because the joined path would otherwise name the folder
// itself.
std::wstring cKXCAL_ComFunc::GetCalcFilePath(std::wstring_view fileName) const
{
    const std::wstring system = GetSystemFolder();
    if (system.empty() || fileName.empty())
        return {};
    return ExistingFile(WithBackslash(system) + LoadText(res::kCalcFolder) + L"\\" +
                        std::wstring(fileName));
}

std::wstring cKXCAL_ComFunc::GetCalcDataPath(int /*unitKind*/, std::wstring_view fileName) const
{
    return GetCalcFilePath(fileName);
}

// A kind "SGP" leads to "SGP-RT.CSV" in the material folder. The kind is trimmed here as in
// IsPipeSizeTableLoaded, so blanks around it change neither the file nor the test.
std::wstring cKXCAL_ComFunc::GetPipeSizeTablePath(std::wstring_view pipeKind) const
{
    const std::wstring system = GetSystemFolder();
    const std::wstring kind = host::Trim(pipeKind);
    if (system.empty() || !IsPlainFileName(kind))
        return {};
    return ExistingFile(WithBackslash(system) + WithBackslash(LoadText(res::kMaterialFolder)) +
                        kind + L"-RT.CSV");
}

std::wstring cKXCAL_ComFunc::GetUsageRateTablePath(int tableKind) const
{
    return GetCalcFilePath(
        LoadText(tableKind == 1 ? res::kGeneralRateTable : res::kClosetRateTable));
}

std::wstring cKXCAL_ComFunc::GetDrainUnitTablePath() const
{
    return GetCalcFilePath(LoadText(res::kDrainUnitTable));
}

std::wstring cKXCAL_ComFunc::GetSymbolTextSizePath() const
{
    return GetCalcFilePath(LoadText(res::kSymbolTextSizeTable));
}

// Only kind 1 selects the indoor table; every other value falls to the outdoor one.
std::wstring cKXCAL_ComFunc::GetRefrigerantTablePath(int unitKind) const
{
    return GetCalcFilePath(
        LoadText(unitKind == 1 ? res::kIndoorPipeSizeTable : res::kOutdoorPipeSizeTable));
}

// The separator is not trimmed, unlike the system folder, so a blank or a tab can serve as one.
// The result is never empty, since the bar stands in for a missing setting.
std::wstring cKXCAL_ComFunc::GetFieldSeparator() const
{
    std::wstring separator;
    (void)kxcal::CalMain_GetConfigData(LoadText(res::kSettingsSection),
                                       LoadText(res::kSeparatorKey), separator);
    return separator.empty() ? L"|" : separator;
}

bool cKXCAL_ComFunc::IsPipeSizeTableLoaded(std::wstring_view pipeKind) const
{
    const std::wstring kind = host::Trim(pipeKind);
    return std::any_of(m_tables.pipeSizes.begin(), m_tables.pipeSizes.end(),
                       [&](const CalPipeSizeRow& row) { return host::Trim(row.kind) == kind; });
}

// Table names are compared exactly, without trimming. Two spellings that differ in case count as
// two tables, even though the caseless file search may open the same file for both.
bool cKXCAL_ComFunc::IsNamedTableLoaded(std::wstring_view tableName) const
{
    return std::any_of(m_tables.namedRows.begin(), m_tables.namedRows.end(),
                       [&](const CalNamedRow& row) { return row.table == tableName; });
}

// Both tables must have rows. With only table 1 in memory the answer is still false, so that a
// request for table 2 gets to read its file.
bool cKXCAL_ComFunc::AreUsageRatesLoaded() const
{
    const auto holds = [&](int table) {
        return std::any_of(m_tables.usageRates.begin(), m_tables.usageRates.end(),
                           [&](const CalUsageRateRow& row) { return row.table == table; });
    };
    return holds(1) && holds(2);
}

bool cKXCAL_ComFunc::AreDrainUnitsLoaded() const
{
    return !m_tables.drainUnits.empty();
}

bool cKXCAL_ComFunc::AreSymbolTextSizesLoaded() const
{
    return !m_tables.symbolTextSizes.empty();
}

bool cKXCAL_ComFunc::IsRefrigerantKindLoaded(int unitKind) const
{
    return std::any_of(m_tables.unitPipeSizes.begin(), m_tables.unitPipeSizes.end(),
                       [&](const CalUnitPipeSizeRow& row) { return row.unitKind == unitKind; });
}

// Kind and name must match in the same row; the same table loaded for another kind does not count.
bool cKXCAL_ComFunc::IsPipeSymbolLoaded(int unitKind, std::wstring_view tableName) const
{
    return std::any_of(m_tables.pipeSymbols.begin(), m_tables.pipeSymbols.end(),
                       [&](const CalPipeSymbolRow& row) {
                           return row.unitKind == unitKind && row.tableName == tableName;
                       });
}
