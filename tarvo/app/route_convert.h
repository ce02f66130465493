// Polylines to pipe routes: KX_ROUTE_CONVERT takes the lightweight polylines the user drew and
// queues KX_RTSTD_STEP, which hands one polyline's vertices at a time to the pipe drawing as the
// drag's automatic points and queues itself again until every polyline is drawn. Where an end of
// one polyline lies on another, its route stops short of it, and once all are drawn a connecting
// pipe is drawn from that route's end to the other route, so the pipe engine makes the branch.
// The polylines are erased at the end. Main thread only; one conversion at a time.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

namespace tarvo {

// How far, in drawing units, a route ending on another polyline stops short of it.
inline constexpr double kConvertPullBack = 100.0;

// Connection analysis flags: the first vertex lies on another polyline, the last one does.
inline constexpr int kConvertStartTouches = 1;
inline constexpr int kConvertEndTouches = 2;

// One polyline whose first or last vertex lies on another polyline of the conversion.
struct StConvConnect {
    host::ObjectId polyline;
    host::Point3d startPoint;
    int startSegment = 0;       // segment of the other polyline the start lies on
    host::ObjectId startOther;  // null when the start touches nothing
    host::Point3d endPoint;
    int endSegment = 0;
    host::ObjectId endOther;  // null when the end touches nothing
};

// The process-wide conversion state the two commands and the drawing notifications share.
struct RouteConversion {
    host::ObjectIdList polylines;            // in selection order
    int position = 0;                        // the next polyline to convert
    std::vector<StConvConnect> connections;  // StConvConnect list
    std::vector<host::ObjectIdList> drawn;   // StObjectIdArray list: pieces per converted line
    bool converting = false;                 // set while the final connections are drawn
    // The accepted-point notification's count: the automatic points of the running drawing, the
    // points accepted so far, and whether the Esc that ends the drawing was sent.
    int automaticCount = 0;
    int samples = 0;
    bool endSent = false;
};
RouteConversion& RouteConversionState();
// Back to idle: an empty conversion, no pipe drawings noted, the pipe palette interactive and no
// drawing notifications installed.
void ResetRouteConversion();

// Set while the final connections are drawn: the branch connection point is then found on the
// perpendicular-branch path.
bool IsRouteConverting();

// KX_ROUTE_CONVERT: selects lightweight polylines and queues the first KX_RTSTD_STEP.
void RouteConvert();
// KX_RTSTD_STEP: converts the polyline at the position (see the file comment).
void RouteStandardStep();

// Tests the polyline's first and last vertices (Z 0) against the segments of every other
// polyline of list, fills or appends its StConvConnect record in records, and gives the combined
// flags (kConvertStartTouches, kConvertEndTouches). Polylines that cannot be opened are skipped.
int AnalyseConvertConnections(host::ObjectId polyline, const host::ObjectIdList& list,
                              std::vector<StConvConnect>& records);

// The automatic points for a polyline: each segment's start then end (a shared vertex twice),
// the first point moved kConvertPullBack towards the second with kConvertStartTouches, the last
// towards the one before it with kConvertEndTouches. Empty when it cannot be opened or exploded.
std::vector<host::Point3d> ConvertInputPoints(host::ObjectId polyline, int flags);

// The drawing notifications of a conversion step: after each accepted point, once the drawing has
// taken all automatic points, the route pieces the pipe palette placed are appended as the
// polyline's entry (RouteConvertDrawn) and an Esc ends the drawing.
void RouteConvertSample(dragdata* data);
void RouteConvertDrawn(dragdata* data);

}  // namespace tarvo
