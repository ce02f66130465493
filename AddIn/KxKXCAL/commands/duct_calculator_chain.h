// The duct size calculator's commands and their dialog chain: KX_CAL_CADDAKUCHURETA opens the
// undo group and shows dialog 201; a dialog button records a state and sends the end commands,
// which do the drawing work inside a host command and show the next dialog (201, or 202 while the
// air-volume request is set); the end state closes the undo group, so one UNDO takes back the
// whole run. The parameters, check values, state and calculation object live for the program.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_element.h"

class cKXCAL_ComFunc;

namespace kxcal {

// KX_CAL_CADDAKUCHURETA.
void RunDuctCalculator();
// KX_CAL_CADDAKUCHURETA_SHOWDIALOG.
void ShowDuctCalculatorDialog();
// KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE.
void EndDuctCalculatorDialogPre();
// KX_CAL_CADDAKUCHURETA_ENDDIALOG.
void EndDuctCalculatorDialog();

// The sizing run of 実行 from the terminal piece the user picks: route, confirmation, the walk
// element by element, reducers, common child flows and the write-back. false when the pick was
// refused, the route not collected or the walk made no progress; true for "N" (nothing sized).
bool RunDuctSizing(cKXCAL_ComFunc& calc, const DuctSizingParams& params);

// The module-wide values of the calculator; the tests set and read them.
int& DuctDialogState();
DuctSizingParams& DuctParams();
DuctCheckValues& DuctCheckRecord();
cKXCAL_ComFunc& DuctCalculation();
// Whether dialog 201 is up and visible.
bool IsDuctDialogVisible();
// Destroys the dialog and puts the values back (the unload and the tests).
void CloseDuctCalculator();

}  // namespace kxcal
