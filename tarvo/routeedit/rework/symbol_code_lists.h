// Tests over lists of route parts that look only at their symbol codes, and the check of the
// first pair of parts a rework starts from. Main thread only.
#pragma once

#include "host/db/ids.h"

// The bend codes: tees and level-change bends (4, 7, 8, 9, 10, 11, 17, 18, 30, 35).
bool IsBendSymbolCode(int code);
// The elbow-like codes: 90-degree and incline bends (7, 8, 9, 17, 18, 30).
bool IsElbowLikeSymbolCode(int code);
// The riser-tee codes (10, 11, 35).
bool IsRiserTeeSymbolCode(int code);

// Walks the list from first to last: a stand symbol (code 12) sets found to 1 and becomes
// standId, a part of a bend code becomes bendId (a later one replaces an earlier one). found is
// cleared and bendId nulled first; standId is left as passed until a stand is met. Returns the
// code of the last part, -1 for an empty list.
int FindStandAndBendParts(const host::ObjectIdList& ids, int& found, host::ObjectId& bendId,
                          host::ObjectId& standId);

// True when the list holds a 45-degree tee (code 24), or, with teesOnly 0, a 45-degree symbol
// (code 6).
bool Contains45DegreeSymbol(int teesOnly, const host::ObjectIdList& ids);
// True when the list holds a cross (code 5).
bool ContainsCross(const host::ObjectIdList& ids);

// 0 when a rework may start from the list's first two parts, -1 when it is refused: fewer than
// two parts; a riser tee followed by a route piece; a tee followed by a route piece that does not
// meet it at its branch; or a second part that is an RBRD, hopper, RBMS or shape-transition
// symbol (codes 13, 14, 15, 16, 19, 20).
int CheckReworkStartPair(const host::ObjectIdList& ids);
