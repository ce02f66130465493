// Small readers and geometric utilities of the flexible-duct engine: the end points of an arc,
// items of a part's parameter list and plan record, the bend deviation at a preview corner and
// the greatest common divisor the segment drag uses. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Entity;
}

// start and end := the arc's end points (its radius from its centre at its start and end
// angles); the origin for both for a null entity or one that is no arc.
void KDuctCore_GetArcEndPoints(const host::Entity* arc, host::Point3d& start, host::Point3d& end);
// value := the rest of the first KX_DUCTPARA item that begins with key (ignoring case); value
// unchanged when none does.
void KDuctCore_ReadPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value);
// text := the second item of the object's KX_PLANE record (the view-direction letter): 0; -1
// with text unchanged when the record has fewer than two items.
int KDuctCore_GetPlaneItemText(host::ObjectId id, std::wstring& text);
// How far the route turns from straight at corner, in whole degrees: |a - b| with a the incoming
// direction (from previous, rounded) and b the outgoing one (toward next, rounded); 345 to 360
// count down by 345, so 345 itself gives 0 and 350 gives 5.
double KDuctCore_GetBendDeviation(const host::Point3d& previous, const host::Point3d& corner,
                                  const host::Point3d& next);
// The greatest common divisor (Euclid): gcd(a, 0) = a, so gcd(0, 0) = 0, which no caller may
// divide by.
int KDuctCore_Gcd(int a, int b);
