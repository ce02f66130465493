// The questions the route-edit engine and the route drag ask about a picked part (its reducer
// kind, its fitting code, whether a fitting lies along it) and the two edits they hand back:
// rejoining a moved route piece to the route and merging two like route pieces into one. No
// state; every routine works on the records of the parts it is given. Main thread only.
#pragma once

#include "host/db/ids.h"

// By the part name, in any case: 2 for "RBHPRR…", 4 for "RBHPHI…", 1 for any other "RBHP…",
// else 0.
int DuctCore_GetRbhpKind(host::ObjectId part);

// By the part's 複線PG code, in any case: LJD111 sets *ljd111 to 1, else LJD411 sets *ljd411 to
// 1; neither flag is ever cleared here (a null flag is not touched). The two flags or-ed.
int DuctCore_IsLJD111OrLJD411(host::ObjectId part, int* ljd411, int* ljd111);

// 1 for the fitting code LJD140, 2 for LJD14A, else 0.
int DuctCore_GetLJD140Kind(host::ObjectId part);

// 1 when the value of "S3:" in the part's parameter list is not 0, else 0.
int DuctCore_VizA3(host::ObjectId part);

// 0 when the fitting, shown in a plan representation (VsNo 1 or 2), has its double-line angle
// along the part: the whole-degree direction from the part's connection point nearer the
// fitting to the other one. -1 otherwise and when the part has fewer than two connection points.
int DuctCore_IsFittingAlongPart(host::ObjectId part, host::ObjectId fitting);

// After a move the route piece part meets routePiece again: part is rebuilt from the connection
// point where it joins routePiece to its far end, measured from the foot of the perpendicular
// from routePiece's position, and its S304 becomes that length. Nothing when part has fewer than
// two connection or length points.
void DuctCore_JoinPartToRoute(host::ObjectId routePiece, host::ObjectId part);

// Merges the route piece b into a when both have the same shape, material and sizes and, unless
// *force is set, the same S401 text: b is erased (b cleared), a is rebuilt from its far end to
// b's far end with S304 the new length (a double-line piece, "RTM", drawn double-line again in its
// own block, any other as a route line), and a is reported to the 3D view. Anything different
// leaves both as they were. out and the result are a, always.
host::ObjectId DuctCore_ChooseMainRoute(host::ObjectId& out, host::ObjectId a, host::ObjectId& b,
                                        const int* force = nullptr);
