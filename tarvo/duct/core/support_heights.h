// Support heights: the height at which a route meets a part at one of its connection points,
// from the part's level S401 and its support list (attribute "SPP%d" of the 1-based
// connection-point number, else SPPX; one comma-separated item per support kind). Main thread
// only; objects are opened by id for the length of a call.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// The part's height at its connection point nearest the point, for the support item at the
// index, the level read as a whole number: "-" the level; a number, level + number; "ID/n",
// "IDxn", "ID+n", "ID-n" the level with the attribute's whole value divided by, times, plus or
// minus n. A missing list, item or attribute value gives the level (offset 0), and so does a
// division by 0.
int KxceComn_UpdateSupportPoint(host::ObjectId part, const host::Point3d& point, int index);
// The same with the level's fraction kept (offsets stay whole numbers).
double KxceComn_GetSupportHeight(host::ObjectId part, const host::Point3d& point, int index);

// An equipment part's port height at its connection point nearest the point: the level S401 (its
// fraction kept) with the port item at field of that point's support list; the height pick asks
// field 5.
double KxceComn_GetPortHeightAtPoint(host::ObjectId part, const host::Point3d& point, int field);

// The neighbour's height where it meets the route piece: at the piece's first end when the
// neighbour touches it there, else at its second end.
int KxceComn_UpdateSupportAtEnd(host::ObjectId piece, host::ObjectId neighbour, int index);
double KxceComn_GetSupportHeightAtEnd(host::ObjectId piece, host::ObjectId neighbour, int index);

// A list beginning "D" on a part joined at the point to its first duct route group: 0, with
// height the level for a negative number, else the duct core's port height of connection point
// number - 1 (0 for number 0). Otherwise 1 with height the level: the caller applies the item.
int KxceComn_GetDuctSupportHeight(host::ObjectId part, const std::wstring& supports,
                                  const host::Point3d& point, int number, double level,
                                  double& height);
