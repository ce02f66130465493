// The legend survey of one drawing: the wiring kinds its ordinary wiring uses, its legend
// samples and its visible texts, appended to the survey tables of the legend state. The
// tables grow with the drawing; callers empty them before the first drawing of a run.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxplot {

// Surveys the drawing: index 0 the current drawing (the path only has to be non-empty), any
// other the drawing file at the path, read into a side drawing kept until the run's rows have
// been read (ReleaseSurveyedDrawings). 0; -1 for an empty path or a drawing that cannot be read.
int CollectLegendData(int drawingIndex, std::wstring_view drawingPath);

// Lets the side drawings of a run go; the ids of their rows are then no longer valid.
void ReleaseSurveyedDrawings();

// The two points on "_KX_CONNECT" of a block definition, in block coordinates: left the one of
// smaller x (at equal x the one found second). 0; -1 for any other number of points.
int GetLegendLineEnds(host::ObjectId blockDefinition, host::Point3d& left, host::Point3d& right);

// 1 when a length point of the piece meets (in plan) one of the points.
int IsWireAtRiserPoint(host::ObjectId piece, const std::vector<host::Point3d>& points);

// Whether a kind-less piece is joined end to end with a piece of known wire count: 1 yes, 0 no,
// -1 when the piece has no two distinct length points. Ends at equipment points count for
// nothing.
int HasSpecifiedNeighbour(host::ObjectId piece, const host::ObjectIdList& ordinaryWiring,
                          const std::vector<host::Point3d>& equipmentPoints);

// Whether the entity's KX_WIREJOSU record can be read and has an element.
bool HasWireCountRecord(host::ObjectId id);

// 1 when the layer exists in db, is on there and is not frozen in the working drawing; 0 when
// off or frozen; -1 when it cannot be read.
int IsLayerVisible(const host::Database& db, std::wstring_view layer);

// "<kind>.dxf" with "R-" or "F-" taken off for a raceway kind; empty when that is no safe file
// name. racewayFlag tells which.
std::wstring LegendDrawingName(const std::wstring& kindText, int& racewayFlag);

}  // namespace kxplot
