// A loaded cable project (plant, facility, the cable rows of its list, the list's path and start
// row) and its definition file CablelistDefine.ini, found in the facility folder, then the plant
// folder, then the project root, which says which list column holds what.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cableinfo {

// One cable of the list; the length is in metres.
struct CableRow {
    std::wstring cableNo, wireSize, fromMark, fromName, toMark, toName, fromSubNo, toSubNo;
    bool hasLength = false;
    double length = 0.0;
};

struct CableProject {
    std::wstring plant, facility;
    std::vector<CableRow> rows;
    std::wstring listPath;  // the loaded CSV file, a Windows path text
    int startRow = 1;

    // Empties plant, facility and rows; the start row becomes 1.
    void Reset();
};

inline constexpr wchar_t kDefineFileName[] = L"CablelistDefine.ini";

// The definition file of the project under the root folder (ending in "\"): the first of the
// facility, plant and root folders that holds one; none when none does.
std::optional<std::wstring> FindCablelistDefine(const std::wstring& rootFolder,
                                                const CableProject& project);

// The start row of the definition (0, negative or missing: 1); -1 without a definition file.
int ReadStartRow(const std::wstring& rootFolder, const CableProject& project);
// Writes StartRow/RowNumber into the definition file; false (nothing written) without one.
bool SaveStartRow(const std::wstring& rootFolder, const CableProject& project, int row);
// The DIST column (0 when missing or not positive); -1 without a definition file.
int ReadDistColumn(const std::wstring& rootFolder, const CableProject& project);

// The main dialog's column order: NO, SIZE, FROM_MARK, FROM_NO, TO_MARK, TO_NO, DIST.
using ColumnOrder = std::array<int, 7>;
inline constexpr ColumnOrder kDefaultColumnOrder = {1, 2, 3, 4, 5, 6, 7};
// The order of section ListColumnNumber (a missing key keeps its default); the defaults without
// a definition file.
ColumnOrder ReadListColumnOrder(const std::wstring& rootFolder, const CableProject& project);
// Writes the seven keys; false (nothing written) without a definition file.
bool SaveListColumnOrder(const std::wstring& rootFolder, const CableProject& project,
                         const ColumnOrder& order);

}  // namespace cableinfo
