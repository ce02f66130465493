// The capacity check of air-conditioning units: each unit's capacity written beside it as a text
// at 45 degrees with a short leader, all on the layer "KX_CAPA_CHECK", and erased again.
#pragma once

#include "host/db/ids.h"

#include <string_view>

class cKBms_CheckDlg;

namespace kxcal {

inline constexpr wchar_t kCapacityCheckLayer[] = L"KX_CAPA_CHECK";

// Opens a new capacity check dialog (deleting the open one) with the unit-kind radio value, and
// tells the next KX_CAL_BUILMULTI to keep its remembered values.
void OpenCapacityCheckDialog(int radio);
// The open dialog; null when none.
cKBms_CheckDlg* CurrentCapacityCheckDialog();
// Deletes the open dialog (the unload and the tests).
void CloseCapacityCheckDialog();

// KX_CAL_REMOVECAPA: erases everything on the capacity check layer; the number erased.
int EraseCapacityTexts();
// KX_CAL_CAPACHECK: the erase first; then, with a dialog open, the units the user selects (Enter:
// every unit of the drawing) get their capacity text. Returns the number of texts written.
int RunCapacityCheck(int radio, double textHeight, double textWidth);
void RunCapacityCheckCommand();
void RunRemoveCapacityCommand();

// The capacity text and leader of one unit for the attribute text c (heights at drawing scale 1,
// scaled by scale); false, nothing written, for an empty c or when no text can be made.
bool WriteCapacityText(host::ObjectId unit, std::wstring_view capacity, double textHeight,
                       double textWidth, double scale);

}  // namespace kxcal
