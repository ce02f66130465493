// The preview pieces of the route-point situations that end in a level change: the riser at a
// route end, the slope at a route end, the reducer alone, the 45-degree corner and the 90-degree
// rise or drop at a corner. Each composer clears its outputs, makes the level-change symbol (and,
// where the situation needs one, a straight piece and a reducer symbol behind it) and hands the
// pieces back as references in no database (the double-line straight piece with its line in
// pieceLine): the preview owns them and appends them to the drag. A builder that fails leaves its
// output null and the composer goes on. Table-name outputs, when not null, receive the
// parts-table file names the preview shows as piece texts. Directions run from the route point
// to the direction points, rounded to three decimals. shape non-zero rectangular; doubleLine set
// draws true-size outlines. length is set to 0. Every composer returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>
#include <string>

namespace host {
class Entity;
}  // namespace host

// The riser ("RBSTR", "RBSTK", "RBSTH") at routePoint along the direction to directionPoint
// (slot 0), then the straight piece from where the riser's third point lies (in drawing
// coordinates, so at the symbol) for half the reducer length + 100, and the reducer symbol at
// its end (slot 3).
int DuctCore_MakeStandEndPreview(std::unique_ptr<host::Entity>& symbol,
                                 std::unique_ptr<host::Entity>& piece,
                                 std::unique_ptr<host::Entity>& hopper,
                                 std::unique_ptr<host::Entity>& pieceLine, double& length,
                                 int shape, int branchForm, int whisker, int upDown,
                                 const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint, host::Point3d& symbolPoint1,
                                 host::Point3d& symbolPoint2, host::Point3d& symbolPoint3,
                                 host::Point3d& pieceStart, host::Point3d& pieceEnd,
                                 host::Point3d& hopperPoint1, host::Point3d& hopperPoint2,
                                 int doubleLine, int material, int riserOption, int hopperOption,
                                 std::wstring* branchTableName, std::wstring* reducerTableName);

// The slope ("RBSLU", "RBSLD" when upDown is set) at routePoint; for a round duct also the
// straight piece from the end of the slope's leg and the reducer symbol behind it.
int DuctCore_MakeSlopeEndPreview(std::unique_ptr<host::Entity>& symbol,
                                 std::unique_ptr<host::Entity>& piece,
                                 std::unique_ptr<host::Entity>& hopper,
                                 std::unique_ptr<host::Entity>& pieceLine, double& length,
                                 int shape, int branchForm, int whisker, int upDown,
                                 const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint, host::Point3d& symbolPoint1,
                                 host::Point3d& symbolPoint2, host::Point3d& pieceStart,
                                 host::Point3d& pieceEnd, host::Point3d& hopperPoint1,
                                 host::Point3d& hopperPoint2, int doubleLine, int material,
                                 int hopperOption, std::wstring* elbowTableName,
                                 std::wstring* reducerTableName);

// No symbol (symbol stays null): the straight piece from the distance of referencePoint along
// the direction, and the reducer symbol behind it.
int DuctCore_MakeReducerEndPreview(std::unique_ptr<host::Entity>& symbol,
                                   std::unique_ptr<host::Entity>& piece,
                                   std::unique_ptr<host::Entity>& hopper,
                                   std::unique_ptr<host::Entity>& pieceLine, double& length,
                                   int shape, int branchForm, int whisker,
                                   const host::Point3d& routePoint,
                                   const host::Point3d& directionPoint,
                                   const host::Point3d& referencePoint, host::Point3d& pieceStart,
                                   host::Point3d& pieceEnd, host::Point3d& hopperPoint1,
                                   host::Point3d& hopperPoint2, int doubleLine, int riserOption,
                                   int hopperOption, std::wstring* branchTableName,
                                   std::wstring* reducerTableName);

// "RB45L" at routePoint with the directions to legPoint1 and legPoint2 into out1; out2 to out5
// stay null.
int DuctCore_Make45CornerPreview(std::unique_ptr<host::Entity>& out1,
                                 std::unique_ptr<host::Entity>& out2,
                                 std::unique_ptr<host::Entity>& out3,
                                 std::unique_ptr<host::Entity>& out4,
                                 std::unique_ptr<host::Entity>& out5, int shape, int branchForm,
                                 int whisker, int upDown, int swingNo,
                                 const host::Point3d& routePoint, const host::Point3d& legPoint1,
                                 const host::Point3d& legPoint2, host::Point3d& point1,
                                 host::Point3d& point2, int doubleLine, int material, int swhType,
                                 std::wstring* elbowTableName);

// The corner elbow at routePoint (out1, slot 0; the corner symbols' reducer and 45-degree pieces
// are deleted and their unused definitions erased), then "RB90LD" and "RB90LU" at routePoint:
// with order set "RB90LD" along the first direction into out2 and "RB90LU" along the second
// into out3, with order clear (the directions exchanged first) "RB90LU" into out2 and "RB90LD"
// into out3. Up to three elbow table names, one after each symbol.
int DuctCore_Make90RiseDropPreview(std::unique_ptr<host::Entity>& out1,
                                   std::unique_ptr<host::Entity>& out2,
                                   std::unique_ptr<host::Entity>& out3,
                                   std::unique_ptr<host::Entity>& out4, double& length, int shape,
                                   int branchForm, int whisker, int order,
                                   const host::Point3d& legPoint1,
                                   const host::Point3d& routePoint,
                                   const host::Point3d& legPoint2, host::Point3d& point1,
                                   host::Point3d& point2, int doubleLine, int material,
                                   int noScale, std::wstring* tableName1,
                                   std::wstring* tableName2, std::wstring* tableName3);
