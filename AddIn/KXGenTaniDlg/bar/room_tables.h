// The room tables of the unit-rate bar: the use table listing the building uses, and per building
// use its room table, whose rows give for each room use the parts and their unit rates. Both lie
// in "計算データ\室別諸元表（原単位表）" of the system folder and are "|"-separated.
#pragma once

#include "AddIn/KXGenTaniDlg/placement/run_placement.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace gentani {

// Column 0 and column 1 (the building use) of every use-table row of two fields or more; the
// number of rows, 0 when the system folder is not set.
int ReadBuildingUses(host::StringList& codes, host::StringList& buildingUses);
// The room uses of the building use's table, each once (column 1, compared without case, in file
// order) with its column 0; the number of room uses. 0 when the system folder is not set, the
// table is missing, or the building use is no plain file name (then said on the command line).
int ReadRoomUses(const std::wstring& buildingUse, host::StringList& codes,
                 host::StringList& roomUses);
// Every row of seven fields or more whose column 1 is the room use (without case); the number
// taken.
int ReadUnitRateRows(const std::wstring& buildingUse, const std::wstring& roomUse,
                     std::vector<UnitRateRow>& rows);

}  // namespace gentani
