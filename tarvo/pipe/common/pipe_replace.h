// The pipe piece rebuild the route rules call back, and the record of the route builders of the
// other route kinds whose engines are not part of this module yet: each of those records its
// call with the points it was given, so that its callers can be followed and checked. Main
// thread only.
#pragma once

#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::pipe {

// One call of a route builder.
struct RouteBuilderCall {
    std::wstring routine;  // the builder's name, e.g. "PipeComn_rootReplaceBlock"
    host::ObjectId piece;
    host::Point3d start;  // the line the piece is rebuilt along
    host::Point3d end;
    host::Point3d length1;  // its two length points
    host::Point3d length2;
};

// Records one call of the declared builder (call.routine is taken from it).
void RecordRouteBuilderCall(const StandInDeclaration& builder, RouteBuilderCall call);
// The calls since the last clear, oldest first.
const std::vector<RouteBuilderCall>& RouteBuilderCalls();
void ClearRouteBuilderCalls();

}  // namespace tarvo::pipe

namespace host {
class Line;
}

// The pipe piece rebuild the route replacement calls for each new line: the old piece rebuilt as a
// new one along the line with its length points (PipeComn_rootReplaceBlockEx), the maker
// PipeComn_ReplaceMaker of the pipe engine under another name. 0 made; -1 not.
int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);
