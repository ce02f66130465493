// Read-only questions of a part's stored records: its route family, view number, square section,
// product field, the gap between a branch fitting's arms, whether a rack piece runs across the
// view, whether mirrored blocks are repaired, and which moved fittings turn with an edit. Missing
// records and unreadable objects give the neutral answer. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// 1 pipe, 2 duct, 3 wiring-side part, 4 cable rack, 5 flexible duct (a duct with $P0K "1"), 0 none,
// from field 0 of the first KX_LINK string.
int GetLinkRouteKind(host::ObjectId id);
// The first group holding a pipe part (route kind 1); null for any other part or one in no group.
host::ObjectId PipePartGroup(host::ObjectId id);
// The part's view number by its route family: pipe field 5 of KX_LINK, duct and flexible duct the
// "VsNo:" item of KX_DUCTPARA, cable rack field 2 of a three-field KX_LINK; 0 otherwise.
int GetPartViewNumber(host::ObjectId id);
// A duct part ("RT", "RB" names) whose section (S016, else S041) is "KAKU", ignoring case.
bool IsSquareDuctPart(host::ObjectId id);
// Field 3 of the KX_LINK record of a route piece ("RT" but not "RTM", ignoring case) with more
// than three fields; empty text otherwise.
std::wstring GetRoutePieceProductField(host::ObjectId id);
// |ARM2 - ARM1| of the KX_DUCTPARA arm angles, each 180 or more less 180 once; 0.0 without data.
double GetArmAngleGap(host::ObjectId id);
// out := the candidates, in order, within 0.01 of the part's position and 0.0001 of its S401,
// whose S304 trimmed of blanks begins with "-" (parts going down from there).
void CollectDownwardPartsAt(host::ObjectId part, const host::ObjectIdList& candidates,
                            host::ObjectIdList& out);
// A cable-rack route piece that does not run along the view of the plane letter (A to F, empty
// when not read) whose plane angle is planeAngleDeg; every such piece in a section document.
bool IsRackPieceAcrossView(host::ObjectId id, wchar_t viewPlane, double planeAngleDeg);
// False while the marker "C:\kx_nomirror" (a file or a folder) exists: mirrored blocks are then
// left as the edit made them.
bool IsMirrorRepairEnabled();
// True for the part classes whose orientation follows an edit: 2, 3, 5, 6, 13 and 14.
bool IsReorientedSymbolKind(int kind);
