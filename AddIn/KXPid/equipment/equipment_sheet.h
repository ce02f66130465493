// Reading the equipment worksheet of a workbook into equipment rows, cell by cell through the
// workbook layer, with the progress window shown while it reads. Main thread only.
#pragma once

#include "AddIn/KXPid/definitions/pid_definition.h"

#include <functional>
#include <string>
#include <vector>

namespace kxpid {

inline constexpr int kSheetUnreadable = -1;  // the book cannot be opened or closed, or Esc
inline constexpr int kSheetMissing = -2;
inline constexpr int kSheetEmpty = -3;

// Appends the rows of definition's sheet in book from its start row on, up to the first row whose
// equipment number is empty after trimming (the number is kept trimmed, every other cell as it
// reads). userBreak is asked after each row: true stops the reading with kSheetUnreadable, the rows
// read so far kept, and says so on the command line. 0, or a kSheet result.
int ReadEquipmentSheet(const std::wstring& book, const PidDefinition& definition,
                       std::vector<PidEquipmentRow>& rows, const std::function<bool()>& userBreak);

// The same with PidState's definitions, and Esc as the break.
int PidReadEquipmentSheet(const std::wstring& book, std::vector<PidEquipmentRow>& rows);

}  // namespace kxpid
