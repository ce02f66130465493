// The riser-centre entry of the command menu while a riser part is dragged: "立管中心", checked
// while the palette's riser-centre state is 1, toggles the state between 0 and 1 and keeps it as
// PVERT ("ON" or "OFF") in section ROUTE of KxConfig.ini; turning it on clears "部品接触".
#pragma once

class CCmdsContextMenu;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

#include "host/db/ids.h"

inline constexpr unsigned kRiserCentreItem = 100;

// The builder and the handler of the palette's hook; word is the palette (CKikiDlg*).
host::Menu* BuildRiserCentreMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                 host::Menu* menu, CCmdsContextMenu* owner, void* word);
void OnRiserCentreMenu(unsigned id, CCmdsContextMenu* owner, void* word);
