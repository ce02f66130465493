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

// The view a section part is seen in from the letter's side: its program code, view number and
// plan symbol angle (the view's angle turned by 0, 90, 180 or 270 for A to D, folded into 0 to
// below 360), from the double-line angle text given or the part's 複線角度. 0 found, also for a
// stand symbol (angle and view untouched); -1 without the system folder setting or a view.
int KDuctCore_GetPlanSymbolAngle(host::ObjectId part, const std::wstring& letter,
                                 double& angleDeg, int& view, std::wstring& programCode,
                                 const std::wstring* angleText);
// The plan symbol of a section fitting at point for the letter: the flexible view block of its
// rewritten parameter list, the round 90-degree elbow (fitting 42) re-layered by side, with the
// part's records and KX_PLANE both ways. 1 made (newId set); 0 when no view, block or insertion
// could be had (newId untouched).
int KDuctCore_MakePlanSymbol(host::ObjectId part, host::ObjectId first, host::ObjectId second,
                             const host::Point3d& point, const std::wstring& letter,
                             host::ObjectId* newId);
// The plan counterpart of a section part for the letter at point (nothing when no free block
// name can be made from its name): its plan symbol when a view applies, else the flexible stand
// at the part's rotation with levels 0, linked both ways by handle, its STANDPIPE_LAYER members
// on layer "0", styled on the part's layer with line type CONTINUOUS, lineweight 0.35 mm and
// colour 1. newId (may be null) the new id, null when nothing was made.
void KDuctCore_CopyPartToPlane(host::ObjectId part, host::ObjectId first, host::ObjectId second,
                               const std::wstring& letter, const host::Point3d& point,
                               host::ObjectId* newId);

// The stand parameter list: part name "角立ﾀﾞｸﾄ" or "丸立ﾀﾞｸﾄ", "単独配置:" when the list held a
// non-zero one, "単線PG:StandDuct", the single-line angle, symbol scale, "直付二又:" by the fork
// flag, ARM1, ARML, "複線PG:立ﾀﾞｸﾄ", the material, the double-line angle, "複線倍率:1.0" and the
// current W1, H1, D1. The list is emptied first.
void KDuctCore_WriteStandPara(host::StringList& list, bool rectangular, bool fork, int material,
                              double armAngleDeg, double singleAngleDeg, double doubleAngleDeg);

// The flexible stand ("RBS", drawn at the part's S120, or S122 by S121 when rectangular) at point
// turned by angleDeg for the section part, with the part's KX_LINK and KX_ATTR (S401 the bottom
// and S304 the run, both rounded) and its parameter list written by KDuctCore_WriteStandPara
// (material the part's, arm angle the rotation for a falling run, else turned by 180, the
// double-line angle the rotation). 0 with newId the stand; -1 (newId null) for a part without
// KX_ATTR or a stand the drawing could not take: a reference not taken is deleted with its
// unreferenced definition, what the drawing already had stays.
int KDuctCore_InsertStandSymbol(double angleDeg, const host::Point3d& point, host::ObjectId part,
                                double bottom, double top, host::ObjectId* newId);
// The same stand from records given instead of a part's (KX_LINK, KX_ATTR, KX_DUCTPARA).
struct FlexStandRecords {
    host::StringList links;
    host::StringList attrs;
    host::StringList para;
};
int KDuctCore_InsertStandOfRecords(double angleDeg, const host::Point3d& point,
                                   FlexStandRecords records, double bottom, double top,
                                   host::ObjectId* newId);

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
// Which piece of a riser route the end rebuild takes: always the first (0). The copy of the
// route list is taken over and freed.
int KDuctCore_FindRiserPieceIndex(host::ObjectIdList copy);

// Takes the route part over into the palette and the engine (KDuctCore_TakeOverPart, no picked
// point) and makes its layer, line type, colour and lineweight current. 0.
int KDuctCore_SetCurrentFromRoute(host::ObjectId route, CKDuctView& palette);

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
