// The plan side of a flexible-duct route drawn in a linked section drawing: plan route pieces
// drawn from section pieces, stand symbols with their own parameter list, and the plan
// counterparts of a route that rises or drops (symbols for its incline and riser-tee fittings, the
// plan piece between them, the stand's levels, the plan route cut at the new symbol), joined into
// the plan route group and passed to the 3D model. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;
struct dragdata;
namespace host {
class Document;
}

// The plan piece of a section piece along points (the landed plan straight piece: four points
// give the reference line 0-1 and the piece 2-3; three the piece 0-2 when point 1 lies no farther
// from point 2 than point 0 does, else 2-1; two the piece 0-1), with the section piece's records
// and KX_PLANE naming it. 0 with newId; -1 for fewer than two points or no piece.
int KDuctCore_MakePlaneRoute(host::ObjectId sectionPiece, const std::vector<host::Point3d>& points,
                             host::ObjectId* newId, const std::wstring* sizeText);

// The plan symbol of a section part for the letter at point, a stand symbol where no view
// applies, linked both ways (the landed plan counterpart of the flexible-duct view blocks).
void KDuctCore_CopyPartToPlane(host::ObjectId part, host::ObjectId first, host::ObjectId second,
                               const std::wstring& letter, const host::Point3d& point,
                               host::ObjectId* newId);

// The stand parameter list: part name "角立ﾀﾞｸﾄ" or "丸立ﾀﾞｸﾄ", "単独配置:" when the list held a
// non-zero one, "単線PG:StandDuct", the single-line angle, symbol scale, "直付二又:" by the fork
// flag, ARM1, ARML, "複線PG:立ﾀﾞｸﾄ", the material, the double-line angle, "複線倍率:1.0" and the
// current W1, H1, D1. The list is emptied first.
void KDuctCore_WriteStandPara(host::StringList& list, bool rectangular, bool fork, int material,
                              double armAngleDeg, double singleAngleDeg, double doubleAngleDeg);

// A stand symbol at point turned by angleDeg for the section part, S401 the bottom and S304 the
// run (both rounded), its parameter list written by KDuctCore_WriteStandPara (arm angle the
// rotation for a falling run, else turned by 180). 0 with newId the stand; -1 (newId null,
// nothing left in the drawing) when it could not be made.
int KDuctCore_InsertStandSymbol(double angleDeg, const host::Point3d& point, host::ObjectId part,
                                double bottom, double top, host::ObjectId* newId);

// Joins the plan object to the route group: nothing when it is a member already; an object of
// another route group has both groups merged first, group becoming the merged one.
void KDuctCore_JoinPlanGroup(host::ObjectId& group, host::ObjectId object);

// Of the part's connection points those on the line through points[0] and points[1] (either
// sense) or within 0.5 of points[0] (the only point of a part with one), the one nearest
// points[0]. 0 found; -1 none.
int KDuctCore_NearestConnectPoint(const std::vector<host::Point3d>& points, host::ObjectId part,
                                  host::Point3d& out);

// The piece at index rebuilt along the line between its outer connection point and the nearer
// connection point of the route's last part; the new piece takes its place in the list and is
// recorded for the 3D model. Nothing outside the list or without two connection points each.
void KDuctCore_RebuildEndPiece(int index, host::ObjectIdList& route);

// The plan counterparts of a section route that rises or drops (route in drawing order), made in
// the plan document for the letter; every plan object made or changed is appended to out (may be
// null). Nothing for a route that starts at equipment, does not end in a route piece or holds no
// stand, or whose last piece has no plan counterpart. 3D updates stay suspended meanwhile.
void KDuctCore_MakePlanCounterparts(dragdata* drag, const host::ObjectIdList& route,
                                    CKDuctView& palette, host::Document& plan,
                                    const std::wstring& letter, host::ObjectIdList* out);

namespace tarvo::flexduct {

// The plan direction of a section direction turned for the letter: "B" 90, "C" 180, "D" 270
// degrees more; "A" and any other letter as it is. Folded into 0 to below 360.
double FlexCounterpartDirection(double sectionDeg, const std::wstring& letter);

// What the stand of a plan route end gets from the level change (step of the counterparts):
// the new S401 and S304 texts and, with a sign, the direction of the new stand.
struct FlexStandLevels {
    std::wstring level;  // S401
    std::wstring run;    // S304
};
// level is the drag's whole level; pieces the number of route pieces; farAbove whether the
// route's first part's far connection point lies above the drag point.
FlexStandLevels FlexStandLevelsAfterChange(const std::wstring& oldLevel, const std::wstring& oldRun,
                                           int level, int pieces, bool farAbove);

}  // namespace tarvo::flexduct
