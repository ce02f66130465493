// Entity, point and text utilities of the flexible-duct engine's fitting builders: entity geometry
// and styles (the duct engine's setters), the edge lines of a fitting outline, arm angles, the
// fixed-size symbol points, a size comparison and number texts. They keep no state.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace host {
class Arc;
class Circle;
class Entity;
class Line;
class PointEntity;
}  // namespace host

// Each sets its entity's geometry with normal (0, 0, 1) and thickness 0 and returns 0.
int KDuctCore_SetArc(host::Arc& arc, const host::Point3d& centre, double radius,
                     double startAngleRad, double endAngleRad);
int KDuctCore_SetCircle(host::Circle& circle, const host::Point3d& centre, double radius);
int KDuctCore_SetLine(host::Line& line, const host::Point3d (&points)[2]);
int KDuctCore_SetPoint(host::PointEntity& point, const host::Point3d& position);

// ByLayer on the centre-line and hide layers, ByBlock anywhere else; 0.
int KDuctCore_SetGroupColor(host::Entity& entity);
// Puts the entity on the group's layer: by id for mode 1, by name for any other mode. A line of
// weight 0.00 mm, or of the fine-line weight when that layer is KXSLENDER_LAYER, goes to
// KXSLENDER_LAYER with the fine-line weight instead, unless the name is one of the engine's own
// layers (DuctCore_SetGroupLayer). 0.
int KDuctCore_SetGroupLayer(int mode, host::Entity& entity, const std::wstring& layerName,
                            host::ObjectId layerId);
// Linetype by line kind (1 "DASH(01)", 2 "DASH-DOTX1(01)", 7 "DOT(01)", else "ByBlock"); line
// weight 0.15 mm for weight class 3, else ByBlock.
void KDuctCore_SetGroupLinetype(host::Entity& entity, long long lineKind, int weightClass);

// Hidden edge of an outline q0-q9: type 0 q1-q4, 1 q3-q6, 2 q1-q3, 3 q4-q6 on the hide layer;
// any other type parks the line on q0 on the parking layer. Line weight 0 either way.
void KDuctCore_SetHiddenEdgeLine(int type, host::Line& line, const host::Point3d (&q)[10]);
// Visible edge: type 0 q7-q9, 1 q1-q4, 2 q3-q6, 3 q2-q5, on layer when given, then weight,
// colour and linetype ByBlock; any other type changes nothing.
void KDuctCore_SetEdgeLine(int type, host::Line& line, const host::Point3d (&q)[10], int unused,
                           const wchar_t* layer);

// An outline line by type: 0 p1-p2, 1 p1-p3, 2 p2-p3, 3 p4-p5 and 4 p6-p7 (types 3 and 4 only
// for kinds 1, 2, 4 and 5; points[0] is p1), on layer when given, weight, colour and linetype
// ByBlock. Any other type, or 3 and 4 for another kind, parks the line on the centre point with
// line weight 0 on the parking layer.
void KDuctCore_SetEdgeLineByKind(int type, host::Line& line, int kind, const host::Point3d& centre,
                                 const host::Point3d (&points)[7], int unused,
                                 const wchar_t* layer);

// Moves a and b onto the line's axis along the perpendicular unless the rounded directions a-b,
// a-end and start-b already lie along it (then 0, nothing moved): the duct engine's projection
// on the line's ends. 0, or 1 when a perpendicular runs parallel to the axis.
int KDuctCore_ProjectPointsOnLine(const host::Line& line, host::Point3d& a, host::Point3d& b);

// 1 when the point (drawing coordinates) lies outside or on the outline of the fitting block,
// 0 inside it or for an object that is no block reference, -1 when it cannot be opened: the
// duct engine's test in the block's own coordinates.
int KDuctCore_IsPointOnFittingOutline(host::ObjectId reference, const host::Point3d& point);

// Arm t (0-2): a and b swapped when only b is the origin; starts[t] := a, ends[t] := b,
// angles[t] := the direction between them in whole degrees (half up) in [0, 360). 0; -1 for
// another arm number, nothing written.
int KDuctCore_GetArmAngle(int arm, host::Point3d a, host::Point3d b, host::Point3d (&starts)[3],
                          host::Point3d (&ends)[3], double (&angles)[3]);

// The fixed-size triangle (height 80 x sqrt 3 over a base of 160) and the bar of 120 at length
// from its tip. Side flag clear: tip p1 at base, p2 up 80, p3 down 80, p4 right by the height
// from what the caller put in them, bar centre c = p1 - (length - height) in x; kinds other than
// 0 and 3 then shift all points so that c lies at x = 0. Side flag set: p4 at base, p1 the
// height to its right, p2 and p3 80 above and below p1, c = p1 + (length - height) in x. d and e
// lie 60 above and below c.
void KDuctCore_CalcSymbolPoints(int kind, int sideFlag, double unused1, double unused2,
                                double length, const host::Point3d& base, host::Point3d& p1,
                                host::Point3d& p2, host::Point3d& p3, host::Point3d& p4,
                                host::Point3d& c, host::Point3d& d, host::Point3d& e);

// out := 1 when (flag set) a x b < d x e, or (flag clear) c < f; else 0.
void KDuctCore_IsSizeSmaller(int flag, double a, double b, double c, double d, double e, double f,
                             int& out);

// The duct engine's number-text trim: blanks off and, after a point, trailing zeros but one
// digit (all decimals with integerOnly); a text without a point stays exactly as it was.
void KDuctCore_TrimDecimalText(std::wstring& text, bool integerOnly);
