// The last step of a drawn flexible-duct route: its straight pieces' records made to match what
// was drawn. Main thread only.
#pragma once

#include "host/db/ids.h"

// Of the list's straight pieces (part kind 1): S304 the length between the piece's end points
// (trailing decimal zeros dropped, as the commit writes it) and S401 its level the same way;
// items the record lacks are appended. Other parts are left alone. The number of pieces finished.
int KDuctCore_FinishDrawnPieces(const host::ObjectIdList& pieces);
