// KX_CAL_BUILMULTI, the building-multi refrigerant pipe sizing: a loop of modal dialog steps
// (the sizing dialog, or the capacity dialog while the capacity is being set), each ending in an
// action on the drawing, all inside one undo group.
#pragma once

#include "AddIn/KxKXCAL/calc/refrigerant_records.h"

#include "host/db/ids.h"

class cKXCAL_ComFunc;

namespace kxcal {

// The command: sets the check-display switch and runs the loop; false when a sizing failed.
bool RunBuildingMulti();
void RunBuildingMultiCommand();

// One dialog step: the capacity dialog while settings.capacityMode is set, else the sizing
// dialog with the remembered values. Returns the end code (code 6 erases the check texts and
// answers 12, which shows the dialog again).
int ShowBuildMultiDialog(cKXCAL_ComFunc& calc, CalRefrigerantSettings& settings);

// 実行 on the picked terminal piece: the route collected, confirmed, sized, listed, written back
// and the list table placed. false when the route cannot be collected or the walk makes no
// progress; "N" at the confirmation is success with nothing changed.
bool RunRefrigerantSizing(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings,
                          host::ObjectId terminal);

// 番号記入: the number symbol of a picked refrigerant piece, placed by the user. Each failure
// prints its message and returns.
void MarkPipeNumber(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings);

}  // namespace kxcal
