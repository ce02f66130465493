// What the equipment placement palette calls that other work of the suite completes: the combo
// handlers and the level controls of variable parts; and the few values it reads from the rest
// of the program.
#pragma once

#include <string>

class CKikiDlg;

// Hides the level controls of the open variable-part dialog (CWPMetricDlg_HideLevelControls);
// nothing while none is open.
void HideVariablePartLevelControls(CKikiDlg& palette);

namespace tarvo::equipment {

// A combo's selection changed: the floor combo re-links the level fields, the operation list
// takes its operation. A combo's text was edited: the layer combo's text becomes the layer.
void OnComboSelChange(CKikiDlg& palette, int id);
void OnComboEditChange(CKikiDlg& palette, int id);

// Whether a project is current.
bool IsProjectCurrent();
// Mode 1's view rule: the part table at path reads and names a parameter table (SPRM) and a
// symbol beginning with "P" (SSNM single-line, SDNM double-line).
bool HasParametricSymbol(const std::wstring& tablePath, int doubleLine);
// Whether the level settings give decimals (the real-precision setting is not 0).
bool LevelHasDecimals();
// The decimals of real values written into records: the add-ins' setting when given, else the
// real-precision setting, else 0.
int RecordDecimals();

}  // namespace tarvo::equipment
