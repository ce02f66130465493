// The stretch height change with 45-degree offsets: a picked stretch of duct route (list A, in
// route order, starting at the elbow or tee through which it joins the rest of the route) moves
// to a new height, and instead of a vertical level change the join is made with 45-degree
// fittings: the end fitting becomes a 45-degree elbow or tee at the old height, then a sloped
// piece and a second 45-degree elbow are built inside the stretch's first piece when it is long
// enough, or that piece itself becomes the slope. Main thread only; never while a drag runs.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}  // namespace host

// The class of the stretch: -1 skip is not 0, -2 empty, -3 the first part neither elbow (code 3)
// nor tee (4), -4 the second part no straight piece, -5 three or more parts with the third
// neither elbow nor tee; 0 one part, or a straight piece second and an elbow third; 1 two parts
// with a straight piece second; 2 a straight piece second and a tee third. count and the first
// three symbol codes (0 where absent) come out.
int DuctCore_ClassifyStretch(int skip, host::ObjectIdList listA, int& count, int& firstCode,
                             int& secondCode, int& thirdCode);

// The plan length the stretch offers for an offset: with three or more parts the distance
// between the insertion points of the first and the third, with two the S304 of the second,
// otherwise 0.
double DuctCore_GetStretchRoom(host::ObjectIdList listA, int count);

// Moves the stretch to newHeight. picked[0] (Q0) is the picked piece, its S401 the old height;
// points[0] the pick point. Results: the negative class of a stretch of the wrong shape, the
// class (1 or 2) when its first piece has no room for the offset, -2 without a picked piece, -1
// while a drag runs or when the new end fitting cannot be made, the attribute writer's result
// when the stretch ends up as one part, else 0. Nothing changes unless the result is 0 or the
// writer's.
int DuctCore_ChangeStretchHeight(int skip, double newHeight, host::ObjectIdList picked,
                                 std::vector<host::Point3d> points, host::ObjectIdList& listA,
                                 host::ObjectIdList& listB);

// Builds the offset at the stretch's end fitting. mode 1: a sloped piece of plan length d and a
// second 45-degree elbow inside the first piece; mode 0: the first piece becomes the slope and the
// third part (an elbow) a 45-degree elbow. -1 when oldHeight equals newHeight or list A is empty
// (nothing done); -2 when the new end fitting cannot be made (nothing changed); 1 after mode 1;
// 2 after mode 0; 0 after mode 0 when list A held only the end fitting, which list A then names
// by the new fitting's id.
int DuctCore_BuildStretchOffset(int mode, double oldHeight, double newHeight, double distance,
                                host::ObjectIdList& picked, const std::vector<host::Point3d>& points,
                                host::ObjectIdList& listA, const host::ObjectIdList& listB);

// For every connection point of part, the straight duct pieces of candidates connected there,
// appended to found unless already in it.
void DuctCore_CollectConnectedParts(host::ObjectId part, const host::ObjectIdList& candidates,
                                    host::ObjectIdList& found);

// far: the one of the first two connection points farther from reference[0] (the first on a
// tie), near the other; with no reference point far = first, near = second. Fewer than two
// connection points leave the outputs as they are.
void DuctCore_OrderTwoLegPoints(const std::vector<host::Point3d>& reference,
                                const std::vector<host::Point3d>& connectPoints,
                                host::Point3d& farPoint, host::Point3d& nearPoint);

// nearest: the one of the first three connection points nearest to reference[0] (earlier ones win
// ties), first and second the other two in stored order; with no reference point the three in
// stored order. Fewer than three connection points leave the outputs as they are.
void DuctCore_OrderThreeLegPoints(const std::vector<host::Point3d>& reference,
                                  const std::vector<host::Point3d>& connectPoints,
                                  host::Point3d& first, host::Point3d& second,
                                  host::Point3d& nearest);

// The 45-degree elbow ("RB45L") at insertion with its arms along direction1Deg and
// direction2Deg, drawn single-line for link kind 0, else double-line; the arm ends come out. The
// new reference is in no database; tableName gets the elbow's parts-table name. 0, or -1 with out
// null.
int DuctCore_MakeElbow45Entity(std::unique_ptr<host::BlockReference>& out, std::wstring& tableName,
                               int rectangular, int forked, int whisker, int material,
                               int linkKind, int upDown, int swingNo,
                               const host::Point3d& insertion, double direction1Deg,
                               double direction2Deg, host::Point3d& armEnd1,
                               host::Point3d& armEnd2);

// The 45-degree tee ("RB45T") the same way with three arms; tableName the branch table's name.
int DuctCore_MakeTee45Entity(std::unique_ptr<host::BlockReference>& out, std::wstring& tableName,
                             int rectangular, int forked, int whisker, int material, int linkKind,
                             int upDown, int swingNo, const host::Point3d& insertion,
                             double direction1Deg, double direction2Deg, double direction3Deg,
                             host::Point3d& armEnd1, host::Point3d& armEnd2,
                             host::Point3d& armEnd3);
