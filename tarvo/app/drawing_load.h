// What the plug-in does when the host loads or closes a drawing: the drawing's selection data,
// the database reactor and the drawing set-up command.
#pragma once

#include <string>

namespace tarvo {

// A drawing was loaded and is current: selection data, database reactor, set-up command.
void OnDrawingLoaded();
// The current drawing closes: the database reactor is detached, and deleted with the last one.
void OnDrawingUnloaded();
// The main dialog bar's page after a load (closing false) or a close (true).
void ShowDialogBarPage(bool closing);
// Called once by the drawing set-up command: the double-click editing objects, when
// [ｵﾌﾟｼｮﾝ] 自動ｺﾏﾝﾄﾞ is exactly "ON".
void RegisterDoubleClickEdit();


}  // namespace tarvo
