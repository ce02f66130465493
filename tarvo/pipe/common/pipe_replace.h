// The route builders that rebuild a route piece along a new line, and the record of their calls.
// The builders' engines (fittings, sizes, route groups) belong to the route drawing commands,
// which are not part of this module yet: until they are, each builder records its call with the
// points it was given, so that its callers can be followed and checked. Main thread only.
#pragma once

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

// Rebuilds a pipe route piece along the line start-end with its two length points. Recorded; 0.
int PipeComn_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                              const host::Point3d& end, const host::Point3d& length1,
                              const host::Point3d& length2);

namespace host {
class Line;
}

// The pipe piece rebuild the route replacement calls for each new line: a route-line block along
// the line with its length points (RuleComn_rootBlock). The call is recorded as a route builder
// call ("PipeComn_RebuildPieceMaker", the old piece). 0 made; -1 not.
int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);
