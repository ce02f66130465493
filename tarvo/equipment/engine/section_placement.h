// A route part placed on a route piece shown in a section drawing: the section piece is cut at
// the part, the matching part is made in the linked plan drawing at the place the section's plane
// maps the part to (with the section part's records, its level the section part's height), the
// plan route is cut at it, and the parts and new pieces of both drawings
// are linked with each other. Main thread only; the plan drawing is current and locked only while
// it is changed.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <functional>
#include <string>

namespace host {
class Database;
}

namespace tarvo::equipment {

// What the part was placed on in the section: a route piece, or (with parts drawn on sections)
// a route symbol kept beside the part or replaced by it.
inline constexpr int kLocatedSectionPiece = 4;
inline constexpr int kLocatedSectionSymbolKept = 5;
inline constexpr int kLocatedSectionSymbolReplaced = 6;

// Where the plan part goes and how it is turned, and the view it is drawn in.
struct PlanPartSpec {
    host::Point3d position;
    double rotationDeg = 0;
    std::wstring viewCode;
};
// Makes the plan part in the current (plan) drawing; null when the part has no drawing for the
// view.
using PlanPartMaker = std::function<host::ObjectId(const PlanPartSpec&)>;
// Splits a placed part into its accompanying parts (a flanged part: its body and flanges) in the
// current drawing; the parts made, the one standing for the part first; empty when the part has
// none (it stays as it is).
using AccompanyingPartsMaker = std::function<host::ObjectIdList(host::ObjectId part)>;

struct SectionPlacementRequest {
    // The located route piece of the section, or the route symbol (the empty marker left of it
    // when the part replaced it).
    host::ObjectId sectionPiece;
    int locatedKind = kLocatedSectionPiece;
    host::ObjectId sectionPart;   // the part just placed on it
    std::wstring viewCode;        // the view the plan part is drawn in
    double planAngleDeg = 0;      // the part's angle before the plane's turn
    std::wstring planLinkText;    // the plan part's link record; empty: the section part's
    bool ductFitting = false;     // a duct fitting of the parts dialog
    std::array<std::wstring, 3> categories;  // the palette's, for a duct part's plan link
    bool doubleLine = false;
    int viewType = 0;             // the palette's view type number
    PlanPartMaker makePlanPart;
    AccompanyingPartsMaker makeAccompanyingParts;  // none: parts are not split
};

enum class SectionPlacementOutcome {
    NoPlanCounterpart,  // the section piece names no live plan object: section only
    PlanPartMissing,    // the plan part could not be made: the caller takes the placement back
    Placed,
};

struct SectionPlacementResult {
    SectionPlacementOutcome outcome = SectionPlacementOutcome::NoPlanCounterpart;
    host::ObjectId planPart;
    host::ObjectIdList sectionPieces;  // the pieces the section piece was cut into
    host::ObjectIdList planPieces;     // the pieces the plan counterpart was cut into
    host::ObjectId newPlanRiser;       // the riser above the part when the counterpart is a riser
    host::ObjectId sectionPart;  // the part placed, or the first of its accompanying parts
    host::ObjectIdList sectionAccompanying, planAccompanying;  // kept and linked in pairs
    bool parallel = true;  // the part lies along the section piece or symbol
};

// The plane letter a section piece is seen on: element 1 of its plane link, "A" without one.
std::wstring SectionPlaneLetter(host::ObjectId sectionPiece);

// The plan part's position for the section part at sectionPartPoint on the section piece with its
// connection points sectionEnds (ordered: for a sloped pipe the first is the end nearer the plan
// pipe's height), with the plan counterpart's connection points: plane "A" keeps the section x,
// "C" mirrors it, "B" and "D" go from the counterpart's end of smaller y along y by the distance
// of the part from the section end on that side (the first, or the second when the counterpart's
// second point is the lower one), shortened by cos(atan(slope)) on a sloped pipe; other planes
// take the section x along the plane's angle from the counterpart's first point.
host::Point3d PlanPartPosition(const std::wstring& planeLetter,
                               const host::Point3d& sectionPartPoint,
                               const std::vector<host::Point3d>& sectionEnds,
                               const std::vector<host::Point3d>& counterpartPoints,
                               double slope = 0, double planeAngleDeg = 0);

// The angle of plane "F" a section object lies on (element 2 of its plane link); 0 without one.
double SectionPlaneAngle(host::ObjectId sectionObject);

// Whether a part placed on the located section piece or symbol lies along it: always on a
// piece; on a symbol when the two rotations, folded below 180, differ by one degree or less.
bool PlacedAlongLocated(int locatedKind, host::ObjectId located, host::ObjectId part);

// Whether the plan object the section object is linked with is a pipe route piece; false
// without a live one.
bool PlanCounterpartIsPipePiece(host::ObjectId sectionObject);

// The slope of the plan object the section piece is linked with: a plan pipe's S402, any other
// object's $3SA; 0 without a live plan object.
double PlanCounterpartSlope(host::ObjectId sectionPiece);

SectionPlacementResult PlaceRoutePartOnSection(const SectionPlacementRequest& request);

// The placement made on a section whose plan has no drawing of the part for the view: the user is
// told so and everything done since the undo mark set when the point was accepted is undone.
void TakeBackPlacementWithoutPlanView(host::Database& sectionDb, const std::wstring& viewCode);

}  // namespace tarvo::equipment
