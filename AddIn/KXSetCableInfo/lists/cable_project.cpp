/*
 * Finds the project's definition file and reads and writes the settings kept in it. The readers
 * and savers look the file up afresh through FindCablelistDefine, so a file added to a nearer
 * folder takes effect at the next call, and a save goes to the same file that a read would use.
 * Nothing read here is stored in the project; callers get the value back.
 */
#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

namespace cableinfo {

namespace {

constexpr wchar_t kStartSection[] = L"StartRow";
constexpr wchar_t kStartKey[] = L"RowNumber";
constexpr wchar_t kOrderSection[] = L"ListColumnNumber";
// Must stay in the sequence of ColumnOrder, since the index in this array is also the index in the
// order: "FROM_MARK" at 2 belongs to order[2], whose default is 3.
constexpr const wchar_t* kOrderKeys[] = {L"NO",      L"SIZE",  L"FROM_MARK", L"FROM_NO",
                                         L"TO_MARK", L"TO_NO", L"DIST"};

int ReadWhole(const std::wstring& file, const wchar_t* section, const wchar_t* key)
{
    return host::WtoI(host::ReadProfileString(file, section, key, L""));
}

}  // namespace

// listPath is not touched and keeps the path of the list loaded before.
void CableProject::Reset()
{
    plant.clear();
    facility.clear();
    rows.clear();
    startRow = 1;
}

std::optional<std::wstring> FindCablelistDefine(const std::wstring& rootFolder,
                                                const CableProject& project)
{
    // The parts are joined as plain text, so a root folder without its final "\" would run into
    // the plant's name.
    const std::wstring plantFolder = rootFolder + project.plant + L"\\";
    const std::wstring candidates[] = {
        plantFolder + project.facility + L"\\" + kDefineFileName,
        plantFolder + kDefineFileName,
        rootFolder + kDefineFileName,
    };
    for (const std::wstring& candidate : candidates)
        if (host::IsRegularFile(candidate))
            return candidate;
    return std::nullopt;
}

int ReadStartRow(const std::wstring& rootFolder, const CableProject& project)
{
    const auto file = FindCablelistDefine(rootFolder, project);
    if (!file)
        return -1;
    const int row = ReadWhole(*file, kStartSection, kStartKey);
    // A missing key reads as empty text and so as no positive number, which ends as row 1, the
    // first line of the list.
    return row > 0 ? row : 1;
}

bool SaveStartRow(const std::wstring& rootFolder, const CableProject& project, int row)
{
    const auto file = FindCablelistDefine(rootFolder, project);
    // The row is written as given; it is ReadStartRow that turns 0 or a negative number into 1.
    return file && host::WriteProfileString(*file, kStartSection, kStartKey, std::to_wstring(row));
}

int ReadDistColumn(const std::wstring& rootFolder, const CableProject& project)
{
    const auto file = FindCablelistDefine(rootFolder, project);
    if (!file)
        return -1;
    const int column = ReadWhole(*file, L"SetCableInfo", L"DIST");
    // The column stays counted from 1 here, unlike the positions in the list reader. Both 0 and -1
    // make the output list place the length at the end of the line.
    return column > 0 ? column : 0;
}

ColumnOrder ReadListColumnOrder(const std::wstring& rootFolder, const CableProject& project)
{
    ColumnOrder order = kDefaultColumnOrder;
    const auto file = FindCablelistDefine(rootFolder, project);
    if (!file)
        return order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::wstring value =
            host::ReadProfileString(*file, kOrderSection, kOrderKeys[i], L"");
        // Tested as text and not as a number, so that an explicit "0" replaces the default while
        // an empty value keeps it.
        if (!value.empty())
            order[i] = host::WtoI(value);
    }
    return order;
}

bool SaveListColumnOrder(const std::wstring& rootFolder, const CableProject& project,
                         const ColumnOrder& order)
{
    const auto file = FindCablelistDefine(rootFolder, project);
    if (!file)
        return false;
    bool written = true;
    // The write stands before "&& written", so the remaining keys are still tried after one has
    // failed; the result is true only when all were written.
    for (std::size_t i = 0; i < order.size(); ++i)
        written = host::WriteProfileString(*file, kOrderSection, kOrderKeys[i],
                                           std::to_wstring(order[i])) &&
                  written;
    return written;
}

}  // namespace cableinfo
