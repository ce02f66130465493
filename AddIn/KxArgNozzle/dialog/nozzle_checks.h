// The nozzle list's checks, apart from its window: the number test of a typed cell and the
// message an edit ends with, the checks of "配置" that turn the list's cells into nozzle rows, the
// order in which "行削除" deletes rows, and the items of the size and spec drop-down lists.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_row.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kxnozzle {

inline constexpr int kNozzleColumns = 10;
namespace column {
inline constexpr int kNumber = 0;
inline constexpr int kProjection = 4;
inline constexpr int kAngle = 5;
inline constexpr int kView = 6;
inline constexpr int kMounting = 7;
inline constexpr int kSpec = 8;
inline constexpr int kOffset = 9;
}  // namespace column

using NozzleCells = std::array<std::wstring, kNozzleColumns>;

enum class NumberCheck { Empty, NonNumeric, Invalid, Valid };

// A cell's number: empty; "invalid" when it begins or ends with "." or holds a second "." or a
// "0" right after a leading "-"; "non-numeric" for a text beginning with "0" other than "0", a
// "-" where no sign is allowed or not first, or any character other than digits and ".".
NumberCheck CheckNumber(const std::wstring& text, bool signAllowed);

// The warning an edit of the column ends with, nullopt when the text stands: the number test of
// the projection, angle (whole part 0 to 359), mounting and offset columns.
std::optional<std::wstring> CellRefusal(int column, const std::wstring& text);

// What "配置" hands over: the equipment number and the rows whose number cell is set.
struct Placement {
    std::wstring equipmentNumber;
    std::vector<NozzleRow> rows;
};

// "配置"'s checks in order: the equipment number, each row begun filled but for its view, at
// least one data row, every spec one of specNames. The warning of the first that fails, else
// the placement.
std::variant<std::wstring, Placement> CheckPlacement(const std::wstring& equipmentNumber,
                                                     const std::vector<NozzleCells>& rows,
                                                     const std::vector<std::wstring>& specNames);

// The rows to delete, highest index first.
std::vector<int> DeletionOrder(std::vector<int> selected);

// The size list's items: each size's leading whole number, ascending as numbers, in decimal.
std::vector<std::wstring> SizeItems(const std::vector<std::wstring>& sizes);

// The project's pipe systems that have a spec file "<specFolder>\<name>.spec"; none without a
// spec folder.
std::vector<std::wstring> SpecItems(const std::vector<std::wstring>& pipeSystems,
                                    const std::wstring& specFolder);

}  // namespace kxnozzle
