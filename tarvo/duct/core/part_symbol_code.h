// The symbol code of a route part from its part name, which the route-edit, palette take-over
// and port-size code dispatch on. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

// The code of the longest prefix of the part name (compared ignoring case) in the symbol table:
// KK 0, RT 1, RTM 2, RBL 3, RBT 4, RBC 5, RB45L 6, RB90L 7, RBSLU 8, RBSLD 9, RBSTU 10, RBSTD 11,
// RBS 12, RBRD 13, RBHP 14, RBMS 15, RBV 16, RB90LU 17, RB90LD 18, RBHPRR 19, RBHPHI 20, RBTH 21,
// RBTD 22, RBSTR 23, RB45T 24, RBSTH 25, RBSTN 26, RBSTK 27, RBSL9 30, RBE 99, RB- 101, any other
// name 100. An RBL or RBT part whose attribute SHDR is "1" takes its code from the sixth KX_LINK
// field (RBL: 3 or 6 gives 8, 4 or 5 gives 9; RBT: 3 or 4 gives 23, 5 gives 11, 6 gives 10;
// other values keep 3 or 4), and an RBST9 part always does (1-2: 34, 5-6: 35, 3-4: 36, else 37).
int GetPartSymbolCode(host::ObjectId id);

// The part name the symbol code is taken from: its own, or, in the section size-change mode
// (gSectionSizeChange), the name its linked plan part takes in this section
// (GetSectionSymbolName); a part without a linked plan part keeps its own name.
std::wstring GetPartNameForSymbolCode(host::ObjectId id);

// The code of the symbol table for the name alone, without the record rules above: the code of
// the longest prefix (ignoring case), 100 for none. The cable-rack piece kinds share it.
int GetSymbolCodeOfName(std::wstring_view name);
