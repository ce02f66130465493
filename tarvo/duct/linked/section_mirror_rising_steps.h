// The steps the rising path of the section-to-plan mirroring shares with its replay of a bend
// before a hopper: the tail's values, the side's turn, fitting the plan piece's ends to the bend,
// and making the sloped plan piece or the stand symbol of a section piece. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>

namespace tarvo::duct {

struct RisingMirrorCall;

namespace rising {

// The values of the rising tail: L, M, T the last three route entries, the picked point, the
// bend's section point aX and what is measured from them.
struct Tail {
    Tail(const RisingMirrorCall& c, const host::ObjectIdList& r);
    const RisingMirrorCall& call;
    const host::ObjectIdList& route;
    int n = 0;
    host::ObjectId last, bend, before;  // L, M, T
    host::Point3d base;                 // the point just picked
    host::Point3d bendAt;               // aX
    double rise = 0.0, run = 0.0, dx = 0.0, depth = 0.0;
    std::wstring bendText, lowerText;
    int startKind = 0;
    host::Point3d startPoint;
    int flag = 0;
};

// The side's turn in degrees: A none, B 90, C 180, D 270, any other side the base angle (or
// none when otherTurns is false).
double TurnDeg(const std::wstring& side, bool otherTurns = true);

host::Point3d TurnedAbout(const host::Point3d& p, const host::Point3d& centre, double deg);

// The section axis ends of a route piece; both the insertion point for anything else.
std::pair<host::Point3d, host::Point3d> AxisOf(host::ObjectId id);

bool IsAxisParallel(double deg);

// The ends of the plan piece before the bend, the one at the bend moved onto the bend's plan
// position (section point bendAt).
struct PlanEnds {
    host::Point3d start;  // Z
    host::Point3d end;    // h
    int moved = 0;        // 1 when an end was moved
    bool startEnd = false;
};
// sectionPiece is the section piece before the bend, planPiece its plan counterpart (linkPoint
// its plan point); replayAtElbow: a section reconstruction replays an elbow bend, so the end
// facing the section piece's far end is first put back on the section piece's length point.
PlanEnds FitPlanEndsToBend(host::ObjectId sectionPiece, host::ObjectId planPiece,
                           const host::Point3d& linkPoint, const host::Point3d& bendAt,
                           const std::wstring& side, bool replayAtElbow);

// The sloped plan piece of sectionPiece from the fitting's joint to its far end, with its
// height, slope and plan length; null when none was made.
host::ObjectId MakeSlopedPiece(const Tail& s, host::ObjectId sectionPiece,
                               const host::Point3d& joint, const host::Point3d& far,
                               const host::Point3d& a0);

// The stand symbol of sectionPiece at the plan fitting (or the start point for start kind 5),
// from lower to upper; sideText (may be null) goes to the turned-elbow test; squareSlope takes a
// slope symbol's square elbow angle. Null when none was made.
host::ObjectId MakeStandAt(const Tail& s, host::ObjectId sectionPiece, host::ObjectId fitting,
                           const host::Point3d& a0, double lower, double upper,
                           const std::wstring* sideText, bool squareSlope);

// Section object and plan object name each other, the side on the section object.
void Link(host::ObjectId section, host::ObjectId planObject, const std::wstring& side);

// The plan piece rebuilt at the fitting with the engine's piece mode held at 0.
host::ObjectIdList RebuildAtFitting(host::ObjectId planPiece, host::ObjectId fitting, bool split);

}  // namespace rising

// The replay of the bend before a hopper during a section reconstruction: R[n-5] is the piece
// before the bend, R[n-4] the bend and T the piece mirrored (a stand symbol, or a sloped plan
// piece for a 45-degree bend); the hopper gets its plan fitting first when the bend is an
// elbow. False when it stopped: R[n-5] has no plan counterpart, the bend's plan fitting or the
// new counterpart cannot be made (what this call made is taken back).
bool MirrorHopperRebuild(rising::Tail& s);

}  // namespace tarvo::duct
