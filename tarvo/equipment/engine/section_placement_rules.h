// The rules a route part placed on a section drawing follows to make its plan twin and keep the
// two drawings in step: the drawing-scale factor, the angle snap of sloped pipes, the duct view
// when the section-route table has no answer, the plan angle by section plane, the fold of a
// section piece's rotation, the names of cut section pieces, the slope values the cut plan pipe
// takes from the section, the riser cut at the part's height and the pairing order of the
// accompanying parts. Pure functions; no drawing is read or written.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <utility>

namespace tarvo::equipment::section {

// f = s / 100 with s the drawing scale: kept for 1 <= s < 30 and 100 <= s < 200, times 1.25 for
// 30 <= s < 100, times 0.8 otherwise.
double DrawingScaleFactor(double drawingScale);

// The nearest of 45, 135, 225 and 315 degrees (the first of them on a tie).
double SnapToSlopedAngle(double angleDeg);

// The view code and plan angle of a duct part, for a view type and a placement angle, when the
// section-route table gave none or a code above 6 and the angle is not a right one; nullopt
// when the table's answer stands. The front side is an angle of 270 or more or below 90.
struct ViewAndAngle {
    std::wstring viewCode;
    double planAngle = 0;
};
std::optional<ViewAndAngle> DuctViewWithoutTableAnswer(int viewType, double angleDeg,
                                                       const std::wstring& tableCode,
                                                       double tableAngle);

// The plan angle of a part placed in a section document on the plane: less 270 for "B", 180 for
// "C", 90 for "D", 360 minus the plane angle for any other letter but "A"; in 0 to 360.
double PlanAngleForPlane(double planAngleDeg, const std::wstring& planeLetter,
                         double planeAngleDeg);

// The fold of a section piece's rotation r: 90..180 gives 180 - r reversed; above 180 to 270
// gives -(r - 180) reversed; 270 and above gives r - 360; smaller r stays. Planes "C" and "D"
// invert the reverse flag.
struct FoldedAngle {
    double angleDeg = 0;
    bool reversed = false;
};
FoldedAngle FoldSectionRotation(double rotationDeg, const std::wstring& planeLetter);

// The prefix new section pieces are named from: the block name up to its first "-", or the name
// less its last four characters when it has none.
std::wstring SectionPiecePrefix(const std::wstring& blockName);

// The link record of a plan part made from a section placement, by route kind: a pipe part
// "1|c1|c2|||view|d|" (or "1|||||view|d|" without both categories), a duct part "2|c1|c2|c3|d|"
// (or "2||||d|" without all three); empty for other kinds.
std::wstring PlanPartLinkText(int routeKind, const std::wstring& category1,
                              const std::wstring& category2, const std::wstring& category3,
                              const std::wstring& viewCode, bool doubleLine);

// The link record of a duct fitting made in the plan for one that replaced a section route
// symbol: the symbol's link fields 0 to 10, each followed by "|", field 5 the plan view code;
// empty when the symbol's link has fewer than six fields.
std::wstring FittingLinkFromSectionSymbol(const std::wstring& symbolLink,
                                          const std::wstring& viewCode);

// The values one plan piece takes from its section piece after the plan pipe was cut: the
// section piece's length points a and b (their y the heights), the plan piece's length, and the
// sign k of the pairing.
struct SlopedPieceValues {
    double heightDifference = 0;  // $SHT
    double slope = 0;             // S402
    double length = 0;            // S304
    double level = 0;             // S401
};
SlopedPieceValues PlanPieceFromSection(const host::Point3d& sectionA,
                                       const host::Point3d& sectionB, double planLength, int k);
// Whether the two plan pieces are paired with the section pieces the other way round (k = -1):
// r = (level + slopeHeight) / 2, truncated toward zero, lies farther from the first section
// piece's middle height than from the second's.
bool PlanPiecesSwapped(int planPartLevel, int slopeHeight, double firstMiddleY,
                       double secondMiddleY);

// A plan riser from low with its length text (a number, or "+" rising to the top, "-" dropping
// to the bottom) met by the part at height y on a section piece the part cut: the old riser's
// new length (y - low, or its old length when the part sits at its foot), and the new riser from
// y: up to the old top, or keeping the old rise or drop mark. A riser whose length comes out
// "0" goes.
struct RiserCut {
    std::wstring oldLength;
    double newLevel = 0;
    std::wstring newLength;
    bool eraseOld = false;
    bool eraseNew = false;
};
RiserCut CutPlanRiser(double low, const std::wstring& lengthText, double y);

// Whether the accompanying parts of the two sides pair crosswise (section item n - 1 - i with plan
// item i): only for two or more, when the first section item's rotation differs from the first
// plan item's (turned by the plane's offset) by 180 degrees or more.
bool AccompanyingPartsCrosswise(int count, double firstSectionRotationDeg,
                                double firstPlanRotationDeg, const std::wstring& planeLetter,
                                double planeAngleDeg);

// Whether a part placed on a section piece lies along it: always on a located route piece
// (located kind 4); on a located route symbol or equipment the two rotations, each less 180 when
// 180 or more, differ by at most one degree.
bool PlacedAlongSectionPiece(int locatedKind, double pieceRotationDeg, double partRotationDeg);

// The spans of a plan riser and of the part placed on its section once the accompanying parts
// stand between lowest and highest (their insertion heights). Directions: 1 rising, 2 dropping,
// 0 none (the section piece's, the riser's, the placed part's own; the last 0 when the part was
// made with accompanying parts). Without a riser direction nothing changes.
struct RiserRangeInput {
    double lowest = 0, highest = 0;
    double bottom = 0, top = 0;  // the section piece's S401 and S401 + S304
    double riserElevationOffset = 0;  // the riser's SELD
    int pieceDirection = 0, riserDirection = 0, partDirection = 0;
};
struct Span {
    double level = 0, length = 0, elevation = 0;  // S401, S304, SELV
};
struct RiserRange {
    std::optional<Span> riser;
    std::optional<Span> part;
};
RiserRange AccompanyingRiserRange(const RiserRangeInput& input);

// The level of a part at height y on a section view drawn inside a plan: y - f * min(y1, y2) +
// min(h1, h2), with y1, y2 the section piece's length points' heights, h1, h2 its end heights
// and f the drawing-scale factor.
double SectionViewLevel(double y, double y1, double y2, double h1, double h2, double factor);

// A section point on a free plane ("F") in the plan: its x measured along the plane's direction
// (planeAngleDeg) from the plane object's first connection point (origin); the plan height of
// the origin kept.
host::Point3d PointOnFreePlane(const host::Point3d& origin, double planeAngleDeg,
                               double sectionX);

// The plan point of a part kept beside a route symbol on the section: the plan symbol's
// connection point the part meets (point), its x ("A"), y ("B"), negated x ("C") or negated y
// ("D") taken from the section part's insertion x; on a free plane the section x along the
// plane from origin.
host::Point3d PlanPointBesideSymbol(const std::wstring& planeLetter, const host::Point3d& point,
                                    double sectionX, const host::Point3d& origin,
                                    double planeAngleDeg);

}  // namespace tarvo::equipment::section
