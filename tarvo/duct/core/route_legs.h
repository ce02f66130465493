// Route-leg geometry and list helpers of the duct route core (the direction of a route piece,
// DuctCore_GetRouteAngle, comes with route_part_geometry.h): the foot of a perpendicular on a
// piece's axis, angular gaps and the order of route legs, rise and bend factors, and string-list
// membership. Angles are degrees. Stateless apart from the straight length that the bend factors
// read from the engine state.
#pragma once

#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <span>

// The distance from p (z included) to foot, the foot of the perpendicular from p on the line
// a-b in the plan. mode: 0 the foot must lie within both construction segments, 1 the line a-b
// extended, 2 the perpendicular extended, 3 both. -1, foot unchanged, when there is no foot.
double DuctCore_PerpendicularDistance(const host::Point3d& a, const host::Point3d& b,
                                      const host::Point3d& p, host::Point3d& foot, int mode);

// The same for a route piece (detailed kind 1) with at least two connection points, on the line
// through its first two; -1, foot unchanged, for any other part.
double DuctCore_PartPerpendicularDistance(host::ObjectId part, const host::Point3d& p,
                                          host::Point3d& foot, int mode);

// p = a - 90 and q = b + 90, each in one turn; gap = the larger minus the smaller, rest = the
// turn's remainder. 0 when gap (or else rest, then written into gap) lies in (0, 90]; else 1.
int DuctCore_GetQuarterGap(double a, double b, double& p, double& q, double& gap, double& rest);

// Puts each of the first count legs (at most four) into every slot whose target direction equals
// the leg's direction from centre, rounded to a whole degree; a later leg overwrites an earlier
// one. Null legs count as the origin at angle 0 and are never written. Returns 0.
int DuctCore_SortLegsByAngle(int count, double t1, double t2, double t3, double t4,
                             const host::Point3d& centre, host::Point3d* l1, host::Point3d* l2,
                             host::Point3d* l3, host::Point3d* l4);

// From three whole-degree directions: first = the smaller and second = the difference of the
// turns from a to b and from a to c, rest = what remains of the turn. 1 when the turn to c is the
// smaller, else 0.
int DuctCore_OrderLegAngles(double a, double b, double c, double& first, double& second,
                            double& rest);

// Halfway between a and b.
double DuctCore_MidValue(double a, double b);
// The middle of p and q in the plan (z 0).
void DuctCore_MidPointFlat(const host::Point3d& p, const host::Point3d& q, host::Point3d& m);

// The run that reaches the rise along the direction: rise / tan(angle); 0 for a direction
// parallel to the horizontal.
double DuctCore_RunForRise(double rise, double angleDeg);

// The bend factors of an angle (15, 30, 45, 60 or 75; any other counts as 90) for the lengths a
// and b with the engine's straight length s: p = 2(1 - cos), q = tan(half angle),
// x = a q + s + b, y = cos 15 (2 a q) + 2 a + b, z = sin(angle) (s - a - (a q + 5)), w = a p.
// Returns 0.
int DuctCore_GetBendFactors(int angleDeg, double a, double b, double& p, double& q, double& x,
                            double& y, double& z, double& w);

// For representation types 1 and 2 swaps the first and second and the fifth and sixth values of a
// fitting size record (at least six values); other types leave it.
void DuctCore_SwapTeeSides(int type, std::span<double> record);
void DuctCore_SwapValues(double& a, double& b);

// 1 when the part's rotation, brought into one turn, lies in [90, 180) or [270, 360); else 0
// (also for a part that cannot be read, whose rotation reads 0).
int DuctCore_IsRotationInEvenQuadrant(host::ObjectId part);

// 0 when text equals an item of list (case counts) or the list is empty, else -1.
int DuctCore_IsInList(const std::wstring& text, const host::StringList& list);
// The same against the first "|" field of each row; rows without fields are skipped.
int DuctCore_IsFirstFieldInList(const std::wstring& text, const host::StringList& rows);
