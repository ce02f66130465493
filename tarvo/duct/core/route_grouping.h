// Grouping ungrouped route parts: from each part of a list that has no group yet, the network
// of parts connected to it goes into one new anonymous group. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string_view>

// Groups the listed parts. The status bar shows "グループを設定しています..." meanwhile; the
// run takes no Escape, as it runs while a drawing opens.
void KxceComn_GroupRouteParts(const host::ObjectIdList& parts);

// The route kind (KX_LINK field 0, 0 to 6; 0 for a part without KX_LINK but with exactly one
// connection point) and the part class from the element name of the part's block (-1 for a
// name the class table does not know). False when the part takes no part in grouping: no
// readable kind, or a route kind without an element name.
bool KxceComn_ClassifyRoutePart(host::ObjectId part, int& kind, int& partClass);

namespace tarvo {

// The part class of an element name: KK 0, RT 1, RBC 4, RBL- and RBL9 2, RBL4 99, RBSL 5,
// other RBS 6, RBTH 7, RBTD 8, other RBT 3, RB4 13, RB9 14, other RB 99; -1 for the rest.
int RoutePartClass(std::wstring_view elementName);

}  // namespace tarvo
