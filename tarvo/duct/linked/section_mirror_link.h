// The plan counterparts of a rising or dropping route drawn in a linked section drawing: the
// plan copies of the route's slope and riser-top symbols, the plan piece between them, the
// plan riser it continues (its heights from the drag point) with a stand symbol, and the plan
// pieces the new parts cut, all in the duct route group and linked both ways by KX_PLANE. The
// plan document is current and locked only inside the call; the document that was current, the
// locks and the 3D suspension come back on every path. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace host {
class Document;
}

namespace tarvo::duct {

// The parts of a section route the mirroring works from, as indices into the route (-1 when the
// route has none): the route piece nearest the start, the riser symbol and riser-top symbol
// nearest the start, the slope symbol nearest the end and the one before it; and how many route
// pieces the route holds.
struct SectionRouteParts {
    int startPiece = -1;
    int startRiser = -1;
    int startRiserTop = -1;
    int endSlope = -1;
    int secondSlope = -1;
    int pieceCount = 0;
};
SectionRouteParts FindSectionRouteParts(const host::ObjectIdList& route);

// The plan direction (radians) of a section piece whose axis runs at sectionRad: unchanged for
// side "A"; else turned back by 270, 180 or 90 degrees for "B", "C" or "D", turned by the base
// angle for any other side (a section seen along the base angle), and folded into 0 to below
// 360 degrees.
double PlanDirectionOfSide(double sectionRad, const std::wstring& side, double baseAngleDeg);

// What a plan riser continued by a section route gets, from its S401 and S304 texts, the height
// D reached in the section, the route's piece count and whether the route's first piece rises
// from the drag point (its connection point farthest from it lies higher).
struct RiserHeights {
    std::wstring s401;  // the texts to write (unchanged when not written)
    std::wstring s304;
    bool s401Written = false;
    double direction = 0.0;  // +1 up, -1 down, or the rise D - H
    double endHeight = 0.0;  // where a stand symbol from D ends
};
RiserHeights ContinuedRiserHeights(const std::wstring& s401, const std::wstring& s304, double d,
                                   int pieceCount, bool firstRises);

}  // namespace tarvo::duct

// The plan counterparts of the section route (see the file comment): nothing when the route
// starts at equipment, ends in no route piece, holds no riser symbol or no slope symbol (whose
// plan copy anchors the rest), or when its last piece has no plan counterpart. Every plan
// object made or rebuilt is appended to out (may be null) in the order made.
void DuctCore_LinkSectionRouteToPlan(dragdata* record, const host::ObjectIdList& route,
                                     tarvo::duct::DuctPaletteModel* palette, host::Document& plan,
                                     const std::wstring& side, host::ObjectIdList* out);

// Joins the plan piece to the new plan part: the piece goes into the route group (group updated
// in place), is rebuilt at the part (split when threeWay), and the first rebuilt piece and the
// route's first section piece name each other in KX_PLANE (the section side, and for "F" the
// base angle, after the handle on the section piece).
void DuctCore_JoinPlanPieceAtPart(host::ObjectId& group, host::ObjectId planPiece,
                                  host::ObjectId newPart, const host::ObjectIdList& route,
                                  bool threeWay, const std::wstring& side, host::ObjectIdList* out);

// The part's connection point on the line p0-p1 nearest p0: with one connection point that one;
// with several those in the line's direction or against it (within a degree) or within 0.5 of
// p0. 0 found (out written); -1 none.
int DuctCore_PickConnectPointOnLine(const host::Point3d& p0, const host::Point3d& p1,
                                    host::ObjectId part, host::Point3d& out);

// Puts the part into the duct route group: nothing when it is in it already; a part in another
// duct route group has both groups merged first (group becomes the merged one).
void DuctCore_AddToRouteGroup(host::ObjectId& group, host::ObjectId part);
