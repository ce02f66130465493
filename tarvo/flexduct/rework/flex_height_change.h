// Changing the height of a drawn flexible-duct route: the route list (the parts whose height
// changes, in route order) moves to a new S401 and the route points where it meets the other
// list (the parts that keep their height) are rebuilt so that the route stays joined, through
// the height rework the duct shares. Also the vertical-run search at a rise fitting, the run's
// length write and the turn-over of a rise fitting. Main thread only, inside the caller's
// command; never while a drag runs.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {
struct HeightReworkRows;
}

// singlePart not 0: only the first picked part takes newHeight (KDuctCore_ChangePartHeight),
// result 0. Otherwise the route list moves from the first picked part's S401 to newHeight:
// with exactly one part the result of its attribute write (0, or -1 without a KX_ATTR record),
// else 0. 3D refreshes are suspended for the whole change and resumed once. Inside a running
// drag nothing changes and the result is -1.
int KDuctCore_ChangeHeight(int singlePart, double newHeight, host::ObjectIdList picked,
                           std::vector<host::Point3d> points, host::ObjectIdList& routeList,
                           host::ObjectIdList& otherList);

// Among the other list only: the symbols at the fitting's centre of part kind 5 (a vertical
// run, "RBS-" or "RBS" and a digit) are appended to runs (emptied first) and set verticalFound;
// the first equipment of kind 0 there becomes equipment and sets equipmentFound. Flags not set
// keep their value. 0.
int KDuctCore_FindRiserNeighbours(host::ObjectId fitting, host::ObjectIdList routeList,
                                  host::ObjectIdList otherList, int& equipmentFound,
                                  int& verticalFound, host::ObjectId& equipment,
                                  host::ObjectIdList& runs);

// S304 := "%d" of length cut toward zero.
void KDuctCore_SetLengthAttr(host::ObjectId part, double length);

// The rise fitting turned over: "UPDOWN:" toggled (a value beginning "0" becomes "1", any other
// "0"), "VsNo:" 3 and 4 exchanged, "複線角度:" turned by 180 degrees (missing items stay
// missing), its records written back and its block regenerated. direction, heightText and
// picked are not read. 0.
int KDuctCore_FlipRiseFitting(int direction, const std::wstring& heightText,
                              host::ObjectId fitting, host::ObjectIdList picked);

// Below 1, the engine's bend radius takes the first non-zero "R2:" of a fitting of the route
// list, else of the other list (kept below 1 when none has one).
void KDuctCore_KeepBendRadius(const host::ObjectIdList& routeList,
                              const host::ObjectIdList& otherList);

// The first non-zero "R2:" value of a fitting of the list; 0 when none has one.
int KDuctCore_FirstFittingBendValue(const host::ObjectIdList& parts);

namespace tarvo::flexduct {

// The flexible duct's rows of the shared height rework.
const tarvo::duct::HeightReworkRows& FlexHeightRows();

}  // namespace tarvo::flexduct
