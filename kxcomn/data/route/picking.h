// Letting the user pick parts inside a command: the first placed part of a selection, a loop of
// single picks that accepts only route parts of given link kinds, the defining points of a
// picked line, polyline segment, circle or arc, and a point-in-polygon test.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// A caller's check of an accepted pick: 0 accepts.
using KxComnLocateCheck = int (*)(host::ObjectId part, host::Point3d pickPoint, void* data);

// Runs the host's object selection; ids gets the first placed part ("KK", "RT" or "RB" part
// names, any case) and partName its name: 1. 0 when none qualifies (partName then holds the
// last examined name); -1 when nothing was selected.
KXCOMN_API int KxComn_GetSelectOidFromRootEdit(host::ObjectIdList& ids,
                                               std::wstring& partName) noexcept;

// Single picks until the set of count ids is complete: only entities whose KX_LINK kind is in
// kinds (and that the check, when given, accepts) count; a new set starts when a full one gets
// another pick. Finish mode 0: Enter ends with a full set; 1: a full set ends the loop, as does
// Enter with one; 2: Enter ends with Error. Returns the host status that ended the loop
// (5100 Normal, -5001 Error, -5002 Cancel); the arrays keep what was picked.
KXCOMN_API int KxComn_locate(const wchar_t* prompt, host::ObjectIdList& ids, std::vector<int> kinds,
                             int finishMode, int unhighlight, int count, KxComnLocateCheck check,
                             void* checkData, std::vector<host::Point3d>* points) noexcept;

// The defining points of a picked entity (as a nested pick gives it: entity, pick point and the
// 4-by-4 transform of its block coordinates), when its kind's bit is set in wanted: 1 a line
// (start, end), 2 a lightweight polyline's segment nearest the pick within 10 units, 4 a circle
// (centre, a point on it), 8 an arc (centre, start, end); 0 for anything else. out holds at
// least three points.
KXCOMN_API int KxComn_getPntfromlocEnt(int wanted, host::ObjectId entity, host::Point3d pickPoint,
                                       const double matrix[4][4], host::Point3d* out) noexcept;

// 1 when the point lies inside the polygon (or on its boundary), 0 outside, -1 for fewer than
// three vertices. z values are ignored; the last vertex joins the first.
KXCOMN_API int KxComn_checkInsidePnt(host::Point3d point,
                                     std::vector<host::Point3d> polygon) noexcept;

namespace kxcomn::route {

// What KxComn_GetSelectOidFromRootEdit runs: the host's object selection, ids getting the first
// placed part ("KK", "RT" or "RB" part names, any case) and partName its name: 1. 0 when none
// qualifies (partName then holds the last examined name); -1 when nothing was selected.
KXCOMN_API int SelectFirstPlacedPart(host::ObjectIdList& ids, std::wstring& partName);

}  // namespace kxcomn::route
