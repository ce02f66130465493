// The parameter-list slot of the flexible-duct engine: the list the writers fill (the list of
// paraLists that routeAttrKind selects) and the one routine that puts an item into a list.
// Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

// The engine's target list: routeAttrKind 0 to 4 select lists 0 to 4, any other value list 5.
// The reference stays valid until the engine state is reset.
host::StringList& KDuctCore_GetParaList();

// mode not 0: text at index, the list growing with empty texts when index is past its end;
// mode 0: text appended, index not read. A negative index with mode not 0 is ignored.
void KDuctCore_SetParaItem(int index, const std::wstring& text, host::StringList& list, int mode);
