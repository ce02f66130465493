// The picks of the slope-elbow connect move: a line of the drawing, and a double-line elbow with
// the route piece behind it (picked on the elbow or on the piece at its near end), and the
// elbow's outline line through a connection point. Answers are the host's pick codes
// (route_part_pick.h). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Asks for a line (prompt "\n線分をロケート:", picked until Enter) until a line entity is picked:
// 5100 with it and the pick point; -5002 when the user cancelled.
int PickLineSegment(host::ObjectId& line, host::Point3d& pick);

// The start and end of a line entity: 0; -1 when it is no line or cannot be opened.
int GetLineEndPoints(host::ObjectId line, host::Point3d& start, host::Point3d& end);

// What PickDoubleLineElbow found. Without an elbow (a part that is neither a route piece nor an
// elbow was picked) only lineAngle is set, to -1.
struct DoubleLineElbowPick {
    host::ObjectId line;  // the elbow's outline line through nearPoint (null none)
    host::ObjectId elbow;
    host::Point3d pick;
    host::Point3d position;   // the elbow's insertion point
    host::Point3d nearPoint;  // its connection point nearest the pick
    host::ObjectId piece;     // the route piece at its far connection point
    double lineAngle = -1.0;  // direction of line, degrees; -1 none
    double distance = 0.0;    // from position to nearPoint
    double direction = 0.0;   // from position to nearPoint, degrees in [0, 360)
};

// Asks for the elbow (prompt "\n複線エルボーをロケート:") until a grouped elbow ("RBL", "RB4",
// "RB9" parts) with a route piece at its far end is picked, directly or through the route piece
// at its near end: 5100; -5002 when the user cancelled.
int PickDoubleLineElbow(DoubleLineElbowPick& out);

// Moves point to the part's connection point nearest to it and finds the first line of the
// part's block on the reference's own layer or on "_KX_RECOVER" (in world coordinates) that point
// lies on (within 0.05): its direction from start to end in [0, 360), line set to it. -1, line
// null, for a single-line part or when no line passes there.
double FindPartLineAtConnectPoint(host::ObjectId part, host::Point3d& point, host::ObjectId& line);
