// The connection queries of the circuit walk over the wiring walk records: the records met at a
// piece's end (directly, onto an arc, or through a board or pull box), the records a circuit
// begins with at a start point, the outline of a part, and the hand-over of wire specs along
// the walked circuits. Main thread only; the records are wiring_walk.h's.
#pragma once

#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxplot {

// The walked circuits: record indices of the piece list in walking order (at most 3000).
std::vector<std::vector<int>>& WiringCircuits();

// Copies of the records met at end `end` (0 start, 1 end) of piece record a, each with its
// shape (2 when reached by the drawn ends), index, class, ends and matched end; atPart 1 when
// the end lies on a part. Ends may move onto an arc's end or a part's insertion point. The
// number of copies; -1 for a bad end or without records.
int FindConnectedRecords(int a, int end, std::vector<WiringWalkRecord>& result, int& atPart);

// Passes wiring through part record `part` from end `end` of piece record a: the pieces on the
// part's other connection points, or, for raceways and floor ducts, the same-kind pieces on its
// other outline sides, go to indices (ends: 1 start, 0 end) with their ends moved onto the
// part's insertion point. The number listed; -1 without records, for no part or a part without
// connection points.
int ConnectThroughPart(int a, int end, int part, std::vector<int>& indices, std::vector<int>& ends);

// The records that begin a circuit at a circuit start point (ends: 1 start, 0 end); through a
// part's outline when no piece ends there. The number listed.
int FindCircuitStartRecords(const host::Point3d& point, std::vector<int>& indices,
                            std::vector<int>& ends);

// The outline of a block definition as segment end pairs: its lines, lightweight polylines and
// circles (four quarter chords) off the hidden-line layers, flattened and transformed. The number
// of points; -1 when the definition cannot be read.
int GetPartOutlineSegments(host::ObjectId blockDefinition, const host::Matrix3d& transform,
                           std::vector<host::Point3d>& points);

// Hands the wire specs of resolved records back along every circuit, in up to four passes:
// 1 when every record of every circuit has its specs, 0 when some remain, -1 without circuits.
int PropagateSpecifications();

}  // namespace kxplot
