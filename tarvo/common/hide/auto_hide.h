// The automatic hidden-line decision: which of the parts a part crosses covers the other, pair by
// pair, handed to the cutting (hide_cutting.h); its companions find the overlapping parts, redo
// the parts around one, and do the same in section drawings. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Database;
}

// Recomputes the hidden-line state of a program part against the parts it crosses. level
// replaces the part's S401 when given; keepLower stops it from cutting parts below it; ids in
// exclusions are never paired; the ids paired are appended to paired; defaultRouteKind stands for
// parts without a KX_LINK record and for equipment; a non-empty candidates list replaces the
// window selection. 0, or -1 when the candidate selection failed or found nothing.
int KxceComn_AutoHideEntity(host::ObjectId part, const wchar_t* level = nullptr,
                            bool keepLower = false,
                            const std::vector<host::ObjectId>* exclusions = nullptr,
                            std::vector<host::ObjectId>* paired = nullptr,
                            int defaultRouteKind = -1,
                            const std::vector<host::ObjectId>* candidates = nullptr);
// Appends the program parts whose outline entities intersect the part's. 0, or -1 when the
// selection failed or was empty.
int KxceComn_SelectOverlapping(host::ObjectId part, std::vector<host::ObjectId>& result,
                               const std::vector<host::ObjectId>* exclusions = nullptr,
                               const bool* enlarge = nullptr);
// Undoes and redoes the hidden lines of every part overlapping the given one, which is left out of
// the pairing.
void KxceComn_RehideRoutes(host::ObjectId part,
                           const std::vector<host::ObjectId>* exclusions = nullptr);
// The decision in a section drawing, where depth along the view direction ("A" ... "D") replaces
// height. 0, or -1 when the part lacks KX_LINK or usable KX_PORIGIN data or the selection fails.
int KxceComn_HideUnderPart(host::ObjectId part, const wchar_t* viewDirection,
                           host::Database& database);
// 0 same level and the second part joined to the first at a connection point of routeKind; -2 same
// level, not joined; -1 different levels.
int KxceComn_CheckLevelJoint(host::ObjectId first, host::ObjectId second, int routeKind);
// The interference hook run for each decided pair.
void KxceComn_CheckInterference(host::ObjectId first, host::ObjectId second);
// Index of the first element equal to text (ignoring case when asked), -1 when none.
int KxceComn_FindString(const std::vector<std::wstring>& strings, const wchar_t* text,
                        bool ignoreCase);
// The insertion point of the plane block the part's KX_PLANE record names; false when there is
// none.
bool KxceComn_GetPlaneOrigin(host::Database& database, host::ObjectId part, host::Point3d& origin);
