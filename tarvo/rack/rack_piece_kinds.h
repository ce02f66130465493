// The name-based decisions of the cable-rack engine: the piece kind the builders switch on and
// the level-change class of the route marks. Prefixes are compared with the part name (the block
// name a placed part kept), ignoring case. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// Set by the rework operations while they work in a linked section document (the route-edit
// hub's section-edit mode is the same value); 0 at load. While set, GetRackPieceKind classifies
// the section name of the piece's linked counterpart.
extern int SectionEditFlag;
inline int& SectionEditMode = SectionEditFlag;

// The piece kind by name: the symbol table of the route parts (KK 0, RT 1, RTM 2, RBL 3, RBT 4 ...
// any other name 100), with the rack's record rules: an RBL or RBT piece marked SHDR = "1" takes
// its kind from KX_LINK field 5 when the record has 7 fields or more (RBL: 3 or 6 gives 8, 4 or 5
// gives 9; RBT: 3 or 4 gives 23, 5 gives 11, 6 gives 10); an RBST9 piece always (1 or 2 gives
// 34, 5 or 6 gives 35, 3 or 4 gives 36, else 37; a record of fewer than 6 fields 35). A piece
// that cannot be opened is 100. While SectionEditFlag is set the name classified is the section
// name (MapRackSymbolToSectionName) of the linked counterpart in the partner document, with the
// view letter of the piece's own KX_PLANE record; the piece's own name when no counterpart is
// found.
int GetRackPieceKind(host::ObjectId piece);

// 1 riser stand ("RBS-"), 2 rising ("RBSLU-"; "RB45L-" in view 3 or 6), 3 falling ("RBSLD-";
// "RB45L-" in view 4 or 5), 4 level piece (another "RBS" name outside views 5 and 6 unless its
// fitting code is LJD141 or LJD461, "RBHP-", "RB-"), 5 equipment ("KK-"), 0 none. Another "RBS"
// name in view 5 is 3, in view 6 is 2.
int GetRackLevelChangeClass(host::ObjectId piece);

}  // namespace tarvo::rack
