// The picks and part geometry the annotation routines and the duct fitting insertion share: one
// entity picked with a prompt (also inside blocks), riser symbols selected together, the first
// two connection points of a part and the rounding of a direction to whole degrees. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Lets the user pick one entity (prompt null: "\nｵﾌﾞｼﾞｪｸﾄ選択"); a null id or an entity on a
// locked layer (or with the current layer locked) asks again, as does a pick that hits nothing.
// 5100 with id and point and the entity highlighted; 5000 for empty input; any other host answer
// (-5002 cancel) as it comes, id and point untouched. The caller removes the highlight.
int PickEntityWithPrompt(host::ObjectId& id, host::Point3d& point, const wchar_t* prompt);

// The same pick into block references: entity is the picked sub-entity, outermost the last block
// reference of the chain that holds it. A pick outside any block reference, or one whose outermost
// reference lies on a locked layer (or with the current layer locked), asks again. Both ids are
// null until a pick is taken; the results are those of PickEntityWithPrompt.
int PickNestedEntityWithPrompt(host::ObjectId& entity, host::Point3d& point,
                               host::ObjectId& outermost, const wchar_t* prompt);

// Lets the user select riser symbols ("RBS-" parts of pipes or ducts) with the host's general
// selection. The first accepted symbol fixes the route kind (1 pipe, 2 duct) and, for ducts, the
// shape (S016, else S041: "MARU" round, "KAKU" rectangular); symbols of another kind or shape, on
// locked layers or of other parts are skipped. Stops at 10 symbols, or 100 with largerLimit. kind
// is the fixed kind, 3 for round ducts (untouched when none was accepted). 0; -1 when the user
// cancelled or selected nothing.
int SelectRiserSymbols(std::vector<host::ObjectId>& symbols, int& kind, bool largerLimit);

// The first two connection points of a part's block (points on the connection layer) in world
// coordinates, in block order; 0, or -1 when the part cannot be opened, is no block reference or
// has fewer than two (outputs untouched).
int GetPartEndPoints(host::ObjectId part, host::Point3d& first, host::Point3d& second);

// The value rounded to a whole number as "%.0lf" prints it: halves go to the even neighbour
// (2.5 gives 2, 3.5 gives 4).
int RoundToInteger(double value);
