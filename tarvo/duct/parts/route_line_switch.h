// The switch of a placed duct route between its single-line and its double-line drawing: the whole
// route group, the stretch beyond one connection of the picked part, or exactly the ids given.
// Every fitting and symbol part is switched through the part switch (equipment through its symbol
// switch), the straight pieces are re-fitted to the parts' new connection points and redrawn in
// the target drawing, the pieces get the single/double flag and the hidden lines are recomputed.
// A route whose first id is a flexible-duct part goes to the flexible-duct twin. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Modes of the two switches: ask for the direction, the whole route group, exactly the ids.
inline constexpr int kSwitchAskDirection = 0;
inline constexpr int kSwitchWholeGroup = 1;
inline constexpr int kSwitchGivenIds = 2;

// ids: the first entry is the picked part. scale goes unchanged to the part switch.
void ChgeComn_SwitchToDouble(host::ObjectIdList ids, double scale, int mode);
void ChgeComn_SwitchToSingle(host::ObjectIdList ids, double scale, int mode);

// The redraw callbacks of the route re-fit (RouteLineMaker): the piece is redrawn in place along
// line (start to end; measureStart and measureEnd are its length points) and renamed "RTM-"/"RT-"
// plus a fresh number when its part name says the other drawing. 1; newId gets the null id.
int DuctParts_RedrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d measureStart,
                                host::Point3d measureEnd, host::ObjectId* newId, double* length);
int DuctParts_RedrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d measureStart,
                                host::Point3d measureEnd, host::ObjectId* newId, double* length);

// Redraws the piece's block along line: the hatched duct outline at its true width with the size
// text (double), or the one line with its marks and size text (single). length (may be null) gets
// the line's length. 0.
int DuctParts_DrawPieceDouble(host::ObjectId piece, const host::Line& line,
                              const host::Point3d& measureStart, const host::Point3d& measureEnd,
                              double* length);
int DuctParts_DrawPieceSingle(host::ObjectId piece, const host::Line& line,
                              const host::Point3d& measureStart, const host::Point3d& measureEnd,
                              double* length);

// The single/double flag of the entity's KX_LINK record (the character after the tenth "|"), or
// fallback when it has no record.
int DuctParts_IsDoublePiece(host::ObjectId id, int fallback);

// The members of the part's route group (group may be null: the part's own, else model space) of
// the class given ("RT" pieces, "RB" parts, "KK" equipment) and route kind (or 0) connected at one
// of the part's connection points, after the height filter. 0 found; 1 none (group case), -1 none
// (model-space case).
int DuctParts_GetConnectedPieces(host::ObjectId part, host::ObjectIdList& out,
                                 const std::wstring& partClass, int routeKind,
                                 const host::ObjectId* group);

// The connection heights of a rectangular fitting from "Z1:".."Z4:" ("z1:".."z4:" when empty) and
// its S401 t: VsNo 1 gives Zi + t, VsNo 2 t - Zi (t for an empty Zi), any other VsNo none; each
// written with its trailing zeros dropped. The part's S401 as a number.
double DuctParts_GetConnectionHeights(host::ObjectId part, host::StringList& heights);

// The ids of the route beyond the connection of start nearest point, among candidates, in the
// switch's order; empty when start is no route part.
void DuctParts_CollectSwitchRange(host::ObjectId start, host::Point3d point,
                                  host::ObjectIdList candidates, host::ObjectIdList& out);

// One step of the route walk from part: 0 target reached, -1 part already done, -2 part active,
// 1 otherwise. The lists are the walk's working lists; spare1 and spare2 are not used.
int DuctParts_WalkRoute(host::ObjectId part, host::ObjectId target,
                        const host::ObjectIdList& candidates, host::ObjectIdList& done,
                        host::ObjectIdList& visited, host::ObjectIdList& active,
                        std::vector<int>& spare1, std::vector<int>& spare2,
                        host::ObjectIdList& path);

// Recomputes the hidden lines of the level-change symbols, rise/drop pairs and the RB4/RB9 parts
// of ids after a switch to target (1 double-line, 0 single-line).
void DuctParts_UpdateHiddenLinesAfterSwitch(int target, host::ObjectIdList ids);

