// The water-supply and drainage sizing commands and their modeless dialog chain: the user command
// opens the undo group and shows the dialog; a dialog button records a code and sends the end
// command, which does the drawing work inside the host command and shows the dialog again; leaving
// the chain ends the undo group, so one UNDO takes back the whole run.
#pragma once

#include "host/db/ids.h"

#include <functional>

class cKXCAL_ComFunc;

namespace kxcal {

// KX_CAL_KYUUSUI and KX_CAL_HAISUI.
void RunWaterSupply();
void RunDrainage();
// KX_CAL_KYUUSUI_SHOWDIALOG and KX_CAL_HAISUI_SHOWDIALOG.
void ShowWaterSupplyDialog();
void ShowDrainageDialog();
// KX_CAL_KYUUSUI_ENDDIALOG and KX_CAL_HAISUI_ENDDIALOG.
void EndWaterSupplyDialog();
void EndDrainageDialog();

// The route from the terminal piece into the element table, the terminal its root; false when
// any part was not entered.
bool CollectRouteFromTerminal(cKXCAL_ComFunc& calc, host::ObjectId terminal);

// The sizing driver from the picked terminal piece: collects the route, asks for confirmation
// ("N" is success with nothing sized), sizes element by element and writes the results. false
// when the route cannot be collected or the walk makes no progress.
bool RunFixtureSizing(cKXCAL_ComFunc& calc, host::ObjectId terminal);

// The element-by-element loop the sizing drivers share: walk runs from each next start element
// until none is left; a walk that fails names in failed the element to mark finished with an
// error (null: the start element), so that the loop moves on. false as soon as the same element
// comes back twice in a row (the walk made no progress).
using StartElementWalk = std::function<bool(host::ObjectId start, host::ObjectId& failed)>;
bool SizeFromEachStartElement(cKXCAL_ComFunc& calc, const StartElementWalk& walk);

// The path of a dialog that cannot be made: the message box "画面の新規作成に失敗しました。",
// and the end of the undo group its start opened; the chain ends.
void ReportDialogCreationFailed(short kind);

// The module-wide result code of the kind's dialog (1 water supply, 2 drainage); the tests set it.
int& SizingResultCode(short kind);
// Whether the kind's current dialog window is up and visible.
bool IsSizingDialogVisible(short kind);
// Destroys both dialogs (the unload and the tests).
void CloseSizingDialogs();

}  // namespace kxcal
