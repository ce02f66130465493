// Placed equipment copied and moved with the placement palette (KX_KIKI_COPY, KX_KIKI_IDOU,
// KX_GEN_KIKI_IDOU), and the preparation of the batch move of equipment in rows and columns.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

// KX_KIKI_COPY: the first entity of the pick-first set, when there is one, is the source of the
// copy palette (else the palette asks for it).
void RunKikiCopyCommand();
// KX_KIKI_IDOU: one part moved (MovePickedPart).
void RunKikiMoveOneCommand();
// KX_GEN_KIKI_IDOU: the same, sent again after each move until one is cancelled.
void RunRepeatedKikiMoveOneCommand();
// The part of the pick-first set, or one the user selects (asked again until something is), moved
// with the copy palette and erased from its old place once placed anew. The palette's result; -1
// when the selection is cancelled.
int MovePickedPart();

// The candidates whose KX_ATTR strings equal the reference's one by one, ignoring case (the same
// number of strings, same name, scale and attribute values). -1 for no candidates, else the
// number kept.
int FilterSameAttributes(host::ObjectId reference, const host::ObjectIdList& candidates,
                         host::ObjectIdList& kept);
// The same on attribute records already read (the reference's, then each candidate's).
std::vector<bool> SameAttributeRecords(const std::vector<std::wstring>& reference,
                                       const std::vector<std::vector<std::wstring>>& candidates);
// How many of the points lie on the frontage row through the reference point (direction
// angleDeg) and how many on its depth column, each within 0.2.
struct AxisCounts {
    int along = 0;
    int across = 0;
};
AxisCounts CountPointsOnReferenceAxes(const host::Point3d& reference,
                                      const std::vector<host::Point3d>& points, double angleDeg);
int CountOnReferenceAxes(host::ObjectId reference, const host::ObjectIdList& parts,
                         double angleDeg, int& along, int& across);
// A frontage line's direction folded into (-90°, 90°] and given in 0-360: above 90 and up to 270
// it turns by 180.
double FoldFrontageAngle(double angleDeg);
// Whether the count dialog is needed: the kept parts are not exactly along × across.
bool NeedsCountDialog(std::size_t kept, const AxisCounts& counts);

}  // namespace tarvo::equipment::tools
